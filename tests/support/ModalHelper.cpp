#include "support/ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

struct ModalAnswer::State {
    Answer answer;
    int timeoutMs;
    QElapsedTimer clock;
    QTimer timer;
    QPointer<QWidget> before;
    bool answered = false;
    bool failed = false;
};

namespace {

void closeModal(QWidget *modal)
{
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
    QObject::connect(&s->timer, &QTimer::timeout, &s->timer, [s] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != s->before && modal->isVisible()) {
            s->timer.stop();
            s->answered = true;
            s->answer(modal);
            // An answer that leaves its modal open would hang the test.
            QTimer::singleShot(s->timeoutMs, modal, [modal] {
                if (modal->isVisible()) {
                    ADD_FAILURE() << "modal window left open by its answer";
                    closeModal(modal);
                }
            });
            return;
        }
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
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    if (!dialog) {
        ADD_FAILURE() << "expected a file dialog, got " << modal->metaObject()->className();
        closeModal(modal);
        return;
    }
    const QFileInfo info(path);
    dialog->setDirectory(info.absolutePath());
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!name) {
        ADD_FAILURE() << "file dialog without a name field";
        closeModal(modal);
        return;
    }
    name->setText(info.absoluteFilePath());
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
    button->click();
}

} // namespace Modal
