// SPDX-License-Identifier: GPL-3.0-or-later
// A session killed at chosen instants of a save of a page of some megabytes:
// after the next start's answer the page is one whole version, and what the
// save made beside it is gone after the next open.
#include "app/MainForm.h"
#include "session/RecoveryKeeper.h"
#include "editor/HTMLCodeEdit.h"

#include "support/CaseName.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <random>

#include <gtest/gtest.h>

namespace {

constexpr char PageVariable[] = "VELTRANE_SAVE_SESSION_PAGE";
constexpr char NewVariable[] = "VELTRANE_SAVE_SESSION_TEXT";
// The child's test main gives it a recovery folder of its own; this one
// names the parent's choice instead.
constexpr char StateVariable[] = "VELTRANE_SAVE_SESSION_STATE";
constexpr char Restore[] = "Przywróć poprzednią wersję";
constexpr char Keep[] = "Zostaw plik bez zmian";

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Rewrites the file itself, so that its links stay.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Lines of markup, CR LF, about size bytes: a version of the page.
QByteArray page(const char *word, qsizetype size)
{
    QByteArray out;
    out.reserve(size + 100);
    for (int line = 0; out.size() < size; ++line)
        out += "<P>" + QByteArray(word) + ' ' + QByteArray::number(line) + " tekst akapitu</P>\r\n";
    return out;
}

// The session in the child: the page opened, its text replaced by the new
// version, then saved; "saving" is printed right before the save.
void runSession()
{
    qputenv("XDG_STATE_HOME", qgetenv(StateVariable));
    TForm1 form;
    form.show();
    form.document().recovery().setDelays(1 << 30, 1 << 30);
    const QString path = QFile::decodeName(qgetenv(PageVariable));
    if (!form.openDocument(path, false))
        return;
    form.htmlCode()->setPlainText(QString::fromLatin1(readBytes(QFile::decodeName(qgetenv(NewVariable)))).replace(
        QStringLiteral("\r\n"), QStringLiteral("\n")));
    std::printf("saving\n");
    std::fflush(stdout);
    const bool saved = form.Zapisz1Click();
    std::printf(saved ? "saved\n" : "failed\n");
    std::fflush(stdout);
}

struct Session {
    QProcess child;
    QByteArray output;

    // Starts the child and waits for its save to begin.
    bool start(const QString &state, const QString &path, const QString &newText)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(PageVariable), path);
        environment.insert(QString::fromLatin1(NewVariable), newText);
        environment.insert(QString::fromLatin1(StateVariable), state);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=Saves/SaveAfterAKill.LeavesOneWholeVersion/InPlace")});
        if (!child.waitForStarted())
            return false;
        while (!output.contains("saving\n")) {
            if (!child.waitForReadyRead(30000))
                return false;
            output += child.readAllStandardOutput();
        }
        return true;
    }
};

// The next start: a window that answers the question about the cut save
// with the button of that text, then opens the page. True when asked.
bool nextStart(const QString &path, const char *answer)
{
    bool asked = false;
    QTimer answers;
    QObject::connect(&answers, &QTimer::timeout, &answers, [&asked, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QString::fromUtf8(answer)) {
                asked = true;
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "unexpected box: " << box->text().toStdString();
        box->reject();
    });
    answers.start(10);
    TForm1 form;
    form.show();
    QTest::qWait(200);
    EXPECT_TRUE(form.openDocument(path, false));
    return asked;
}

QStringList filesIn(const QString &folder, const QStringList &patterns = {})
{
    return QDir(folder).entryList(patterns, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

struct Path {
    const char *name;
    bool twoLinks; // written in place; else replaced
};

class SaveAfterAKill : public testing::TestWithParam<Path>
{
};

} // namespace

// The child is this same test, started again with the variables set.
TEST_P(SaveAfterAKill, LeavesOneWholeVersion)
{
    if (!qEnvironmentVariableIsEmpty(PageVariable)) {
        if (GetParam().twoLinks) // one case runs the session
            runSession();
        return;
    }
    QTemporaryDir dir;
    QTemporaryDir state;
    const QByteArray oldBytes = page("stary", 4 << 20);
    const QByteArray newBytes = page("nowy wiersz", (4 << 20) + 12345);
    const QString path = dir.filePath(QStringLiteral("strona.htm"));
    const QString other = dir.filePath(QStringLiteral("druga nazwa.htm"));
    const QString newText = state.filePath(QStringLiteral("new.txt"));
    writeBytes(newText, newBytes);
    writeBytes(path, oldBytes);
    if (GetParam().twoLinks) {
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    }
    const QStringList pageFiles = filesIn(dir.path());
    const QString recovery = state.path() + QStringLiteral("/veltrane/recovery");
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));

    // How long a whole save takes here, and that it writes the new bytes.
    QElapsedTimer clock;
    Session whole;
    ASSERT_TRUE(whole.start(state.path(), path, newText));
    clock.start();
    while (!whole.output.contains("saved\n") && whole.child.waitForReadyRead(60000))
        whole.output += whole.child.readAllStandardOutput();
    const qint64 saveMs = clock.elapsed();
    ASSERT_TRUE(whole.output.contains("saved\n"));
    whole.child.waitForFinished();
    ASSERT_EQ(readBytes(path), newBytes);

    std::mt19937 random(31337);
    int asked = 0;
    for (int round = 0; round < 5; ++round) {
        const char *answer = round / 2 % 2 ? Keep : Restore;
        const int killAfterUs = int(random() % quint32(saveMs * 1000 + 1));
        SCOPED_TRACE(testing::Message() << "kill " << killAfterUs << " us into a save of " << saveMs
                                        << " ms, answer " << answer);
        writeBytes(path, oldBytes);
        Session killed;
        ASSERT_TRUE(killed.start(state.path(), path, newText));
        // Every other kill counts from the moment the save begins to write:
        // its note, or its new file, has appeared.
        const QStringList made = GetParam().twoLinks ? filesIn(recovery, {QStringLiteral("*.save")})
                                                     : filesIn(dir.path(), {QStringLiteral(".strona.htm.*")});
        QElapsedTimer waited;
        waited.start();
        while (round % 2 && waited.elapsed() < saveMs * 4
               && (GetParam().twoLinks ? filesIn(recovery, {QStringLiteral("*.save")})
                                       : filesIn(dir.path(), {QStringLiteral(".strona.htm.*")}))
                      == made) {
        }
        ::usleep(useconds_t(round % 2 ? killAfterUs / 2 : killAfterUs));
        ::kill(pid_t(killed.child.processId()), SIGKILL);
        killed.child.waitForFinished();
        const QByteArray left = readBytes(path);

        const bool wasAsked = nextStart(path, answer);
        asked += wasAsked;
        const QByteArray now = readBytes(path);
        if (GetParam().twoLinks) {
            EXPECT_EQ(readBytes(other), now);
        }
        // Always asked about a page that is neither version, never about the
        // old one. A kill after the last new byte but before the note learnt
        // their sum leaves a page the next start cannot tell from a torn
        // one: it asks, and either answer leaves a whole version.
        if (left != oldBytes && left != newBytes) {
            EXPECT_TRUE(wasAsked) << "a torn page of " << left.size() << " bytes was not asked about";
        }
        if (left == oldBytes) {
            EXPECT_FALSE(wasAsked) << "asked about the old page";
        }
        if (wasAsked && QByteArray(answer) == Restore)
            EXPECT_TRUE(now == oldBytes) << "not the old version after putting it back";
        else if (wasAsked)
            EXPECT_TRUE(now == left) << "the kept page changed";
        else
            EXPECT_TRUE(now == oldBytes || now == newBytes) << "a mix of the versions, " << now.size() << " bytes";
        // Nothing the save made is left beside the page or in the recovery folder.
        EXPECT_EQ(filesIn(dir.path()), pageFiles);
        EXPECT_EQ(filesIn(recovery, {QStringLiteral("*.save"), QStringLiteral(".*")}), QStringList());
    }
    std::printf("the next start asked about %d of 5 cut saves of %lld ms\n", asked, saveMs);
    qputenv("XDG_STATE_HOME", oldState);
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveAfterAKill,
                         testing::Values(Path{"InPlace", true}, Path{"Replaced", false}), NamedBy(CaseName::Name()));
