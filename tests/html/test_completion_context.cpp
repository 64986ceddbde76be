// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/CompletionContext.h"
#include "html/MarkupTable.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSet>

using CompletionContext::Kind;
using CompletionContext::TagCase;

namespace {

struct ContextCase {
    const char *name;
    const char *before;
    Kind kind;
    const char *prefix;
    const char *element;
    const char *attribute;
};

void PrintTo(const ContextCase &c, std::ostream *os)
{
    *os << c.name;
}

class CaretContext : public testing::TestWithParam<ContextCase>
{
};

} // namespace

TEST_P(CaretContext, IsReadFromTheLineBeforeTheCaret)
{
    const ContextCase &c = GetParam();
    const QString before = QString::fromUtf8(c.before);
    const CompletionContext::Context found = CompletionContext::at(before);
    EXPECT_EQ(int(found.kind), int(c.kind));
    if (c.kind == Kind::None)
        return;
    EXPECT_EQ(found.prefix, QString::fromUtf8(c.prefix));
    EXPECT_EQ(before.mid(found.prefixStart), found.prefix);
    EXPECT_EQ(found.element, QString::fromUtf8(c.element));
    EXPECT_EQ(found.attribute, QString::fromUtf8(c.attribute));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CaretContext,
    testing::Values(
        ContextCase{"ElementAfterLessThan", "<p>a <ta", Kind::Element, "ta", "", ""},
        ContextCase{"LoneLessThan", "x <", Kind::Element, "", "", ""},
        ContextCase{"EndTag", "<b>x</", Kind::EndTag, "", "", ""},
        ContextCase{"EndTagTyped", "<b>x</B", Kind::EndTag, "B", "", ""},
        ContextCase{"AttributeAfterSpace", "<TABLE ", Kind::Attribute, "", "TABLE", ""},
        ContextCase{"AttributeTyped", "<input type=\"text\" na", Kind::Attribute, "na", "input", ""},
        ContextCase{"ValueInQuotes", "<input type=\"", Kind::Value, "", "input", "type"},
        ContextCase{"ValueTypedInQuotes", "<INPUT name='a' TYPE='ch", Kind::Value, "ch", "INPUT", "TYPE"},
        ContextCase{"ValueAfterEquals", "<td align=", Kind::Value, "", "td", "align"},
        ContextCase{"ValueUnquoted", "<td align=le", Kind::Value, "le", "td", "align"},
        ContextCase{"ClosedQuoteIsNoValue", "<td align=\"left\"", Kind::None, "", "", ""},
        ContextCase{"TouchingTags", "<b><i", Kind::Element, "i", "", ""},
        ContextCase{"TagAfterAttributes", "<a href=\"x\"><sp", Kind::Element, "sp", "", ""},
        ContextCase{"AttributeAfterTouchingTags", "<b><font ", Kind::Attribute, "", "font", ""},
        ContextCase{"ClosedTag", "<table>", Kind::None, "", "", ""},
        ContextCase{"TextAfterTag", "<table> x", Kind::None, "", "", ""},
        ContextCase{"EndTagWithSpace", "</b ", Kind::None, "", "", ""},
        ContextCase{"LessThanAndSpace", "a < ", Kind::None, "", "", ""},
        ContextCase{"LessThanSpaceLetter", "a < b", Kind::None, "", "", ""},
        ContextCase{"InsideComment", "<!-- <ta", Kind::None, "", "", ""},
        ContextCase{"InsideCommentEntity", "<!-- &am", Kind::None, "", "", ""},
        ContextCase{"AfterComment", "<!-- x --><ta", Kind::Element, "ta", "", ""},
        ContextCase{"Declaration", "<!DOC", Kind::None, "", "", ""},
        ContextCase{"InsideScript", "<script>if (a <b", Kind::None, "", "", ""},
        ContextCase{"Entity", "Caf&eac", Kind::Entity, "eac", "", ""},
        ContextCase{"EntityAlone", "a &", Kind::Entity, "", "", ""},
        ContextCase{"EntityInValue", "<a title=\"&co", Kind::Entity, "co", "", ""},
        ContextCase{"NumericReference", "&#23", Kind::None, "", "", ""},
        ContextCase{"TagLeftOpenStartsOver", "<table < x", Kind::None, "", "", ""},
        ContextCase{"Empty", "", Kind::None, "", "", ""}),
    NamedBy(CaseName::Name()));

namespace {

struct OpenCase {
    const char *name;
    const char *before;
    char typed;
    bool opens;
};

void PrintTo(const OpenCase &c, std::ostream *os)
{
    *os << c.name;
}

class OpensByItself : public testing::TestWithParam<OpenCase>
{
};

} // namespace

TEST_P(OpensByItself, AfterItsCharacters)
{
    const OpenCase &c = GetParam();
    EXPECT_EQ(CompletionContext::opensAfter(CompletionContext::at(QString::fromUtf8(c.before)), QChar(c.typed)), c.opens);
}

INSTANTIATE_TEST_SUITE_P(
    Typing, OpensByItself,
    testing::Values(OpenCase{"LessThanLetter", "<t", 't', true},
                    OpenCase{"SecondLetter", "<ta", 'a', false},
                    OpenCase{"LessThanAlone", "<", '<', false},
                    OpenCase{"Slash", "</", '/', true},
                    OpenCase{"SpaceInTag", "<td ", ' ', true},
                    OpenCase{"SecondSpace", "<td  x", 'x', false},
                    OpenCase{"QuoteOfFixedValues", "<td align=\"", '"', true},
                    OpenCase{"QuoteOfFreeValue", "<td width=\"", '"', false},
                    OpenCase{"AmpersandLetter", "&e", 'e', true},
                    OpenCase{"AmpersandAlone", "&", '&', false},
                    OpenCase{"InComment", "<!-- <t", 't', false}),
    NamedBy(CaseName::Name()));

namespace {

struct WrittenCase {
    const char *name;
    const char *before;
    TagCase pageCase;
    const char *innermost;
    // The first entry: shown and written, and the caret's distance from its end.
    const char *shown;
    const char *written;
    int caretBack;
};

void PrintTo(const WrittenCase &c, std::ostream *os)
{
    *os << c.name;
}

class Acceptance : public testing::TestWithParam<WrittenCase>
{
};

} // namespace

TEST_P(Acceptance, WritesTheFirstEntry)
{
    const WrittenCase &c = GetParam();
    const auto list = CompletionContext::candidates(CompletionContext::at(QString::fromUtf8(c.before)), c.pageCase,
                                                    QString::fromUtf8(c.innermost));
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(list.first().shown, QString::fromUtf8(c.shown));
    EXPECT_EQ(list.first().written, QString::fromUtf8(c.written));
    EXPECT_EQ(list.first().caretBack, c.caretBack);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, Acceptance,
    testing::Values(
        WrittenCase{"ElementOnLowerPage", "<ta", TagCase::Lower, "", "table", "table", 0},
        WrittenCase{"ElementOnUpperPage", "<ta", TagCase::Upper, "", "TABLE", "TABLE", 0},
        WrittenCase{"ElementTypedInUpper", "<TA", TagCase::Lower, "", "table", "table", 0},
        WrittenCase{"EndTagInnermostFirst", "</", TagCase::Upper, "Td", "Td", "Td>", 0},
        WrittenCase{"EndTagInnermostFiltered", "</t", TagCase::Lower, "div", "table", "table>", 0},
        WrittenCase{"AttributeOfLowerTable", "<table b", TagCase::Upper, "", "bgcolor", "bgcolor=\"\"", 1},
        WrittenCase{"AttributeOfUpperTable", "<TABLE bo", TagCase::Lower, "", "BORDER", "BORDER=\"\"", 1},
        WrittenCase{"OwnAttributesBeforeGlobal", "<input ", TagCase::Upper, "", "accept", "accept=\"\"", 1},
        WrittenCase{"GlobalAttribute", "<input cl", TagCase::Upper, "", "class", "class=\"\"", 1},
        WrittenCase{"InputType", "<input type=\"", TagCase::Upper, "", "text", "text", 0},
        WrittenCase{"InputTypeTyped", "<INPUT TYPE=\"ch", TagCase::Upper, "", "checkbox", "checkbox", 0},
        WrittenCase{"ButtonType", "<button type=\"", TagCase::Upper, "", "submit", "submit", 0},
        WrittenCase{"ListType", "<UL type='", TagCase::Upper, "", "disc", "disc", 0},
        WrittenCase{"FormMethod", "<form method=\"p", TagCase::Upper, "", "post", "post", 0},
        WrittenCase{"CellValign", "<td valign=\"", TagCase::Upper, "", "top", "top", 0},
        WrittenCase{"ImageAlign", "<img align=\"", TagCase::Upper, "", "top", "top", 0},
        WrittenCase{"Target", "<a target=\"", TagCase::Upper, "", "_blank", "_blank", 0},
        WrittenCase{"Entity", "&eac", TagCase::Upper, "", "eacute  \u00e9", "eacute;", 0},
        WrittenCase{"EntityCaseAsTyped", "&Eac", TagCase::Upper, "", "Eacute  \u00c9", "Eacute;", 0},
        WrittenCase{"EntityEuro", "&eur", TagCase::Upper, "", "euro  \u20ac", "euro;", 0}),
    NamedBy(CaseName::Name()));

TEST(CompletionEntries, AreFilteredByPrefixWithoutCase)
{
    const auto list = CompletionContext::candidates(CompletionContext::at(u"<TAB"), TagCase::Lower);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.first().written, QStringLiteral("table"));
    EXPECT_TRUE(CompletionContext::candidates(CompletionContext::at(u"<zz"), TagCase::Lower).isEmpty());
    EXPECT_TRUE(CompletionContext::candidates(CompletionContext::at(u"<td width=\""), TagCase::Lower).isEmpty());
    // A void element has no end tag to offer.
    for (const auto &c : CompletionContext::candidates(CompletionContext::at(u"</"), TagCase::Upper))
        EXPECT_NE(c.written, QStringLiteral("BR>"));
}

TEST(CompletionEntries, EndTagOffersInnermostOnceAndFirst)
{
    const auto list = CompletionContext::candidates(CompletionContext::at(u"<ul><li>a</"), TagCase::Upper, QStringLiteral("li"));
    ASSERT_GT(list.size(), 2);
    EXPECT_EQ(list.first().written, QStringLiteral("li>"));
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const auto &c) { return c.written.compare(u"li>", Qt::CaseInsensitive) == 0; }), 1);
}

TEST(PageTagCase, IsTheNearestTagsOrTheFirst)
{
    TagCase found = TagCase::Upper;
    EXPECT_TRUE(CompletionContext::tagCaseOf(u"<!DOCTYPE html><HTML><body>", CompletionContext::Nearest::Last, &found));
    EXPECT_EQ(found, TagCase::Lower);
    EXPECT_TRUE(CompletionContext::tagCaseOf(u"<!DOCTYPE html><HTML><body>", CompletionContext::Nearest::First, &found));
    EXPECT_EQ(found, TagCase::Upper);
    EXPECT_TRUE(CompletionContext::tagCaseOf(u"x</h1> a < b", CompletionContext::Nearest::Last, &found));
    EXPECT_EQ(found, TagCase::Lower);
    EXPECT_FALSE(CompletionContext::tagCaseOf(u"a < b <!-- c", CompletionContext::Nearest::Last, &found));
    EXPECT_FALSE(CompletionContext::tagCaseOf(u"", CompletionContext::Nearest::First, &found));
}

TEST(MarkupTable, HoldsTheEntitiesOfHtml401)
{
    const auto entities = MarkupTable::entities();
    EXPECT_EQ(entities.size(), 252u);
    QSet<QString> names;
    QSet<char32_t> codes;
    for (const auto &e : entities) {
        names.insert(QLatin1String(e.name));
        codes.insert(e.code);
    }
    EXPECT_EQ(names.size(), 252);
    EXPECT_EQ(codes.size(), 252);
    const auto code = [&](const char *name) {
        for (const auto &e : entities) {
            if (qstrcmp(e.name, name) == 0)
                return e.code;
        }
        return char32_t(0);
    };
    EXPECT_EQ(code("nbsp"), 160u);
    EXPECT_EQ(code("yuml"), 255u);
    EXPECT_EQ(code("Omega"), 937u);
    EXPECT_EQ(code("hearts"), 9829u);
    EXPECT_EQ(code("euro"), 8364u);
    EXPECT_EQ(code("Yuml"), 376u);
}

TEST(MarkupTable, HoldsElementsOfBothStandards)
{
    for (const char *name : {"acronym", "applet", "basefont", "center", "font", "frameset", "isindex", "tt",
                             "article", "section", "video", "canvas", "main", "template"})
        EXPECT_TRUE(MarkupTable::isElement(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(MarkupTable::isElement(u"TABLE"));
    EXPECT_FALSE(MarkupTable::isElement(u"blink"));
    const QStringList table = MarkupTable::attributesOf(u"TABLE");
    for (const char *name : {"border", "cellpadding", "cellspacing", "frame", "rules", "id", "class", "style", "onclick"})
        EXPECT_TRUE(table.contains(QLatin1String(name))) << name;
    EXPECT_EQ(MarkupTable::valuesOf(u"table", u"frame").size(), 9);
    EXPECT_EQ(MarkupTable::valuesOf(u"P", u"ALIGN"), QStringList({"left", "center", "right", "justify"}));
    EXPECT_EQ(MarkupTable::valuesOf(u"bdo", u"dir"), QStringList({"ltr", "rtl", "auto"}));
    EXPECT_TRUE(MarkupTable::valuesOf(u"img", u"src").isEmpty());
}
