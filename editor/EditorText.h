// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPlainTextEdit;
class QTextDocument;

// Offsets as the commands count them (a line break is two characters) over
// the editor's blocks, converted through the block map, never by walking text.
namespace EditorText {

int offsetFromPosition(const QTextDocument &doc, int position);
int positionFromOffset(const QTextDocument &doc, int offset);

// The whole text with CR LF line breaks, every character kept.
QString wholeText(const QPlainTextEdit &edit);
// A document's raw text, or a cursor's selection, with every paragraph and
// line separator written as CR LF.
QString withCrLf(QString text);

int selStart(const QPlainTextEdit &edit);
int selLength(const QPlainTextEdit &edit);
QString selectedText(const QPlainTextEdit &edit);
// Selects from start for length characters; the caret ends at the end.
void setSelection(QPlainTextEdit &edit, int start, int length);
void setCaret(QPlainTextEdit &edit, int offset);
// Collapses a selection to its start; the selected text stays.
void collapseSelection(QPlainTextEdit &edit);

// The text of line index (0-based); empty past the last line.
QString lineText(const QPlainTextEdit &edit, int index);
int length(const QPlainTextEdit &edit);

} // namespace EditorText
