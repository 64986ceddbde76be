// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Finds the innermost element still open at the end of a piece of HTML by
// reading it backwards from its end, so that the cost is the text back to
// that element's start tag, not the page.
namespace OpenElement {

struct Result {
    enum Kind {
        // name holds the element's name as its start tag writes it.
        Found,
        // Nothing is open in the text.
        NothingOpen,
        // The text begins inside the markup it reads: more text before it
        // is needed.
        NeedMore,
    };
    Kind kind = NothingOpen;
    QString name;
};

// The innermost open element at the end of before. Void elements (BR, IMG,
// META ...), self-closed tags, declarations, comments and the content of
// SCRIPT and STYLE do not count, nor do elements closed before the end.
// fromStart says that before begins at the document's start, so that it
// never needs more.
Result innermost(QStringView before, bool fromStart);

// True for the elements that have no end tag (name in any case).
bool isVoid(QStringView name);

} // namespace OpenElement
