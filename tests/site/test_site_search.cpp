// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/SiteReplace.h"
#include "site/SiteSearch.h"

#include "SiteFixture.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <utility>
#include <vector>

namespace {

struct Found {
    int line;
    const char16_t *text;
};

struct FindCase {
    const char *name;
    const char16_t *text;
    bool matchCase;
    bool wholeWord;
    bool regex;
    std::vector<Found> found; // in every page alike
};

void PrintTo(const FindCase &c, std::ostream *os)
{
    *os << c.name;
}

class SiteFind : public SiteFixture, public testing::WithParamInterface<FindCase>
{
};

// Runs a search and keeps the pages as they are handed on.
struct Collected {
    SiteSummary summary;
    QList<SitePage> pages;
    std::vector<std::pair<int, int>> progress;
    bool overlapped = false;
};

Collected collect(const SiteQuery &query, std::atomic_bool &cancelled,
                  const std::function<void(const SitePage &)> &also = {})
{
    Collected c;
    std::atomic_int inside{0};
    c.summary = SiteSearch::run(
        query, cancelled,
        [&](const SitePage &page) {
            c.overlapped |= inside++ != 0;
            c.pages.append(page);
            if (also)
                also(page);
            --inside;
        },
        [&](int done, int total) {
            c.overlapped |= inside++ != 0;
            c.progress.emplace_back(done, total);
            --inside;
        });
    return c;
}

SiteQuery queryFor(const QString &folder, QStringView text, bool matchCase = false, bool wholeWord = false,
                   bool regex = false)
{
    SiteQuery query;
    query.folder = folder;
    query.text = text.toString();
    query.matchCase = matchCase;
    query.wholeWord = wholeWord;
    query.regex = regex;
    return query;
}

} // namespace

// A word typed once is found in every page, whatever set holds it, at the
// line and column of the line as the editor shows it.
TEST_P(SiteFind, FindsTheSameInEverySet)
{
    const FindCase &c = GetParam();
    std::atomic_bool cancelled{false};
    const Collected got = collect(queryFor(folder(), c.text, c.matchCase, c.wholeWord, c.regex), cancelled);
    ASSERT_EQ(got.pages.size(), pages().size());
    for (const Page &expected : pages()) {
        const auto page = std::find_if(got.pages.begin(), got.pages.end(),
                                       [&](const SitePage &p) { return relative(p.path) == expected.path; });
        ASSERT_NE(page, got.pages.end()) << expected.path.toStdString();
        SCOPED_TRACE(expected.path.toStdString());
        EXPECT_EQ(page->setName, expected.setName);
        ASSERT_EQ(page->hits.size(), qsizetype(c.found.size()));
        for (size_t i = 0; i < c.found.size(); ++i) {
            const SiteHit &hit = page->hits[qsizetype(i)];
            EXPECT_EQ(hit.line, c.found[i].line);
            EXPECT_EQ(hit.lineText, expected.lines.value(hit.line));
            EXPECT_EQ(hit.lineText.mid(hit.column, hit.length), QString::fromUtf16(c.found[i].text));
        }
    }
    EXPECT_EQ(got.summary.skippedNotText, 1);
    EXPECT_EQ(got.summary.filesSearched, int(pages().size()));
}

INSTANTIATE_TEST_SUITE_P(
    Options, SiteFind,
    testing::Values(FindCase{"PolishWordCaseBlind", u"źdźbło", false, false, false, {{2, u"Źdźbło"}, {5, u"źdźbło"}}},
                    FindCase{"CityCaseBlind",
                             u"Łódź",
                             false,
                             false,
                             false,
                             {{4, u"Łódź"}, {5, u"łódź"}, {5, u"ŁÓDŹ"}}},
                    FindCase{"MatchCase", u"Łódź", true, false, false, {{4, u"Łódź"}}},
                    FindCase{"WholeWord", u"łód", false, true, false, {{5, u"łód"}}},
                    FindCase{"PartOfAWord",
                             u"łód",
                             false,
                             false,
                             false,
                             {{4, u"Łód"}, {5, u"łód"}, {5, u"ŁÓD"}, {5, u"łód"}}},
                    FindCase{"Expression",
                             u"Ł[oó]d[źz]i?",
                             false,
                             false,
                             true,
                             {{4, u"Łodzi"}, {4, u"Łódź"}, {5, u"łódź"}, {5, u"ŁÓDŹ"}}},
                    FindCase{"ExpressionAnchoredToItsLine", u"^<(/?)body>", false, false, true,
                             {{1, u"<body>"}, {6, u"</body>"}}},
                    FindCase{"ExpressionWholeWord", u"ł[oó]d", false, true, true, {{5, u"łód"}}}),
    NamedBy(CaseName::Name()));

TEST_F(SiteFixture, ListsThePagesSortedOnceEach)
{
    put(QStringLiteral("UPPER.HTM"), "<p>x</p>");
    ASSERT_EQ(::symlink("../..", QFile::encodeName(pathOf(QStringLiteral("sub/deeper/loop"))).constData()), 0);
    ASSERT_EQ(::symlink("iso.htm", QFile::encodeName(pathOf(QStringLiteral("link.htm"))).constData()), 0);
    ASSERT_EQ(::symlink("nowhere.htm", QFile::encodeName(pathOf(QStringLiteral("dangling.htm"))).constData()), 0);
    SiteQuery query;
    query.folder = folder();
    QStringList found;
    for (const QString &path : SiteSearch::pagesUnder(query))
        found.append(relative(path));
    EXPECT_EQ(found, QStringList({"binary.htm", "iso.htm", "sub/bom.html", "sub/deeper/mac.php", "sub/utf.htm",
                                  "UPPER.HTM", "win.html"}));
    query.subfolders = false;
    query.patterns = SiteQuery::patternsFrom(QStringLiteral("*.HTM"));
    found.clear();
    for (const QString &path : SiteSearch::pagesUnder(query))
        found.append(relative(path));
    EXPECT_EQ(found, QStringList({"binary.htm", "iso.htm", "UPPER.HTM"}));
}

TEST_F(SiteFixture, HandsOnThePagesInOrderOneCallAtATime)
{
    std::atomic_bool cancelled{false};
    const Collected got = collect(queryFor(folder(), u"łódź"), cancelled);
    QStringList order;
    for (const SitePage &page : got.pages)
        order.append(relative(page.path));
    EXPECT_EQ(order, QStringList({"iso.htm", "sub/bom.html", "sub/deeper/mac.php", "sub/utf.htm", "win.html"}));
    EXPECT_FALSE(got.overlapped);
    EXPECT_EQ(got.summary.filesWithHits, 5);
    EXPECT_EQ(got.summary.hits, 15);
    EXPECT_EQ(got.summary.skippedNotText, 1);
    EXPECT_EQ(got.summary.failed, 0);
    EXPECT_FALSE(got.summary.cancelled);
    ASSERT_EQ(got.progress.size(), size_t(6));
    EXPECT_EQ(got.progress.back(), std::make_pair(6, 6));
    for (const SitePage &page : got.pages) {
        EXPECT_EQ(page.disk.size, bytesAt(relative(page.path)).size());
        EXPECT_NE(page.disk.hash, 0u);
    }
}

TEST_F(SiteFixture, StopsWhenCancelled)
{
    std::atomic_bool cancelled{true};
    Collected got = collect(queryFor(folder(), u"łódź"), cancelled);
    EXPECT_TRUE(got.summary.cancelled);
    EXPECT_TRUE(got.pages.isEmpty());
    EXPECT_EQ(got.summary.filesSearched, 0);
}

// Raised while the search runs, the flag lets only the files already begun
// finish, and the pages handed on are the first ones in order.
TEST_F(SiteFixture, StopsSoonAfterTheFlagIsRaised)
{
    constexpr int Extra = 300;
    for (int i = 0; i < Extra; ++i)
        put(QStringLiteral("many/p%1.htm").arg(i, 3, 10, QLatin1Char('0')), "<p>\xA3\xF3\x64\xBC</p>");
    const SiteQuery query = queryFor(folder(), u"łódź");
    std::atomic_bool cancelled{false};
    Collected got;
    got.summary = SiteSearch::run(
        query, cancelled, [&](const SitePage &page) { got.pages.append(page); },
        [&](int, int) { cancelled = true; });
    EXPECT_TRUE(got.summary.cancelled);
    EXPECT_LE(got.summary.filesSearched + got.summary.skippedNotText, QThread::idealThreadCount());
    QStringList textPages = SiteSearch::pagesUnder(query);
    textPages.removeOne(pathOf(QStringLiteral("binary.htm")));
    ASSERT_LE(got.pages.size(), textPages.size());
    for (qsizetype i = 0; i < got.pages.size(); ++i)
        EXPECT_EQ(got.pages[i].path, textPages[i]);
}

TEST_F(SiteFixture, SkipsAndNamesAFileTooLarge)
{
    const QString big = pathOf(QStringLiteral("big.htm"));
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(SiteSearch::MaxFileBytes + 1)); // sparse: no disk taken
    file.close();
    std::atomic_bool cancelled{false};
    const Collected got = collect(queryFor(folder(), u"łódź"), cancelled);
    EXPECT_EQ(got.summary.skippedTooLarge, 1);
    EXPECT_EQ(got.summary.failed, 1);
    EXPECT_EQ(got.summary.failedPaths, QStringList{big});
    ASSERT_EQ(got.summary.failedMessages.size(), 1);
    EXPECT_TRUE(got.summary.failedMessages[0].contains(big));
    EXPECT_EQ(got.summary.filesWithHits, 5);
}

TEST_F(SiteFixture, NamesAFolderItCannotRead)
{
    for (const QString &missing : {pathOf(QStringLiteral("nowhere")), pathOf(QStringLiteral("iso.htm"))}) {
        std::atomic_bool cancelled{false};
        const Collected got = collect(queryFor(missing, u"łódź"), cancelled);
        EXPECT_EQ(got.summary.failed, 1);
        EXPECT_EQ(got.summary.failedPaths, QStringList{missing});
        ASSERT_EQ(got.summary.failedMessages.size(), 1);
        EXPECT_TRUE(got.summary.failedMessages[0].startsWith(QStringLiteral("Nie można odczytać folderu ") + missing))
            << got.summary.failedMessages[0].toStdString();
    }
}

TEST_F(SiteFixture, ListsAtMostItsShareOfHitsAndCountsTheRest)
{
    put(QStringLiteral("many.htm"), QByteArray("Łódź ").repeated(SitePage::MaxHits + 5));
    std::atomic_bool cancelled{false};
    SiteQuery query = queryFor(folder(), u"ŁÓDŹ");
    query.patterns = {QStringLiteral("many.htm")};
    const Collected got = collect(query, cancelled);
    ASSERT_EQ(got.pages.size(), 1);
    EXPECT_EQ(got.pages[0].hits.size(), SitePage::MaxHits);
    EXPECT_EQ(got.pages[0].moreHits, 5);
    EXPECT_EQ(got.summary.hits, SitePage::MaxHits + 5);
}

// The hits of a long line share its one text.
TEST_F(SiteFixture, HitsOfALongLineShareItsText)
{
    const QByteArray word = " \xA3\xF3\x64\xBC ";
    put(QStringLiteral("long.htm"), "<p>" + QByteArray(5000, 'a') + word + QByteArray(5000, 'b') + word + "</p>");
    std::atomic_bool cancelled{false};
    SiteQuery query = queryFor(folder(), u"łódź");
    query.patterns = {QStringLiteral("long.htm")};
    const Collected got = collect(query, cancelled);
    ASSERT_EQ(got.pages.size(), 1);
    ASSERT_EQ(got.pages[0].hits.size(), 2);
    const SiteHit &first = got.pages[0].hits[0];
    const SiteHit &second = got.pages[0].hits[1];
    EXPECT_EQ(first.column, 5004);
    EXPECT_EQ(second.column, 10010);
    EXPECT_EQ(second.lineText.mid(second.column, second.length), QStringLiteral("Łódź"));
    EXPECT_EQ(first.lineText.size(), 10019);
    EXPECT_EQ(first.lineText.constData(), second.lineText.constData());
}

// Columns count the characters of the line as the editor holds it: a
// character past U+FFFF takes two.
TEST_F(SiteFixture, CountsColumnsInTheEditorsCharacters)
{
    std::atomic_bool cancelled{false};
    const Collected got = collect(queryFor(folder(), u"gdańsk"), cancelled);
    ASSERT_EQ(got.pages.size(), 1);
    ASSERT_EQ(got.pages[0].hits.size(), 1);
    EXPECT_EQ(got.pages[0].hits[0].line, 3);
    EXPECT_EQ(got.pages[0].hits[0].column, 6);
    EXPECT_EQ(got.pages[0].hits[0].length, 6);
}

TEST_F(SiteFixture, FindsAPageWhoseNameIsNotUtf8)
{
    const QByteArray name = QFile::encodeName(folder()) + "/caf\xE9.htm";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "<p>Łódź</p>", 12), 12);
    ::close(fd);
    std::atomic_bool cancelled{false};
    SiteQuery query = queryFor(folder(), u"łódź");
    query.patterns = {QStringLiteral("caf*")};
    const Collected got = collect(query, cancelled);
    ASSERT_EQ(got.pages.size(), 1);
    EXPECT_EQ(FilePath::toBytes(got.pages[0].path), name);
    EXPECT_EQ(got.pages[0].hits.size(), 1);
}

TEST(SiteSearchBytes, FindsInTextAndRefusesOtherBytes)
{
    SiteQuery query;
    query.text = QStringLiteral("łódź");
    SitePage page;
    EXPECT_TRUE(SiteSearch::searchBytes(QByteArray("<p>\xA3\xF3\x64\xBC</p>"), query, page));
    EXPECT_EQ(page.setName, QStringLiteral("ISO-8859-2"));
    ASSERT_EQ(page.hits.size(), 1);
    EXPECT_EQ(page.hits[0].column, 3);
    EXPECT_FALSE(SiteSearch::searchBytes(QByteArray("\xA3\xF3\x64\xBC\0", 5), query, page));
}

namespace {

struct NeedleCase {
    const char *name;
    const char16_t *needle;
};

void PrintTo(const NeedleCase &c, std::ostream *os)
{
    *os << c.name;
}

class SiteNeedleBytes : public SiteFixture, public testing::WithParamInterface<NeedleCase>
{
};

} // namespace

// A needle with a run of ASCII characters is looked for in the pages' bytes
// first: what it finds is what the search through the whole text finds.
TEST_P(SiteNeedleBytes, FindsWhatTheWholeTextHolds)
{
    put(QStringLiteral("sub/mixed.htm"), "<p>ka m\xB1ka\r\n\rka\n\r\nKA_ka \xB1ka</p> Gda\xF1sk gda\xF1SKa");
    for (const bool matchCase : {false, true}) {
        for (const bool wholeWord : {false, true}) {
            SCOPED_TRACE(testing::Message() << "match case " << matchCase << ", whole word " << wholeWord);
            std::atomic_bool cancelled{false};
            const SiteQuery query = queryFor(folder(), GetParam().needle, matchCase, wholeWord);
            const Collected got = collect(query, cancelled);
            int withHits = 0;
            for (const QString &path : SiteSearch::pagesUnder(query)) {
                const FileResult<SitePage> whole = SiteReplace::preview(path, query);
                ASSERT_TRUE(whole.ok());
                if (whole.value().hits.isEmpty())
                    continue;
                ASSERT_LT(withHits, got.pages.size());
                const SitePage &quick = got.pages[withHits++];
                SCOPED_TRACE(path.toStdString());
                EXPECT_EQ(quick.path, path);
                EXPECT_EQ(quick.setName, whole.value().setName);
                ASSERT_EQ(quick.hits.size(), whole.value().hits.size());
                for (qsizetype i = 0; i < quick.hits.size(); ++i) {
                    EXPECT_EQ(quick.hits[i].line, whole.value().hits[i].line);
                    EXPECT_EQ(quick.hits[i].column, whole.value().hits[i].column);
                    EXPECT_EQ(quick.hits[i].length, whole.value().hits[i].length);
                    EXPECT_EQ(quick.hits[i].lineText, whole.value().hits[i].lineText);
                }
            }
            EXPECT_EQ(withHits, got.pages.size());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Needles, SiteNeedleBytes,
    testing::Values(NeedleCase{"Tag", u"<p>"}, NeedleCase{"EndTag", u"</P>"}, NeedleCase{"Word", u"body"},
                    NeedleCase{"Letter", u"o"}, NeedleCase{"BesidePolishLetters", u"ka"},
                    NeedleCase{"Punctuation", u"."}, NeedleCase{"AfterTheWideCharacter", u" Gda"},
                    NeedleCase{"PolishWordWithAnAsciiRun", u"Gdańsk"}, NeedleCase{"RunAtTheEnd", u"rośnie"},
                    NeedleCase{"RunOfWords", u"Łódź to miasto"}, NeedleCase{"ShortRunsOnly", u"źdźbło"},
                    NeedleCase{"PolishLetterFirst", u"ąka"}),
    NamedBy(CaseName::Name()));

// Every name taken: the picture is skipped as not text, the notes are text.
TEST_F(SiteFixture, SkipsAPictureAmongAllNames)
{
    std::atomic_bool cancelled{false};
    SiteQuery query = queryFor(folder(), u"łódź");
    query.patterns = SiteQuery::patternsFrom(QStringLiteral("*"));
    const Collected got = collect(query, cancelled);
    EXPECT_EQ(got.summary.skippedNotText, 2);
    EXPECT_EQ(got.summary.filesSearched, 7);
    EXPECT_EQ(got.summary.filesWithHits, 7);
    EXPECT_TRUE(std::any_of(got.pages.begin(), got.pages.end(),
                            [&](const SitePage &p) { return relative(p.path) == QStringLiteral("notes.txt"); }));
}

// Within one large page the flag is read as the scan goes, in both ways
// through it.
TEST(SiteSearchCancel, ARaisedFlagStopsTheScanOfALargePage)
{
    const QByteArray bytes = QByteArray("<p>\xA3\xF3\x64\xBC Veltranowo</p>\n").repeated(200000);
    const std::atomic_bool cancelled{true};
    for (const char16_t *needle : {u"łódź", u"Veltranowo", u"V[a-z]+o"}) {
        SiteQuery query;
        query.text = QString::fromUtf16(needle);
        query.regex = needle[1] == u'[';
        SitePage page;
        ASSERT_TRUE(SiteSearch::searchBytes(bytes, query, page, &cancelled));
        EXPECT_LT(page.hits.size() + page.moreHits, 200000) << QString::fromUtf16(needle).toStdString();
        const std::atomic_bool running{false};
        ASSERT_TRUE(SiteSearch::searchBytes(bytes, query, page, &running));
        EXPECT_EQ(page.hits.size() + page.moreHits, 200000) << QString::fromUtf16(needle).toStdString();
    }
}
