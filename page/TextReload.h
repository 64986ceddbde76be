// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

class QTextCursor;

// A new whole text put into a document as one change of the stretch where it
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

// Every line break of text (CR LF, CR, LF) becomes the document's paragraph
// separator, in place.
void toParagraphs(QString &text);

// Replaces the whole text of the cursor's document by text (line breaks CR
// LF, CR or LF), inside the caller's edit block; the cursor ends after the
// new stretch.
void replace(QTextCursor &cursor, QString text);

} // namespace TextReload
