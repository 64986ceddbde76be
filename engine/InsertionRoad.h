#pragma once

#include <QString>

#include <memory>

class QMimeData;
class QPlainTextEdit;

// The road every command writes by: text staged on the clipboard and pasted
// by the editor, the clipboard given back afterwards, and simulated keys.
class InsertionRoad
{
public:
    // Virtual-key codes that SendEditorKey delivers.
    enum Key : int { Enter = 13, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
                     Delete = 46 };
    // The line break of the document text.
    static const QString CrLf;

    explicit InsertionRoad(QPlainTextEdit &editor);
    ~InsertionRoad();

    QPlainTextEdit &editor() const { return m_editor; }

    // Puts text on the clipboard after keeping what the clipboard held.
    void StageText(QString text);
    // Gives the clipboard back what it held at the last StageText.
    void RestoreClipboard();
    // The editor pastes the clipboard at the caret.
    void Paste();
    // StageText, paste, RestoreClipboard.
    void InsertAtCaret(const QString &text);
    // Inserts a block and leaves the caret at the end of its last line but
    // one, where the user writes the block's content.
    void InsertEndingOnLineAbove(const QString &block);
    // Delivers one key to the editor as if typed (virtual-key codes 13, 35 to
    // 40 and 46; any other code does nothing); Enter stays a plain line break.
    void SendEditorKey(int key);

    bool AutoIndentArmed() const { return m_autoIndentArmed; }
    void setAutoIndentArmed(bool armed) { m_autoIndentArmed = armed; }
    // True while SendEditorKey delivers its key.
    bool isSimulatingKey() const { return m_simulating; }
    const QString &SavedClipboardText() const { return m_savedText; }

private:
    QPlainTextEdit &m_editor;
    QString m_savedText;
    std::unique_ptr<QMimeData> m_saved;
    bool m_autoIndentArmed = false;
    bool m_simulating = false;
};
