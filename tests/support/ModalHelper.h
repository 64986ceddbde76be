// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

class QAbstractButton;
class QLineEdit;
class QMessageBox;

// Answers the next modal window that opens (a dialog or a message box). The
// answer runs inside the modal's event loop; a modal that never opens, or is
// left open by its answer, fails the test instead of hanging it.
class ModalAnswer
{
public:
    using Answer = std::function<void(QWidget *modal)>;

    explicit ModalAnswer(Answer answer, int timeoutMs = 5000);
    ~ModalAnswer();

    bool answered() const;

private:
    struct State;
    State *m_state;
};

// Fails the test for each modal window that opens while it lives, and closes
// it: a question where none belongs never hangs the test.
class NoModal
{
public:
    NoModal();
    ~NoModal();

private:
    struct State;
    State *m_state;
};

namespace Modal {
using Answer = ModalAnswer::Answer;
// Common answers.
void accept(QWidget *modal);
void reject(QWidget *modal);
// Clicks the message box button of that standard role (Yes, No, Cancel, Ok).
void clickButton(QWidget *modal, int standardButton);
// Types path into a file dialog's name field and accepts it, as a user
// would; QFileDialog::selectFile leaves a focused name field untouched.
void chooseFile(QWidget *modal, const QString &path);
// Selects path in a file dialog as a click in its list does, then accepts:
// the name field takes a selected name only while it has no focus.
void selectFile(QWidget *modal, const QString &path);
// Finds a direct or nested child by object name, failing the test if absent.
template <typename T>
T *child(QWidget *modal, const char *name)
{
    T *w = modal->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        ADD_FAILURE() << "no child named " << name << " in " << modal->metaObject()->className();
    return w;
}

// Runs dialog with exec(), made the active window so that keys reach its
// focus; work answers it, and a dialog that work leaves open is cancelled.
int execAnswered(QDialog &dialog, const Answer &work);

// Waits until the keyboard focus is back in dialog after a window opened
// over it has closed; false after five seconds.
bool activeAgain(QWidget *dialog);

// The control typed keys go to: the focus widget, else the modal's own.
QWidget *focused(QWidget *modal);
// Presses a key in the focused control.
void key(QWidget *modal, Qt::Key k);
// Types ASCII text into a named child (Polish letters: QTest::sendKeyEvent).
void type(QWidget *modal, const char *name, const QString &text);
// The named one-line field.
QLineEdit *field(QWidget *modal, const char *name);
// Clicks a named button; clickOk clicks the OK button, BitBtn1.
void click(QWidget *modal, const char *name);
void clickOk(QWidget *modal);
// Clicks a named button with the modal it opens answered by answer.
void clickAnswered(QWidget *modal, const char *name, const Answer &answer);
// Clicks a named "..." button and chooses path in the file dialog it opens.
void clickChoosingFile(QWidget *modal, const char *name, const QString &path);
// Makes the item with that text current in a named combo box.
void selectItem(QWidget *modal, const char *name, const QString &item);
// The object names Tab goes through from the focused control, one a press;
// an editable combo box's line edit stands for its box.
QStringList tabRound(int presses);
} // namespace Modal
