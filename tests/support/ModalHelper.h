#pragma once

#include <QDialog>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

class QAbstractButton;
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

namespace Modal {
// Common answers.
void accept(QWidget *modal);
void reject(QWidget *modal);
// Clicks the message box button of that standard role (Yes, No, Cancel, Ok).
void clickButton(QWidget *modal, int standardButton);
// Types path into a file dialog's name field and accepts it, as a user
// would; QFileDialog::selectFile leaves a focused name field untouched.
void chooseFile(QWidget *modal, const QString &path);
// Finds a direct or nested child by object name, failing the test if absent.
template <typename T>
T *child(QWidget *modal, const char *name)
{
    T *w = modal->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        ADD_FAILURE() << "no child named " << name << " in " << modal->metaObject()->className();
    return w;
}
} // namespace Modal
