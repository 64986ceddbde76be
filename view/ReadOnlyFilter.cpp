// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ReadOnlyFilter.h"

#include "view/TextView.h"
#include "view/ViewText.h" // for the view's text pointer

#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

#include <array>

namespace {

constexpr std::array EditKeys = {
    QKeySequence::Cut,
    QKeySequence::Paste,
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Delete,
    QKeySequence::Backspace,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
    QKeySequence::InsertParagraphSeparator,
    QKeySequence::InsertLineSeparator,
};

} // namespace

ReadOnlyFilter::ReadOnlyFilter(TextView *view)
    : QObject(view)
{
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

bool ReadOnlyFilter::isEdit(const QKeyEvent &event)
{
    for (QKeySequence::StandardKey key : EditKeys) {
        if (event.matches(key))
            return true;
    }
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        break;
    }
    // Control with a letter is a command; AltGr may come as Control+Alt.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier))
        return false;
    const QString text = event.text();
    return !text.isEmpty() && text.front().category() != QChar::Other_Control;
}

bool ReadOnlyFilter::eventFilter(QObject *, QEvent *event)
{
    if (!m_on)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!isEdit(*static_cast<QKeyEvent *>(event)))
            return false;
        event->accept();
        return true;
    case QEvent::InputMethod:
        event->accept();
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        event->ignore();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton)
            return false;
        event->accept();
        return true;
    default:
        return false;
    }
}
