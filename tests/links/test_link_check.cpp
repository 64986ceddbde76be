// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/LinkAddress.h"
#include "links/LinkChecker.h"
#include "links/LinkReader.h"
#include "links/LinkReason.h"
#include "links/ReadBudget.h"
#include "links/SiteCheck.h"
#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Problem = LinkFinding::Problem;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A small site: pages with anchors, a picture whose name has capitals, a
// name with a space, a subfolder, an applet's class, an ISO-8859-2 page
// with a Polish anchor.
class FixtureSite
{
public:
    FixtureSite()
    {
        const QString r = m_dir.path();
        // The page the cases check, as its file was before the editor changed it.
        writeFile(r + "/index.html", "<p>stara wersja</p>");
        writeFile(r + "/a.html", "<html><body><a name=\"dol\"></a>\r\n<p id=\"gora\">x</p></body></html>\r\n");
        writeFile(r + "/Obraz.GIF", "GIF89a");
        writeFile(r + "/moj plik.html", "<p>x</p>");
        writeFile(r + "/sub/b.html", "<p id=\"b\">b</p>");
        writeFile(r + "/sub/page.html", "<p>page</p>");
        writeFile(r + "/img/tlo.png", "png");
        writeFile(r + "/klasy/A.class", "class");
        // "źródło" in ISO-8859-2: 0xBC 'r' 0xF3 'd' 0xB3 'o'.
        writeFile(r + "/latin2.html",
                  "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">"
                  "</head><body><a name=\"\xBCr\xF3\x64\xB3o\">\xBCr\xF3\x64\xB3o</a></body></html>");
    }
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

struct Case {
    const char *name;
    // The page's text; it stands at page below the site's root.
    const char *text;
    std::optional<Problem> problem; // the one finding, or none
    int links = 1;
    const char *detail = "";
    const char *page = "index.html";
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class Links : public testing::TestWithParam<Case>
{
protected:
    static FixtureSite *site;
    static void SetUpTestSuite() { site = new FixtureSite; }
    static void TearDownTestSuite()
    {
        delete site;
        site = nullptr;
    }
};
FixtureSite *Links::site = nullptr;

TEST_P(Links, AreCheckedAsABrowserFindsThem)
{
    const Case &c = GetParam();
    LinkChecker checker(site->root());
    const LinkReport report
        = checker.check(site->root() + u'/' + QString::fromUtf8(c.page), LinkReader::read(QString::fromUtf8(c.text)));
    EXPECT_EQ(report.links, c.links);
    if (!c.problem) {
        EXPECT_TRUE(report.findings.empty()) << LinkReason::text(report.findings.front()).toStdString();
        return;
    }
    ASSERT_EQ(report.findings.size(), 1u);
    const LinkFinding &f = report.findings.front();
    EXPECT_EQ(int(f.problem), int(*c.problem)) << LinkReason::text(f).toStdString();
    if (*c.detail) {
        EXPECT_EQ(f.detail, QString::fromUtf8(c.detail));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Site, Links,
    testing::Values(
        Case{"FileThere", "<a href=\"a.html\">a</a>", std::nullopt},
        Case{"FileMissing", "<a href=\"brak.html\">a</a>", Problem::Missing},
        Case{"UnquotedAndCapitalNames", "<A HREF=brak.html>a</A>", Problem::Missing},
        Case{"FileInOtherCase", "<img src=\"obraz.gif\">", Problem::OtherCase, 1, "Obraz.GIF"},
        Case{"FolderInOtherCase", "<img src=\"IMG/tlo.png\">", Problem::OtherCase, 1, "img/tlo.png"},
        Case{"AnchorMissing", "<a href=\"a.html#brak\">a</a>", Problem::MissingAnchor, 1, "brak"},
        Case{"AnchorByName", "<a href=\"a.html#dol\">a</a>", std::nullopt},
        Case{"AnchorById", "<a href=\"a.html#gora\">a</a>", std::nullopt},
        Case{"AnchorWithQuery", "<a href=\"a.html?x=1#dol\">a</a>", std::nullopt},
        Case{"OwnAnchorMissing", "<a href=\"#nic\">a</a>", Problem::MissingAnchor, 1, "nic"},
        Case{"OwnAnchorThere", "<a href=\"#tu\">a</a><a name=\"tu\"></a>", std::nullopt},
        Case{"OwnPageByNameHasTheTextsAnchors", "<a href=\"index.html#nowa\">a</a><a id=\"nowa\"></a>", std::nullopt},
        Case{"TopAndEmptyFragment", "<a href=\"#top\">a</a><a href=\"#\">b</a>", std::nullopt, 2},
        Case{"ThroughBase", "<base href=\"sub/\"><a href=\"b.html#b\">b</a>", std::nullopt},
        Case{"BaseMovesTheFolder", "<base href=\"sub/index.html\"><a href=\"a.html\">a</a>", Problem::Missing},
        Case{"RemoteBase", "<base href=\"http://example.pl/\"><a href=\"a.html\">a</a>", Problem::RemoteBase},
        Case{"EncodedSpace", "<a href=\"moj%20plik.html\">a</a>", std::nullopt},
        Case{"RawSpace", "<a href=\"moj plik.html\">a</a>", std::nullopt},
        Case{"UpOneFolder", "<a href=\"../a.html#dol\">a</a>", std::nullopt, 1, "", "sub/page.html"},
        Case{"DotsInside", "<a href=\"./sub/../sub/./b.html\">a</a>", std::nullopt},
        Case{"UpToAMissingFile", "<a href=\"../b.html\">a</a>", Problem::Missing, 1, "", "sub/page.html"},
        Case{"FromSiteRoot", "<a href=\"/a.html\">a</a>", std::nullopt, 1, "", "sub/page.html"},
        Case{"FolderLink", "<a href=\"sub/\">s</a><a href=\"sub\">s</a>", std::nullopt, 2},
        Case{"FileScheme", "<a href=\"file:///C:/strona/a.html\">a</a>", Problem::AbsolutePath},
        Case{"DrivePath", "<img src=\"C:\\strona\\obraz.gif\">", Problem::AbsolutePath},
        Case{"ServerPath", "<img src=\"\\\\serwer\\obraz.gif\">", Problem::AbsolutePath},
        Case{"Http", "<a href=\"http://example.pl/brak.html\">a</a>", Problem::Remote},
        Case{"Mailto", "<a href=\"mailto:jan@example.pl\">a</a>", Problem::Remote},
        Case{"JavascriptIgnored", "<a href=\"javascript:void(0)\">a</a>", std::nullopt, 0},
        Case{"StyleBlockUrl", "<style>\nbody { background: url(\"img/brak.png\") }\n</style>", Problem::Missing},
        Case{"StyleBlockUrlThere", "<style>body { background: url( img/tlo.png ) }</style>", std::nullopt},
        Case{"StyleBlockImport", "<style>@import \"brak.css\";</style>", Problem::Missing},
        Case{"StyleBlockImportUrl", "<style>@import url(brak.css); p { color: red }</style>", Problem::Missing},
        Case{"StyleAttribute", "<p style=\"color: red; background: url('brak.png')\">x</p>", Problem::Missing},
        Case{"Background", "<body background=\"img/brak.png\">", Problem::Missing},
        Case{"FormAction", "<form action=\"brak.php\">", Problem::Missing},
        Case{"ObjectData", "<object data=\"brak.swf\"></object>", Problem::Missing},
        Case{"AppletCodeInCodebase", "<applet code=\"A.class\" codebase=\"klasy/\"></applet>", std::nullopt, 2},
        Case{"UsemapFindsMap", "<img src=\"img/tlo.png\" usemap=\"#m\"><map name=\"m\"></map>", std::nullopt, 2},
        Case{"AmpersandEntity", "<a href=\"a.html?x=1&amp;y=2#dol\">a</a>", std::nullopt},
        Case{"NumericEntity", "<a href=\"moj&#32;plik.html\">a</a>", std::nullopt},
        Case{"UnknownEntityStays", "<a href=\"moj&plik;&#32;x.html\">a</a>", Problem::Missing},
        Case{"EntityInName", "<a href=\"brak&#46;html\">a</a>", Problem::Missing},
        Case{"CommentIgnored", "<!-- <a href=\"brak.html\">a</a>\n<img src=\"brak.gif\"> -->", std::nullopt, 0},
        Case{"ScriptIgnored", "<script>document.write('<a href=\"brak.html\">');</script>", std::nullopt, 0},
        Case{"ScriptSourceChecked", "<script src=\"brak.js\"></script>", Problem::Missing},
        Case{"Latin2AnchorThere", "<a href=\"latin2.html#źródło\">z</a>", std::nullopt},
        Case{"Latin2AnchorEncoded", "<a href=\"latin2.html#%C5%BAr%C3%B3d%C5%82o\">z</a>", std::nullopt},
        Case{"Latin2AnchorMissing", "<a href=\"latin2.html#zrodlo\">z</a>", Problem::MissingAnchor, 1, "zrodlo"}),
    NamedBy(CaseName::Name()));

TEST(LinkPlaces, AreTheValuesFirstCharacterOnItsLine)
{
    const LinkReader::Page page = LinkReader::read(
        u"<p>\r\n  <a class=x\r\n   href='brak.html'>a</a> <img\r\nsrc=\"x.gif\"\r\n"
        u"style=\"a: url(b.png);\r\n  b: url(c.png)\">");
    ASSERT_EQ(page.links.size(), 4u);
    const auto place = [&](int i) { return std::pair(page.links[i].line, page.links[i].column); };
    EXPECT_EQ(page.links[0].address, u"brak.html");
    EXPECT_EQ(place(0), std::pair(2, 9));
    EXPECT_EQ(page.links[0].length, 9);
    EXPECT_EQ(place(1), std::pair(3, 5));
    EXPECT_EQ(page.links[2].address, u"b.png");
    EXPECT_EQ(place(2), std::pair(4, 14));
    EXPECT_EQ(page.links[3].address, u"c.png");
    EXPECT_EQ(place(3), std::pair(5, 9));
}

TEST(LinkPlaces, AValueOverTwoLinesIsOneAddress)
{
    const LinkReader::Page page = LinkReader::read(u"<a href=\"sub/\n\nb.html\">b</a>");
    ASSERT_EQ(page.links.size(), 1u);
    EXPECT_EQ(page.links[0].address, u"sub/b.html");
    EXPECT_EQ(page.links[0].line, 0);
}

TEST(LinkAddresses, DotsStopAtTheRootAndBytesThatAreNotUtf8StayBytes)
{
    EXPECT_EQ(LinkAddress::resolve(u"/a/b"_qs, u"../../../../x.html"_qs, u"/a"_qs), u"/x.html");
    EXPECT_EQ(LinkAddress::resolve(u"/a/b"_qs, u"/c/./d/../e"_qs, u"/a"_qs), u"/a/c/e");
    EXPECT_EQ(LinkAddress::percentDecoded(u"%C5%BC%20%zz%4"_qs), u"ż %zz%4");
    // Latin-2 "ż" alone is no UTF-8: the byte stays as itself.
    EXPECT_EQ(LinkAddress::percentDecoded(u"%BF.html"_qs), QString(QChar(0xDCBF)) + u".html"_qs);
}

struct OddPage {
    const char *name;
    QString text;
    size_t links;
};

void PrintTo(const OddPage &c, std::ostream *os)
{
    *os << c.name;
}

class OddPages : public testing::TestWithParam<OddPage>
{
};

// Pages no editor writes still read to their end, each address once.
TEST_P(OddPages, ReadToTheirEnd)
{
    const LinkReader::Page page = LinkReader::read(GetParam().text);
    EXPECT_EQ(page.links.size(), GetParam().links);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, OddPages,
    testing::Values(OddPage{"AmpersandsInAValue", u"<a href=\""_qs + QString(200000, u'&') + u"\">"_qs, 1},
                    OddPage{"ManyUrlsInAStyle", u"<style>"_qs + QString(u"url(a) "_qs).repeated(50000), 50000},
                    OddPage{"ImportsWithoutAddress", u"<style>"_qs + QString(u"@import "_qs).repeated(50000), 0},
                    OddPage{"UnclosedQuote", u"<a href=\"x\n"_qs + QString(u"\n"_qs).repeated(100000), 1},
                    OddPage{"OpeningBrackets", QString(200000, u'<') + u"<a href=x>"_qs, 1},
                    OddPage{"StrayNul", u"<a href=\"a\0b\">\0<img src=c>"_qs, 2},
                    OddPage{"NoLinksAtAll", QString(), 0}),
    NamedBy(CaseName::Name()));

struct OddAddress {
    const char *name;
    QString address;
    Problem problem;
};

void PrintTo(const OddAddress &c, std::ostream *os)
{
    *os << c.name;
}

class OddAddresses : public testing::TestWithParam<OddAddress>
{
protected:
    FixtureSite site;
};

// Addresses no author writes end in one finding, without a crash, and in
// a message short enough to show.
TEST_P(OddAddresses, EndInOneFinding)
{
    LinkChecker checker(site.root());
    const QString text = u"<a href=\""_qs + GetParam().address + u"\">x</a>"_qs;
    const LinkReport report = checker.check(site.root() + u"/index.html"_qs, LinkReader::read(text));
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_EQ(int(report.findings.front().problem), int(GetParam().problem));
    // A row of the panel lays its text out on every paint.
    EXPECT_LT(LinkReason::text(report.findings.front()).size(), 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Site, OddAddresses,
    testing::Values(OddAddress{"HalfAMillionFolders", QString(u"a/"_qs).repeated(500000) + u"x.html"_qs,
                               Problem::Missing},
                    OddAddress{"EncodedNul", u"a%00.html"_qs, Problem::Missing},
                    OddAddress{"EncodedSlash", u"sub%2Fbrak.html"_qs, Problem::Missing},
                    OddAddress{"FragmentOfAMebibyte", u"a.html#"_qs + QString(1 << 20, u'x'), Problem::MissingAnchor}),
    NamedBy(CaseName::Name()));

TEST(LinkEntities, AreThoseABrowserDecodesInAValue)
{
    EXPECT_EQ(LinkReader::decodeEntities(u"a&amp;b&lt;&#x41;&#65;&bogus;&;&#0;&"), u"a&b<AA&bogus;&;&#0;&");
}

TEST(LinkReasons, NameTheAddressAndTheCount)
{
    LinkFinding f{Problem::OtherCase, 0, 0, 9, u"obraz.gif"_qs, u"Obraz.GIF"_qs, {}};
    EXPECT_TRUE(LinkReason::text(f).contains(u"Obraz.GIF")) << LinkReason::text(f).toStdString();
    LinkReport report;
    report.links = 5;
    report.findings = {f, LinkFinding{Problem::Remote, 0, 0, 1, u"http://x"_qs, {}, {}}};
    EXPECT_EQ(LinkReason::count({report, report}), u"Odnośniki: 10, błędne: 2");
}

TEST(SiteRun, ChecksEveryPageUnderTheFolderInNameOrder)
{
    FixtureSite site;
    writeFile(site.root() + "/sub/c.htm", "<a href=\"../brak.html\">x</a>\n<a href=\"B.html\">b</a>");
    writeFile(site.root() + "/index.html", "<a href=\"sub/c.htm\">c</a><a href=\"latin2.html#źródło\">z</a>");
    const QStringList pages = SiteCheck::pages(site.root());
    ASSERT_EQ(pages.size(), 7);
    std::atomic<bool> cancel{false};
    const std::vector<LinkReport> reports = SiteCheck::run(site.root(), pages, cancel, 3);
    ASSERT_EQ(reports.size(), 7u);
    EXPECT_EQ(reports[1].page, site.root() + "/index.html");
    EXPECT_EQ(reports[1].links, 2);
    EXPECT_TRUE(reports[1].findings.empty());
    const LinkReport &c = reports[5];
    ASSERT_EQ(c.page, site.root() + "/sub/c.htm");
    ASSERT_EQ(c.findings.size(), 2u);
    EXPECT_EQ(int(c.findings[0].problem), int(Problem::Missing));
    EXPECT_EQ(c.findings[1].line, 1);
    EXPECT_EQ(int(c.findings[1].problem), int(Problem::OtherCase));
    EXPECT_EQ(LinkReason::count(reports), u"Odnośniki: 4, błędne: 2");
}

// Entries no page is made of: a named pipe (a read would wait for a
// writer forever), links to a device, to nothing and in a loop, links to
// pages and folders among them.
TEST(SiteRun, OddEntriesAreNeitherReadNorFollowed)
{
    FixtureSite site;
    const QByteArray root = QFile::encodeName(site.root());
    ASSERT_EQ(::mkfifo(root + "/pipe.html", 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", root + "/zero.html"), 0);
    ASSERT_EQ(::symlink(root + "/brak.html", root + "/dangling.html"), 0);
    ASSERT_EQ(::symlink(root + "/loop.html", root + "/loop.html"), 0);
    ASSERT_EQ(::symlink(root, root + "/sub/up"), 0);
    writeFile(site.root() + "/index.html",
              "<a href=\"pipe.html#x\">p</a><a href=\"zero.html#x\">z</a><a href=\"loop.html#x\">l</a>"
              "<a href=\"sub/up/a.html#dol\">a</a>");
    const QStringList pages = SiteCheck::pages(site.root());
    EXPECT_FALSE(pages.contains(site.root() + "/pipe.html"));
    std::atomic<bool> cancel{false};
    const std::vector<LinkReport> reports = SiteCheck::run(site.root(), pages, cancel, 3);
    for (const LinkReport &r : reports) {
        if (r.page == site.root() + "/index.html") {
            // Anchors of a page that cannot be read are not known.
            EXPECT_EQ(r.links, 4);
            EXPECT_TRUE(r.findings.empty());
        } else if (r.page == site.root() + "/zero.html") {
            ASSERT_EQ(r.findings.size(), 1u);
            EXPECT_EQ(int(r.findings.front().problem), int(Problem::Unreadable));
        }
    }
}

// Pages of about 256 KiB, each with an anchor and a link to the next one's.
class BigSite
{
public:
    static constexpr int Pages = 8;
    static constexpr qint64 PageBytes = 256 * 1024;

    BigSite()
    {
        const QByteArray filler = QByteArray("<p>tekst strony</p>\n").repeated(int(PageBytes / 20));
        for (int i = 0; i < Pages; ++i) {
            const QByteArray next = QByteArray::number((i + 1) % Pages);
            writeFile(pathOf(i), "<a id=\"kotwica\"></a><a href=\"p" + next + ".html#kotwica\">dalej</a>\n" + filler);
        }
    }
    QString root() const { return m_dir.path(); }
    QString pathOf(int i) const { return m_dir.path() + "/p" + QString::number(i) + ".html"; }
    qint64 sizeOf(int i) const { return QFileInfo(pathOf(i)).size(); }

private:
    QTemporaryDir m_dir;
};

struct BudgetCase {
    const char *name;
    qint64 pagesInBudget; // 0: a budget smaller than one page
};

void PrintTo(const BudgetCase &c, std::ostream *os)
{
    *os << c.name;
}

class SiteRunBudget : public testing::TestWithParam<BudgetCase>
{
};

// Eight threads, each reading its page and a target's: what they hold at
// once never goes above the budget, and every link is still checked.
TEST_P(SiteRunBudget, HoldsNoMoreThanTheBudget)
{
    const BigSite site;
    const qint64 onePage = ReadBudget::CostPerByte * site.sizeOf(0);
    const qint64 bytes = GetParam().pagesInBudget > 0 ? GetParam().pagesInBudget * onePage + 100 : 1000;
    ReadBudget budget(bytes);
    std::atomic<bool> cancel{false};
    const std::vector<LinkReport> reports =
        SiteCheck::run(site.root(), SiteCheck::pages(site.root()), cancel, 8, &budget);
    ASSERT_EQ(reports.size(), size_t(BigSite::Pages));
    EXPECT_EQ(LinkReason::count(reports), u"Odnośniki: 8, błędne: 0");
    EXPECT_LE(budget.peak(), bytes);
    EXPECT_GE(budget.peak(), std::min(onePage, bytes));
}

INSTANTIATE_TEST_SUITE_P(Budgets, SiteRunBudget,
                         testing::Values(BudgetCase{"TwoPagesAtOnce", 2}, BudgetCase{"SmallerThanAPage", 0}),
                         PrintedName());

// A target page's read is counted in the budget, and only its anchors stay.
TEST(AnchorCacheBudget, CountsTheTargetsReadAndKeepsItsAnchors)
{
    const BigSite site;
    ReadBudget budget;
    AnchorCache cache(&budget);
    const AnchorCache::Anchors anchors = cache.of(site.pathOf(3));
    ASSERT_TRUE(anchors);
    EXPECT_EQ(*anchors, QSet<QString>{u"kotwica"_qs});
    EXPECT_EQ(budget.peak(), budget.costOf(site.sizeOf(3)));
}

TEST(SiteRun, StopsWhenCancelled)
{
    FixtureSite site;
    std::atomic<bool> cancel{true};
    EXPECT_TRUE(SiteCheck::run(site.root(), SiteCheck::pages(site.root()), cancel).empty());
}

} // namespace
