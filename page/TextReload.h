// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "page/PageDocument.h"

#include <QString>
#include <QStringView>

// A new whole text put into a page as one change of the stretch where it
// differs from the old one: undone in one step, and an outside append costs
// the appended lines, not a new layout of the whole page.
namespace TextReload {

// The stretch of before that after replaces: from its start, removed
// characters of before make way for added characters of after. A surrogate
// pair is never cut.
struct Stretch {
    qsizetype from = 0;
    qsizetype removed = 0;
    qsizetype added = 0;
};
Stretch difference(QStringView before, QStringView after);

// Every line break of text (CR LF, CR, LF) becomes the store's paragraph
// separator, in place.
void toParagraphs(QString &text);

// Replaces before, the page's whole text as its store holds it (a paragraph
// separator for each line break), by text (line breaks CR LF, CR or LF)
// through group, which makes it one step of the undo history.
void replace(PageDocument::EditGroup &group, QString before, QString text);

} // namespace TextReload
