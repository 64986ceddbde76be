#pragma once

#include <QString>

class QPlainTextEdit;
class QTextDocument;

// Offsets as the commands count them (a line break is two characters) over
// the editor's blocks, converted through the block map, never by walking text.
class EditorText
{
public:
    static int offsetFromPosition(const QTextDocument &doc, int position);
    static int positionFromOffset(const QTextDocument &doc, int offset);

    // The whole text with CR LF line breaks, every character kept.
    static QString wholeText(const QPlainTextEdit &edit);
    static QString upperAscii(QStringView s);
    static QString lowerAscii(QStringView s);

    static int selStart(const QPlainTextEdit &edit);
    static int selLength(const QPlainTextEdit &edit);
    static QString selectedText(const QPlainTextEdit &edit);
    // Selects from start for length characters; the caret ends at the end.
    static void setSelection(QPlainTextEdit &edit, int start, int length);
    static void setCaret(QPlainTextEdit &edit, int offset);
    // Collapses a selection to its start; the selected text stays.
    static void collapseSelection(QPlainTextEdit &edit);

    // The text of line index (0-based); empty past the last line.
    static QString lineText(const QPlainTextEdit &edit, int index);
    static int length(const QPlainTextEdit &edit);
};
