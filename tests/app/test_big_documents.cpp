// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "RoundTrips.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Takes very large or odd documents through opening, one typed letter, one command and saving,
// then compares the saved file with the expected bytes. Each case names a function that builds its
// document; the test writes that to a temporary file and drives the window by key presses. The
// time of each stage is printed but not judged, so a slow run doesn't fail.
struct BigCase {
    const char *name;
    const char *testName;
    // A function instead of the bytes themselves, so a document takes up memory only while its
    // case runs.
    QByteArray (*bytes)();
    // Run only when VELTRANE_BIG_DOCUMENTS=1 (scripts/soak sets it): too
    // slow for every test run (a step on the 16 MiB line costs Qt seconds
    // of layout; see veltrane-bench --only=big).
    bool soakOnly;
};

void PrintTo(const BigCase &c, std::ostream *os)
{
    *os << c.name;
}

constexpr qsizetype MiB = 1024 * 1024;

// Lines of markup, Polish letters among them, to exactly 64 MiB: the
// largest document the editor opens.
QByteArray markup64MiB()
{
    const QByteArray line = "    <LI><A href=\"strona.html\">odno\xb6nik</A> <B>pogrubienie</B> z\xb1\xbf\xf3\xb3\xe6\r\n";
    QByteArray bytes;
    bytes.reserve(64 * MiB);
    while (bytes.size() + line.size() <= 64 * MiB)
        bytes += line;
    // Whole lines rarely fill the size exactly, so the rest, shorter than one line, is filled with
    // "x" and has no line break.
    bytes += QByteArray(64 * MiB - bytes.size(), 'x');
    return bytes;
}

QByteArray oneLine16MiB()
{
    const QByteArray piece = "<B>tekst</B> <I>kursywa</I> \xb1\xea ";
    QByteArray bytes;
    bytes.reserve(16 * MiB);
    while (bytes.size() < 16 * MiB)
        bytes += piece;
    // The loop may run past the size by part of a piece; the cut brings it back to exactly 16 MiB.
    bytes.truncate(16 * MiB);
    return bytes;
}

QByteArray onlyCrs()
{
    return QByteArray(1 * MiB, '\r');
}

// The length is given explicitly, so the NULs are content and don't end the array.
QByteArray onlyNuls()
{
    return QByteArray(1 * MiB, '\0');
}

class BigDocuments : public MainFormFixture, public testing::WithParamInterface<BigCase>
{
};

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    // The marker text keeps a file that can't be opened from passing for an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Opens, takes a key at the start and a command, and saves every byte.
TEST_P(BigDocuments, OpenTakeAKeyAndACommandAndSaveByteExact)
{
    const BigCase c = GetParam();
    if (c.soakOnly && qEnvironmentVariableIntValue("VELTRANE_BIG_DOCUMENTS") != 1)
        GTEST_SKIP() << "set VELTRANE_BIG_DOCUMENTS=1 (scripts/soak does) to run it";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.htm"));
    QByteArray expected;
    {
        const QByteArray bytes = c.bytes();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
        expected = "x<B></B>" + RoundTrips::crLfBreaks(bytes);
    }
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(form->openDocument(path, false));
    const qint64 opened = clock.restart();
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_X);
    const qint64 typed = clock.restart();
    key(Qt::Key_B, Qt::ControlModifier);
    const qint64 command = clock.restart();
    EXPECT_TRUE(form->document().Modified);
    key(Qt::Key_S, Qt::ControlModifier);
    const qint64 saved = clock.restart();
    EXPECT_FALSE(form->document().Modified);
    const QByteArray written = readBytes(path);
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected) << "the saved file differs from the document";
    std::printf("%s: open %lld ms, key %lld ms, command %lld ms, save %lld ms\n", c.name, opened, typed,
                command, saved);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BigDocuments,
                         testing::Values(BigCase{"markup of 64 MiB", "Markup64MiB", markup64MiB, true},
                                         BigCase{"one line of 16 MiB", "OneLine16MiB", oneLine16MiB, true},
                                         BigCase{"1 MiB of CRs only", "OnlyCrs", onlyCrs, false},
                                         BigCase{"1 MiB of NUL bytes only", "OnlyNuls", onlyNuls, false}),
                         NamedBy(CaseName::Field<&BigCase::testName>()));
