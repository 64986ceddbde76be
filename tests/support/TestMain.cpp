// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

// Under the leak checker: fontconfig keeps the patterns of the fallback fonts
// it finds for characters the editor's font lacks until the process ends
// (a test that shows control characters or stray bytes finds some).
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

// A modal window that nobody answers would block the suite for ever: after a
// while it fails the running test and is closed.
void startModalWatchdog(QApplication &app)
{
    struct Watch {
        QElapsedTimer clock;
        QPointer<QWidget> seen;
    };
    auto *timer = new QTimer(&app);
    auto watch = std::make_shared<Watch>();
    QObject::connect(timer, &QTimer::timeout, &app, [watch] {
        QElapsedTimer *clock = &watch->clock;
        QPointer<QWidget> *seen = &watch->seen;
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            *seen = nullptr;
            return;
        }
        if (modal != seen->data()) {
            *seen = modal;
            clock->start();
            return;
        }
        if (clock->elapsed() < 15000)
            return;
        ADD_FAILURE() << "modal window " << modal->metaObject()->className()
                      << " was left open";
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        *seen = nullptr;
    });
    timer->start(250);
}

} // namespace

// Every suite runs the real widgets under the offscreen platform unless a
// display was chosen on purpose, with a private runtime folder (mode 0700)
// when the session gives none.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // The recovery folder of each test process is its own, removed at the
    // end: a test never reads nor leaves the user's, nor another test's.
    QTemporaryDir state(QDir::tempPath() + QStringLiteral("/veltrane-test-state.XXXXXX"));
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    startModalWatchdog(app);
    return RUN_ALL_TESTS();
}
