// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class THTMLCodeEdit;

// A new whole text (a page read again) written over the old one as one undo
// step: only the lines from the first to the last that differ are replaced,
// so the caret keeps its place outside them, and undo and redo come back to
// where the caret stood before and after.
namespace WholeText {

// text has CR LF, LF or CR line breaks, in the editor's character set.
void replace(THTMLCodeEdit &edit, const QString &text);

} // namespace WholeText
