#include "engine/InsertionRoad.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>

namespace {

// A deep copy of every format the clipboard holds. The picture goes through
// imageData(): copied byte for byte its format reads back empty.
std::unique_ptr<QMimeData> cloneMimeData(const QMimeData *source)
{
    if (!source || source->formats().isEmpty())
        return nullptr;
    auto copy = std::make_unique<QMimeData>();
    for (const QString &format : source->formats()) {
        if (format == QLatin1String("application/x-qt-image"))
            continue;
        copy->setData(format, source->data(format));
    }
    if (source->hasImage())
        copy->setImageData(source->imageData());
    if (source->hasColor())
        copy->setColorData(source->colorData());
    return copy;
}

struct KeyOfCode {
    int qtKey;
    QString text;
};

bool keyOfCode(int code, KeyOfCode &out)
{
    switch (code) {
    case InsertionRoad::Enter: out = {Qt::Key_Return, QStringLiteral("\r")}; return true;
    case InsertionRoad::End: out = {Qt::Key_End, {}}; return true;
    case InsertionRoad::Home: out = {Qt::Key_Home, {}}; return true;
    case InsertionRoad::Left: out = {Qt::Key_Left, {}}; return true;
    case InsertionRoad::Up: out = {Qt::Key_Up, {}}; return true;
    case InsertionRoad::Right: out = {Qt::Key_Right, {}}; return true;
    case InsertionRoad::Down: out = {Qt::Key_Down, {}}; return true;
    case InsertionRoad::Delete: out = {Qt::Key_Delete, {}}; return true;
    default: return false;
    }
}

} // namespace

const QString InsertionRoad::CrLf = QStringLiteral("\r\n");

InsertionRoad::InsertionRoad(QPlainTextEdit &editor)
    : m_editor(editor)
{
}

InsertionRoad::~InsertionRoad() = default;

void InsertionRoad::StageText(QString text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *current = clipboard->mimeData();
    m_savedText = current && current->hasText() ? current->text() : QString();
    // Cloned before setText, which deletes the clipboard's old data.
    m_saved = cloneMimeData(current);
    clipboard->setText(text);
}

void InsertionRoad::RestoreClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (m_saved)
        clipboard->setMimeData(m_saved.release());
    m_savedText.clear();
}

void InsertionRoad::Paste()
{
    m_editor.paste();
}

void InsertionRoad::InsertAtCaret(const QString &text)
{
    StageText(text);
    Paste();
    RestoreClipboard();
}

void InsertionRoad::InsertEndingOnLineAbove(const QString &block)
{
    StageText(block);
    Paste();
    SendEditorKey(Up);
    SendEditorKey(End);
    RestoreClipboard();
}

void InsertionRoad::SendEditorKey(int key)
{
    m_autoIndentArmed = false;
    KeyOfCode k;
    if (keyOfCode(key, k)) {
        if (key == Right) {
            // Right clears a selection and lands one character past its end.
            QTextCursor c = m_editor.textCursor();
            if (c.hasSelection()) {
                c.setPosition(c.selectionEnd());
                m_editor.setTextCursor(c);
            }
        }
        m_simulating = true;
        QKeyEvent event(QEvent::KeyPress, k.qtKey, Qt::NoModifier, k.text);
        QCoreApplication::sendEvent(&m_editor, &event);
        m_simulating = false;
    }
    m_autoIndentArmed = true;
}
