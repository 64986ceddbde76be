// SPDX-License-Identifier: GPL-3.0-or-later
#include "storeview/StoreLines.h"

#include "page/PageDocument.h"
#include "store/TextStore.h"
#include "text/TextReplace.h"
#include "text/TextScan.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct SearchCase {
    const char *name;
    QString text;
    QString needle;
    bool matchCase;
    bool wholeWord;
    bool regex;
    QString replacement;
};

void PrintTo(const SearchCase &c, std::ostream *out)
{
    *out << c.name;
}

QStringList linesOf(const TextStore &store)
{
    QStringList lines;
    for (qsizetype i = 0; i < store.lineCount(); ++i)
        lines.append(store.lineText(i).toString());
    return lines;
}

QStringList linesOf(const PageDocument &page)
{
    QStringList lines;
    for (int i = 0; i < page.lineCount(); ++i)
        lines.append(page.lineText(i));
    return lines;
}

// The same text in a store and in a page.
class StoreSearch : public testing::TestWithParam<SearchCase>
{
protected:
    void SetUp() override
    {
        store.setText(GetParam().text);
        page.store().setPlainText(GetParam().text);
        query = TextScan::Query::make(GetParam().needle, GetParam().matchCase, GetParam().wholeWord,
                                      GetParam().regex);
    }

    TextStore store;
    PageDocument page;
    TextScan::Query query;
};

const QString Page = QStringLiteral("<html>\n<body>\n<P>Zażółć gęślą jaźń</p>\n\n<p>jaźń, JAŹŃ; jaźńx</p>\n"
                                    "<img src=\"a.png\"><img src=\"b.png\">\n</body>\n</html>");

} // namespace

TEST_P(StoreSearch, FindsWhatThePageFindsFromEveryPosition)
{
    const StoreLines lines(store);
    ASSERT_EQ(lines.positionCount(), page.positionCount());
    for (int at = 0; at < page.positionCount(); ++at) {
        const TextScan::Hit onPage = TextScan::findNext(page, query, at);
        const TextScan::Hit inStore = TextScan::findNext(lines, query, at);
        ASSERT_EQ(inStore.position, onPage.position) << "forward from " << at;
        ASSERT_EQ(inStore.length, onPage.length) << "forward from " << at;
        const TextScan::Hit backOnPage = TextScan::findPrevious(page, query, at);
        const TextScan::Hit backInStore = TextScan::findPrevious(lines, query, at);
        ASSERT_EQ(backInStore.position, backOnPage.position) << "back from " << at;
        ASSERT_EQ(backInStore.length, backOnPage.length) << "back from " << at;
    }
}

TEST_P(StoreSearch, ReplacesAllAsThePageDoes)
{
    const QString &replacement = GetParam().replacement;
    TextReplace::Result onPage;
    {
        PageDocument::EditGroup group(page);
        onPage = TextReplace::replaceAll(page, query, replacement,
                                         [&](int at, int length, const QString &text) { group.replace(at, length, text); });
    }
    TextReplace::Result inStore;
    {
        TextStore::EditGroup group(store);
        inStore = TextReplace::replaceAll(StoreLines(store), query, replacement,
                                          [&](int at, int length, const QString &text) { store.replace(at, length, text); });
    }
    EXPECT_EQ(inStore.count, onPage.count);
    EXPECT_EQ(inStore.end, onPage.end);
    EXPECT_EQ(linesOf(store), linesOf(page));
    if (inStore.count > 0) {
        ASSERT_TRUE(store.undo()) << "one step";
        EXPECT_EQ(store.text(), GetParam().text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreSearch,
    testing::Values(SearchCase{"a word in any case", Page, "jaźń", false, false, false, "ty"},
                    SearchCase{"a word matching its case", Page, "JAŹŃ", true, false, false, "on"},
                    SearchCase{"a whole word only", Page, "jaźń", false, true, false, "x"},
                    SearchCase{"a tag in capitals", Page, "<p>", false, false, false, "<p class=\"a\">"},
                    SearchCase{"a replacement holding the needle", Page, "p", false, false, false, "pp"},
                    SearchCase{"an expression with a group", Page, "src=\"(\\w+)\\.png\"", false, false, true,
                               "src=\"\\1.webp\""},
                    SearchCase{"an empty line's neighbours", Page, "^$", false, false, true, "-"},
                    SearchCase{"nothing to find", Page, "<table>", false, false, false, "x"},
                    SearchCase{"one character text", "a", "a", false, false, false, "bb"},
                    SearchCase{"an empty text", "", "a", false, false, false, "b"}),
    NamedBy(CaseName::Field<&SearchCase::name, CaseName::Words>()));

TEST(StoreLines, WalksTheLinesBothWays)
{
    TextStore store;
    store.setText(u"ab\n\ncde");
    const StoreLines lines(store);
    EXPECT_EQ(lines.positionCount(), 8);
    StoreLines::Line line = lines.lineAt(4);
    ASSERT_TRUE(line.isValid());
    EXPECT_EQ(line.number(), 2);
    EXPECT_EQ(line.position(), 4);
    EXPECT_EQ(line.text(), QStringLiteral("cde"));
    EXPECT_EQ(line.previous().position(), 3);
    EXPECT_EQ(line.previous().text(), QString());
    EXPECT_FALSE(line.next().isValid());
    EXPECT_FALSE(lines.lineAt(8).isValid());
    EXPECT_FALSE(lines.lineAt(-1).isValid());
    EXPECT_FALSE(lines.lineAt(0).previous().isValid());
}
