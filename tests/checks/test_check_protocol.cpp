// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/CheckProtocol.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using HtmlValidator::Message;

HtmlValidator::Report sample()
{
    HtmlValidator::Report r;
    r.messages = {
        {Message::Error, 3, 7, QStringLiteral("UNKNOWN_ELEMENT"), QStringLiteral("nieznany element <blah>")},
        // Blanks, a '%', a tab, line breaks and Polish letters travel whole.
        {Message::Warning, 12, 1, QStringLiteral("PROPRIETARY_ATTRIBUTE"),
         QStringLiteral("<a>: nieznany atrybut \"tytuł\" 100%\tx\r\ny  ")},
        {Message::Warning, 0, 0, QStringLiteral("X"), QString()},
    };
    r.errors = 1;
    r.warnings = 2;
    return r;
}

} // namespace

TEST(CheckProtocol, AReportComesBackAsItWent)
{
    const CheckResult back = CheckProtocol::parseAnswer(CheckProtocol::answer(sample()));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value().messages, sample().messages);
    EXPECT_EQ(back.value().errors, 1);
    EXPECT_EQ(back.value().warnings, 2);
    EXPECT_TRUE(back.value().failure.isEmpty());

    HtmlValidator::Report failed;
    failed.failure = QStringLiteral("Nie udało się sprawdzić strony.");
    const CheckResult failure = CheckProtocol::parseAnswer(CheckProtocol::answer(failed));
    ASSERT_TRUE(failure.ok());
    EXPECT_EQ(failure.value().failure, failed.failure);
}

TEST(CheckProtocol, TheAnswerCarriesTheFirstMessagesAndTheWholeCounts)
{
    HtmlValidator::Report r;
    for (int i = 0; i < CheckProtocol::MaxMessages + 5; ++i)
        r.messages.append({Message::Warning, i + 1, 1, QStringLiteral("K"), QStringLiteral("x")});
    r.messages[0].text = QStringLiteral("\u0105").repeated(5000);
    r.warnings = int(r.messages.size());
    const CheckResult back = CheckProtocol::parseAnswer(CheckProtocol::answer(r));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value().messages.size(), CheckProtocol::MaxMessages);
    EXPECT_EQ(back.value().warnings, CheckProtocol::MaxMessages + 5);
    EXPECT_EQ(back.value().messages[0].text,
              QStringLiteral("\u0105").repeated(CheckProtocol::MaxTextLength) + QChar(0x2026));
}

struct BadAnswer {
    const char *name;
    QByteArray text;
};

void PrintTo(const BadAnswer &c, std::ostream *os)
{
    *os << c.name;
}

class CheckProtocolBad : public testing::TestWithParam<BadAnswer>
{
};

TEST_P(CheckProtocolBad, IsNoReport)
{
    const CheckResult r = CheckProtocol::parseAnswer(GetParam().text);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.fault().cause, CheckFault::Cause::BadAnswer);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CheckProtocolBad,
    testing::Values(
        BadAnswer{"nothing", ""},
        BadAnswer{"another program", "Hello\n"},
        BadAnswer{"a later version", "VELTRANE-CHECK-REPORT 2\nCOUNTS 0 0\nEND 0\n"},
        BadAnswer{"cut before its end", "VELTRANE-CHECK-REPORT 1\nCOUNTS 1 0\nM E 1 1 X y\n"},
        BadAnswer{"cut inside a line", "VELTRANE-CHECK-REPORT 1\nCOUNTS 1 0\nM E 1 1 X y\nEND 1"},
        BadAnswer{"fewer messages than its end says", "VELTRANE-CHECK-REPORT 1\nCOUNTS 2 0\nM E 1 1 X y\nEND 2\n"},
        BadAnswer{"more errors than counted", "VELTRANE-CHECK-REPORT 1\nCOUNTS 0 1\nM E 1 1 X y\nEND 1\n"},
        BadAnswer{"an unknown level", "VELTRANE-CHECK-REPORT 1\nCOUNTS 1 0\nM Q 1 1 X y\nEND 1\n"},
        BadAnswer{"a negative line", "VELTRANE-CHECK-REPORT 1\nCOUNTS 1 0\nM E -1 1 X y\nEND 1\n"},
        BadAnswer{"a line past int", "VELTRANE-CHECK-REPORT 1\nCOUNTS 1 0\nM E 99999999999 1 X y\nEND 1\n"},
        BadAnswer{"a field too many", "VELTRANE-CHECK-REPORT 1\nCOUNTS 1 0\nM E 1 1 X y z\nEND 1\n"},
        BadAnswer{"no counts", "VELTRANE-CHECK-REPORT 1\nEND 0\n"},
        BadAnswer{"something after its end", "VELTRANE-CHECK-REPORT 1\nCOUNTS 0 0\nEND 0\nEND 0\n"}),
    PrintedName());

TEST(CheckProtocol, ARequestHeaderNamesTheSetTheSizeAndTheBudget)
{
    for (const CodePage page : {CodePage(), CodePage(CodePage::Set::Windows1250), CodePage(CodePage::Set::Utf8)}) {
        const QByteArray header = CheckProtocol::requestHeader({page, 12345, 678});
        ASSERT_TRUE(header.endsWith('\n'));
        const std::optional<CheckProtocol::Request> back = CheckProtocol::parseRequestHeader(header.chopped(1));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->codePage.set(), page.set());
        EXPECT_EQ(back->size, 12345);
        EXPECT_EQ(back->memoryBudget, 678);
    }
    for (const char *bad : {"", "VELTRANE-CHECK 1 utf-8 10", "VELTRANE-CHECK 2 utf-8 10 10",
                            "VELTRANE-CHECK 1 koi8-r 10 10", "VELTRANE-CHECK 1 utf-8 -10 10",
                            "VELTRANE-CHECK 1 utf-8 99999999999 10"})
        EXPECT_FALSE(CheckProtocol::parseRequestHeader(QByteArrayView(bad))) << bad;
}

TEST(CheckFault, EachCauseHasItsPolishMessage)
{
    EXPECT_EQ(CheckFault::of(CheckFault::Cause::Crashed).message(),
              QStringLiteral("Sprawdzanie przerwane: program sprawdzający zakończył się błędem."));
    EXPECT_EQ(CheckFault::of(CheckFault::Cause::OutOfMemory).message(),
              QStringLiteral("Sprawdzanie przerwane: zabrakło pamięci."));
    EXPECT_EQ(CheckFault::of(CheckFault::Cause::BadAnswer).message(),
              QStringLiteral("Sprawdzanie przerwane: program sprawdzający dał niezrozumiałą odpowiedź."));
    CheckFault late = CheckFault::of(CheckFault::Cause::TimedOut);
    late.timeoutMs = 60000;
    EXPECT_EQ(late.message(), QStringLiteral("Sprawdzanie przerwane: program sprawdzający przekroczył czas 60 s."));
    late.timeoutMs = 1500;
    EXPECT_EQ(late.message(), QStringLiteral("Sprawdzanie przerwane: program sprawdzający przekroczył czas 1,5 s."));
    CheckFault missing = CheckFault::of(CheckFault::Cause::NotStarted);
    missing.program = QStringLiteral("/usr/libexec/veltrane/veltrane-check");
    EXPECT_EQ(missing.message(), QStringLiteral("Sprawdzanie przerwane: nie można uruchomić programu sprawdzającego "
                                                "„/usr/libexec/veltrane/veltrane-check”."));
}
