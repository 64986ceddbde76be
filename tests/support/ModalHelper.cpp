// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// Drives modal windows from a test that is itself blocked while they are open. A ModalAnswer polls
// on a 10 ms timer for a visible modal other than the one active when it was built, and hands that
// window to its answer once. The timer fires inside the modal's own event loop, so the object must
// be built before the call that opens the window and outlive it. The Modal functions serve as
// answers or as steps within them, and an answer may set up another for a window it opens in turn.
struct ModalAnswer::State {
    Answer answer;
    int timeoutMs;
    QElapsedTimer clock;
    QTimer timer;
    QPointer<QWidget> before;
    // Clock reading when the modal was first seen, -1 until then; the wait for activation counts
    // from here.
    qint64 shownAt = -1;
    bool answered = false;
    bool failed = false;
};

namespace {

constexpr qint64 ActivationWaitMs = 2000;

void closeModal(QWidget *modal)
{
    // A message box without an escape button ignores close(), so done() ends it whatever buttons
    // it has.
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        box->done(QMessageBox::Cancel);
        return;
    }
    if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        dialog->reject();
        return;
    }
    modal->close();
}

// The modal as a file dialog; anything else fails the test and is closed.
QFileDialog *fileDialogOf(QWidget *modal)
{
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    if (!dialog) {
        ADD_FAILURE() << "expected a file dialog, got " << modal->metaObject()->className();
        closeModal(modal);
    }
    return dialog;
}

} // namespace

ModalAnswer::ModalAnswer(Answer answer, int timeoutMs)
    : m_state(new State)
{
    m_state->answer = std::move(answer);
    m_state->timeoutMs = timeoutMs;
    m_state->before = QApplication::activeModalWidget();
    m_state->clock.start();
    m_state->timer.setInterval(10);
    State *s = m_state;
    // The timer is both sender and context, so deleting the state also ends the callbacks that use
    // it.
    QObject::connect(&s->timer, &QTimer::timeout, &s->timer, [s] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != s->before && modal->isVisible()) {
            // The modal's activation comes as a window-system event: on a
            // busy machine it can still be queued, with the focus in the
            // window under the modal. The answer waits for it a while.
            const QWidget *focus = QApplication::focusWidget();
            if (s->shownAt < 0)
                s->shownAt = s->clock.elapsed();
            // A modal first seen at 300 ms that never gets the focus is answered from 2300 ms on.
            if ((!focus || focus->window() != modal) && s->clock.elapsed() - s->shownAt < ActivationWaitMs)
                return;
            // Stopped before the answer runs: the answer may open a modal with its own event loop,
            // where this timer would fire again and answer that one too.
            s->timer.stop();
            s->answered = true;
            s->answer(modal);
            // An answer that leaves its modal open would hang the test.
            QTimer::singleShot(s->timeoutMs, modal, [modal] {
                // The modal is the context of this single shot, so the check is dropped if the
                // window is destroyed first.
                if (modal->isVisible()) {
                    ADD_FAILURE() << "modal window left open by its answer";
                    closeModal(modal);
                }
            });
            return;
        }
        // This deadline runs from construction and counts only while no new modal is visible. The
        // answered flag stays false, which the destructor turns into a test failure.
        if (s->clock.elapsed() > s->timeoutMs) {
            s->timer.stop();
            s->failed = true;
        }
    });
    s->timer.start();
}

ModalAnswer::~ModalAnswer()
{
    if (!m_state->answered)
        ADD_FAILURE() << "no modal window appeared";
    delete m_state;
}

bool ModalAnswer::answered() const
{
    return m_state->answered;
}

struct NoModal::State {
    QTimer timer;
};

NoModal::NoModal()
    : m_state(new State)
{
    m_state->timer.setInterval(10);
    QObject::connect(&m_state->timer, &QTimer::timeout, &m_state->timer, [] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        const auto *box = qobject_cast<QMessageBox *>(modal);
        ADD_FAILURE() << "unexpected " << modal->metaObject()->className() << ": "
                      << (box ? box->text().toStdString() : std::string());
        closeModal(modal);
    });
    m_state->timer.start();
}

NoModal::~NoModal()
{
    delete m_state;
}

namespace Modal {

void accept(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->accept();
}

void reject(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
}

void chooseFile(QWidget *modal, const QString &path)
{
    QFileDialog *dialog = fileDialogOf(modal);
    if (!dialog)
        return;
    const QFileInfo info(path);
    dialog->setDirectory(info.absolutePath());
    // This is the object name of the name field in Qt's own widget-based file dialog.
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!name) {
        ADD_FAILURE() << "file dialog without a name field";
        closeModal(modal);
        return;
    }
    name->setText(info.absoluteFilePath());
    // QFileDialog declares accept() protected; through QDialog it is public, and the virtual call
    // still runs the file dialog's version.
    static_cast<QDialog *>(dialog)->accept();
}

void clickButton(QWidget *modal, int standardButton)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box) {
        ADD_FAILURE() << "expected a message box, got " << modal->metaObject()->className();
        closeModal(modal);
        return;
    }
    QAbstractButton *button = box->button(QMessageBox::StandardButton(standardButton));
    if (!button) {
        ADD_FAILURE() << "message box has no such button";
        closeModal(modal);
        return;
    }
    // A real click makes the box record which button was chosen, as its caller may ask.
    button->click();
}

void selectFile(QWidget *modal, const QString &path)
{
    QFileDialog *dialog = fileDialogOf(modal);
    if (!dialog)
        return;
    // The dialog's own focusWidget() is set even while its window is inactive.
    if (QWidget *focus = dialog->focusWidget())
        focus->clearFocus();
    dialog->selectFile(path);
    static_cast<QDialog *>(dialog)->accept();
}

int execAnswered(QDialog &dialog, const Answer &work)
{
    // The references captured here stay valid because exec() returns before this scope ends.
    ModalAnswer answer([&](QWidget *modal) {
        // A late activation of the window below would take the keys away.
        EXPECT_TRUE(activeAgain(modal));
        work(modal);
        // A dialog that work accepted is already hidden and keeps its result; one still visible
        // makes exec() return Rejected.
        if (modal->isVisible())
            reject(modal);
    });
    return dialog.exec();
}

bool activeAgain(QWidget *dialog)
{
    // The offscreen platform may deliver the activation of the closed window
    // after it is gone: the dialog is activated again meanwhile.
    return QTest::qWaitFor([dialog] {
        // Both conditions count, since the focus and the active window can change at different
        // moments. The activation is asked for again on each poll until they hold.
        QWidget *focus = QApplication::focusWidget();
        if (focus && focus->window() == dialog && dialog->isActiveWindow())
            return true;
        dialog->activateWindow();
        return false;
    });
}

QWidget *focused(QWidget *modal)
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus : modal->focusWidget();
}

void key(QWidget *modal, Qt::Key k)
{
    QTest::keyClick(focused(modal), k);
}

void type(QWidget *modal, const char *name, const QString &text)
{
    if (QWidget *target = child<QWidget>(modal, name))
        QTest::keyClicks(target, text);
}

QLineEdit *field(QWidget *modal, const char *name)
{
    return child<QLineEdit>(modal, name);
}

void click(QWidget *modal, const char *name)
{
    if (QAbstractButton *button = child<QAbstractButton>(modal, name))
        button->click();
}

void clickOk(QWidget *modal)
{
    click(modal, "BitBtn1");
}

void clickAnswered(QWidget *modal, const char *name, const Answer &answer)
{
    // Must stand before the click, which returns only after a modal run with exec() has closed.
    // Its destructor then fails the test if none appeared.
    ModalAnswer next(answer);
    click(modal, name);
}

void clickChoosingFile(QWidget *modal, const char *name, const QString &path)
{
    clickAnswered(modal, name, [&path](QWidget *chooser) { chooseFile(chooser, path); });
}

void selectItem(QWidget *modal, const char *name, const QString &item)
{
    // A text that is absent gives index -1, which leaves the box with no current item.
    if (auto *box = child<QComboBox>(modal, name))
        box->setCurrentIndex(box->findText(item));
}

QStringList tabRound(int presses)
{
    QStringList names;
    for (int i = 0; i < presses; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            break;
        if (qobject_cast<QComboBox *>(focus->parentWidget()))
            focus = focus->parentWidget();
        names << focus->objectName();
        // The key goes to the real focus widget, as focus may now point at the combo box around
        // it. With the focus on A and then B and C in tab order, two presses return A and B and
        // leave the focus on C.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return names;
}

} // namespace Modal
