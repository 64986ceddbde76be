// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/HtmlValidator.h"
#include "checks/ValidationMessages.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using HtmlValidator::Message;

const char *const Head = "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n";

HtmlValidator::Report check(const QByteArray &body, CodePage::Set set = CodePage::Set::Iso8859_2)
{
    return HtmlValidator::validate(QByteArray(Head) + body + "\r\n</body></html>\r\n", CodePage(set));
}

const Message *find(const HtmlValidator::Report &r, const char *kind)
{
    for (const Message &m : r.messages)
        if (m.kind == QLatin1String(kind))
            return &m;
    return nullptr;
}

} // namespace

TEST(Validation, CleanPageHasNoMessages)
{
    const HtmlValidator::Report r = check("<p>Tekst</p>");
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_EQ(r.errors, 0);
    EXPECT_EQ(r.warnings, 0);
    EXPECT_TRUE(r.failure.isEmpty());
}

TEST(Validation, MissingEndTagIsReportedInPolish)
{
    const HtmlValidator::Report r = check("<p><b>gruby</p>");
    const Message *m = find(r, "MISSING_ENDTAG_BEFORE");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->level, Message::Warning);
    EXPECT_EQ(m->line, 3);
    EXPECT_EQ(m->column, 4); // the <b> left open
    EXPECT_EQ(m->text, QStringLiteral("brak znacznika końcowego </b> przed </p>"));
    EXPECT_EQ(r.warnings, 1);
}

TEST(Validation, UnknownAttributeIsReported)
{
    const HtmlValidator::Report r = check("<p>x <a hreff=\"x.html\">y</a></p>");
    const Message *m = find(r, "PROPRIETARY_ATTRIBUTE");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->line, 3);
    EXPECT_EQ(m->column, 6);
    EXPECT_EQ(m->text, QStringLiteral("<a>: nieznany atrybut \"hreff\""));
}

TEST(Validation, ErrorsComeBeforeWarnings)
{
    const HtmlValidator::Report r = check("<p><b>x</p>\r\n<blah>y</blah>");
    ASSERT_GE(r.messages.size(), 2);
    EXPECT_EQ(r.messages.first().level, Message::Error);
    EXPECT_EQ(r.messages.first().kind, QStringLiteral("UNKNOWN_ELEMENT"));
    EXPECT_EQ(r.messages.first().text, QStringLiteral("nieznany element <blah>"));
    EXPECT_EQ(r.messages.first().line, 4);
    EXPECT_EQ(r.errors, 1);
    EXPECT_EQ(r.messages.last().level, Message::Warning);
}

TEST(Validation, KindWithoutTranslationKeepsTheLibrarysText)
{
    const HtmlValidator::Report r = check("<p>x</p>\r\n<img src=\"a.gif\">");
    const Message *m = find(r, "MISSING_ATTRIBUTE");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text, QStringLiteral("<img>: brak atrybutu \"alt\""));
}

struct SetCase {
    const char *name;
    CodePage::Set set;
    // "Zażółć gęślą jaźń" in the set, a tab before it.
    QByteArray letters;
};

void PrintTo(const SetCase &c, std::ostream *os)
{
    *os << c.name;
}

class ValidationInSet : public testing::TestWithParam<SetCase>
{
};

TEST_P(ValidationInSet, ColumnsAreTheEditorsAfterPolishLetters)
{
    // The unclosed <i> stands after 17 letters and a tab: its column is the
    // one the editor shows, a letter counting one whatever its bytes.
    const QByteArray line = "<p>\t" + GetParam().letters + " <b><i>x</b></p>";
    const HtmlValidator::Report r = check(line, GetParam().set);
    const Message *m = find(r, "NON_MATCHING_ENDTAG");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->line, 3);
    EXPECT_EQ(m->column, 26);
    const Message *inserted = find(r, "INSERTING_TAG");
    ASSERT_NE(inserted, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ValidationInSet,
    testing::Values(SetCase{"Iso8859_2", CodePage::Set::Iso8859_2, "Za\xbf\xf3\xb3\xe6 g\xea\xb6l\xb1 ja\xbc\xf1"},
                    SetCase{"Windows1250", CodePage::Set::Windows1250, "Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1"},
                    SetCase{"Utf8", CodePage::Set::Utf8, "Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 g\xc4\x99\xc5\x9bl\xc4\x85 ja\xc5\xba\xc5\x84"}),
    NamedBy(CaseName::Name()));

TEST(Validation, NamesFromThePageComeInItsSet)
{
    // An unknown element named with a Polish letter is named back as such.
    const HtmlValidator::Report r =
        check("<p>x <a tytu\xb3=\"1\">y</a></p>", CodePage::Set::Iso8859_2);
    for (const Message &m : r.messages)
        EXPECT_FALSE(m.text.contains(QChar::ReplacementCharacter)) << m.text.toStdString();
}

TEST(ValidationWording, FillsArgumentsInOnePass)
{
    EXPECT_EQ(ValidationMessages::polish(QStringLiteral("MISSING_ENDTAG_BEFORE"), {QStringLiteral("%2"), QStringLiteral("</p>")}),
              QStringLiteral("brak znacznika końcowego </%2> przed </p>"));
    // A kind the program does not word, or arguments that do not fit it,
    // leave the library's own text.
    EXPECT_TRUE(ValidationMessages::polish(QStringLiteral("SOMETHING_NEW"), {}).isEmpty());
    EXPECT_TRUE(ValidationMessages::polish(QStringLiteral("MISSING_ENDTAG_FOR"), {}).isEmpty());
}

TEST(Validation, ALimitKeepsTheFirstMessagesAndCountsThemAll)
{
    // Warnings (a <b> left open) in front of errors (unknown elements) in
    // the page: the errors still come first, in the page's order.
    QByteArray body;
    for (int i = 0; i < 5; ++i)
        body += "<p><b>x</p>\r\n";
    for (int i = 0; i < 5; ++i)
        body += "<blah>y</blah>\r\n";
    const QByteArray page = QByteArray(Head) + body + "</body></html>\r\n";
    const HtmlValidator::Report all = HtmlValidator::validate(page, CodePage());
    const HtmlValidator::Report first = HtmlValidator::validate(page, CodePage(), 7);
    ASSERT_GT(all.messages.size(), 7);
    EXPECT_EQ(first.messages, all.messages.first(7));
    EXPECT_EQ(first.errors, all.errors);
    EXPECT_EQ(first.warnings, all.warnings);
    EXPECT_EQ(first.messages.first().kind, QStringLiteral("UNKNOWN_ELEMENT"));
    EXPECT_EQ(first.messages.first().line, 8);
    EXPECT_TRUE(HtmlValidator::validate(page, CodePage(), 0).messages.isEmpty());
}
