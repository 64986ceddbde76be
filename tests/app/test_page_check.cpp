// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "tools/ValidationPanel.h"
#include "tools/ValidationRun.h"

#include "support/QtPrinters.h"

#include <QDirIterator>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <csignal>

#include <unistd.h>

namespace {

// A page the library works on for seconds: its time grows with the square
// of the nesting. A level a line, so that the editor's lines stay short.
QString nested(int levels)
{
    return QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n")
        + QStringLiteral("<div>\r\n").repeated(levels) + QStringLiteral("x\r\n")
        + QStringLiteral("</div>\r\n").repeated(levels) + QStringLiteral("</body></html>\r\n");
}

// The checking programs this test process has started that are still
// alive (a killed one not yet reaped is a zombie, which holds nothing).
int liveChecks()
{
    int live = 0;
    const QByteArray parent = QByteArray::number(qint64(getpid()));
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        QFile stat(processes.next() + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        if (close < 0 || !line.contains("(veltrane-check)"))
            continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields[1] == parent && fields[0] != "Z")
            ++live;
    }
    return live;
}

bool isAlive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return !line.mid(line.lastIndexOf(')') + 2).startsWith('Z');
}

class PageCheck : public MainFormFixture
{
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        // Watched from the start: a check that cannot start ends at once.
        QObject::connect(&run(), &ValidationRun::finished, form.get(), [this](const HtmlValidator::Report &r) {
            m_report = r;
            m_came = true;
        });
    }
    ValidationRun &run() { return form->validationRun(); }
    // The report of the check under way, once it has come.
    HtmlValidator::Report awaitReport(int ms = 30000)
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_came; }, ms));
        QCoreApplication::processEvents();
        m_came = false;
        return m_report;
    }
    bool reported() const { return m_came; }
    // The row the panel shows first.
    QString firstRow() const
    {
        const ValidationPanel *panel = form->validationPanel();
        if (!panel || !panel->isVisible() || panel->list().topLevelItemCount() == 0)
            return {};
        return panel->list().topLevelItem(0)->text(3);
    }
    QString status() const { return form->statusBar()->currentMessage(); }
    // Types a line into the page, so that it holds unsaved text.
    void typeLine()
    {
        form->htmlCode()->moveCursor(QTextCursor::End);
        QTest::keyClicks(form->htmlCode(), QStringLiteral("<p>nowe</p>"));
    }

private:
    HtmlValidator::Report m_report;
    bool m_came = false;
};

} // namespace

TEST_F(PageCheck, ACrashOfTheCheckEndsOnlyTheCheckAndTheTextStays)
{
    setText(nested(100000));
    typeLine();
    const QString typed = text();
    key(Qt::Key_F7);
    const qint64 pid = run().processId();
    ASSERT_GT(pid, 0);
    // The fault a stack overflow gives (under AddressSanitizer the child
    // prints its report of the signal).
    ASSERT_EQ(::kill(pid_t(pid), SIGSEGV), 0);
    awaitReport();
    const QString crashed = QStringLiteral("Sprawdzanie przerwane: program sprawdzający zakończył się błędem.");
    EXPECT_EQ(firstRow(), crashed);
    EXPECT_EQ(status(), crashed);
    EXPECT_FALSE(run().isRunning());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(text(), typed);
    EXPECT_TRUE(form->document().Modified);

    // The next check works again.
    setText(QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>t</title></head><body><p>a</p></body></html>"));
    key(Qt::Key_F7);
    EXPECT_TRUE(awaitReport().failure.isEmpty());
    EXPECT_EQ(status(), QStringLiteral("Strona nie ma błędów ani ostrzeżeń."));
}

// Far deeper than a thread's usual 8 MiB stack holds (about 105,000 levels):
// the check gets through the nesting, then either reports or runs out of
// its time, and says so.
TEST_F(PageCheck, TwoHundredThousandNestedDivsGiveAReportOrAClearMessage)
{
    setText(nested(200000));
    const QString page = text();
    run().setTimeout(20000);
    key(Qt::Key_F7);
    const HtmlValidator::Report report = awaitReport(60000);
    if (!report.failure.isEmpty()) {
        EXPECT_EQ(report.failure, QStringLiteral("Sprawdzanie przerwane: program sprawdzający przekroczył czas 20 s."));
    }
    EXPECT_EQ(text(), page);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PageCheck, TenPressesOfF7LeaveOneCheckRunning)
{
    setText(nested(100000));
    for (int i = 0; i < 10; ++i)
        key(Qt::Key_F7);
    ASSERT_TRUE(run().isRunning());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // The nine killed ones go within moments; the newest goes on.
    EXPECT_TRUE(QTest::qWaitFor([] { return liveChecks() == 1; }, 10000)) << liveChecks();
    EXPECT_TRUE(isAlive(run().processId()));
    // Nor is anything kept of them.
    EXPECT_TRUE(QTest::qWaitFor([this] { return run().findChildren<QProcess *>().size() == 1; }, 10000));
    run().cancel();
    EXPECT_TRUE(QTest::qWaitFor([] { return liveChecks() == 0; }, 10000));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PageCheck, AnEditKillsTheRunningCheck)
{
    setText(nested(100000));
    key(Qt::Key_F7);
    const qint64 pid = run().processId();
    ASSERT_GT(pid, 0);
    key(Qt::Key_X);
    EXPECT_FALSE(run().isRunning());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([pid] { return !isAlive(pid); }, 10000));
    QTest::qWait(200);
    EXPECT_FALSE(reported());
    EXPECT_EQ(form->validationPanel(), nullptr);
}

TEST_F(PageCheck, ACheckPastItsTimeIsKilledAndSaysSo)
{
    setText(nested(100000));
    run().setTimeout(1000);
    key(Qt::Key_F7);
    const qint64 pid = run().processId();
    awaitReport();
    const QString late = QStringLiteral("Sprawdzanie przerwane: program sprawdzający przekroczył czas 1 s.");
    EXPECT_EQ(firstRow(), late);
    EXPECT_EQ(status(), late);
    EXPECT_TRUE(QTest::qWaitFor([pid] { return !isAlive(pid); }, 10000));
}

TEST_F(PageCheck, ACheckBeyondItsMemoryIsStoppedAndSaysSo)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#endif
    QString page = QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n");
    for (int i = 0; i < 20000; ++i)
        page += QStringLiteral("<p>wiersz <b>%1</p>\r\n").arg(i);
    setText(page);
    run().setMemoryBudget(2 * 1024 * 1024);
    key(Qt::Key_F7);
    awaitReport();
    EXPECT_EQ(firstRow(), QStringLiteral("Sprawdzanie przerwane: zabrakło pamięci."));
    EXPECT_EQ(text(), page);
}

TEST_F(PageCheck, AnAnswerCutShortIsNoReport)
{
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("cut-short"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ncat >/dev/null\nprintf 'VELTRANE-CHECK-REPORT 1\\nCOUNTS 1 0\\nM E 1 1 X y\\n'\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setText(QStringLiteral("<p>a</p>"));
    run().setProgram(program);
    key(Qt::Key_F7);
    awaitReport();
    EXPECT_EQ(firstRow(), QStringLiteral("Sprawdzanie przerwane: program sprawdzający dał niezrozumiałą odpowiedź."));
}

TEST_F(PageCheck, AMissingProgramIsNamed)
{
    setText(QStringLiteral("<p>a</p>"));
    run().setProgram(QStringLiteral("/nonexistent/veltrane-check"));
    key(Qt::Key_F7);
    awaitReport();
    EXPECT_EQ(firstRow(), QStringLiteral("Sprawdzanie przerwane: nie można uruchomić programu sprawdzającego "
                                         "„/nonexistent/veltrane-check”."));
    EXPECT_FALSE(run().isRunning());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
