// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/SiteReplace.h"

#include "SiteFixture.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include "text/CharsetGuess.h"

#include <QRegularExpression>

#include <unistd.h>

#include <map>

namespace {

struct ReplaceCase {
    const char *name;
    const char16_t *text;
    const char16_t *replacement;
    bool matchCase;
    bool wholeWord;
    bool regex;
    // The same replace as Qt's own expressions do it, line by line.
    const char16_t *qtPattern;
    const char16_t *qtReplacement;
};

void PrintTo(const ReplaceCase &c, std::ostream *os)
{
    *os << c.name;
}

// Qt's expressions match no text that holds a lone surrogate: the stray
// byte marks of a UTF-8 page stand in for private characters meanwhile.
QString strayMarksHidden(QString line, bool hide)
{
    for (QChar &c : line) {
        if (hide && CodePage::strayByte(c) >= 0)
            c = QChar(char16_t(0xF700 + CodePage::strayByte(c)));
        else if (!hide && c.unicode() >= 0xF780 && c.unicode() <= 0xF7FF)
            c = CodePage::strayByteMark(uchar(c.unicode() - 0xF700));
    }
    return line;
}

SiteQuery queryOf(const QString &folder, const char16_t *text, const char16_t *replacement, bool matchCase = false,
                  bool wholeWord = false, bool regex = false)
{
    SiteQuery query;
    query.folder = folder;
    query.text = QString::fromUtf16(text);
    query.replacement = QString::fromUtf16(replacement);
    query.matchCase = matchCase;
    query.wholeWord = wholeWord;
    query.regex = regex;
    return query;
}

SiteQuery queryOf(const QString &folder, const ReplaceCase &c)
{
    return queryOf(folder, c.text, c.replacement, c.matchCase, c.wholeWord, c.regex);
}

// The page's lines after Qt's replace, and how many matches it replaced.
QStringList replacedLines(const QStringList &lines, const ReplaceCase &c, int &count)
{
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (!c.matchCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    const QRegularExpression pattern(QString::fromUtf16(c.qtPattern), options);
    QStringList out;
    count = 0;
    for (const QString &original : lines) {
        QString line = strayMarksHidden(original, true);
        for (auto it = pattern.globalMatch(line); it.hasNext(); it.next())
            ++count;
        out.append(strayMarksHidden(line.replace(pattern, QString::fromUtf16(c.qtReplacement)), false));
    }
    return out;
}

class SiteReplaceAll : public SiteFixture, public testing::WithParamInterface<ReplaceCase>
{
};

} // namespace

// Only the matches' bytes change, the replacement in the page's own set;
// every other byte, line breaks included, stays as it was.
TEST_P(SiteReplaceAll, ChangesOnlyTheMatchesBytes)
{
    const ReplaceCase &c = GetParam();
    int total = 0;
    for (const Page &page : pages()) {
        SCOPED_TRACE(page.path.toStdString());
        int expectedCount = 0;
        const QByteArray expected = bytesOf(page, replacedLines(page.lines, c, expectedCount));
        const QByteArray before = bytesAt(page.path);
        int count = -1;
        const QByteArray after
            = SiteReplace::rewritten(before, CharsetGuess::forDocument(before).page, queryOf(folder(), c), &count);
        EXPECT_EQ(after, expected);
        EXPECT_EQ(count, expectedCount);
        total += count;
    }
    EXPECT_GT(total, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Options, SiteReplaceAll,
    testing::Values(ReplaceCase{"PolishWordInEverySet", u"łódź", u"Gdańsk", false, false, false, u"łódź", u"Gdańsk"},
                    ReplaceCase{"MatchCaseLeavesTheOthers", u"Łódź", u"Kraków", true, false, false, u"Łódź",
                                u"Kraków"},
                    ReplaceCase{"WholeWordOnly", u"łód", u"łódka", false, true, false, u"\\błód\\b", u"łódka"},
                    ReplaceCase{"ExpressionGroups", u"(\\w+) trawy (\\w+)", u"\\2 trawy \\1", false, false, true,
                                u"(\\w+) trawy (\\w+)", u"\\2 trawy \\1"},
                    ReplaceCase{"CharactersTheSetLacks", u"trawy", u"€—trawy", false, false, false, u"trawy",
                                u"€—trawy"},
                    ReplaceCase{"ShorterAndLonger", u"o", u"", false, false, false, u"o", u""},
                    ReplaceCase{"AcrossTheWideCharacter", u"gdańsk", u"Toruń", false, false, false, u"gdańsk",
                                u"Toruń"},
                    ReplaceCase{"ExpressionOverAStrayByte", u"Gdańsk (.) (k\\w+)", u"\\2 [\\1]", false, false, true,
                                u"Gdańsk (.) (k\\w+)", u"\\2 [\\1]"}),
    NamedBy(CaseName::Name()));

TEST_F(SiteFixture, WritesALackingCharacterAsItsReference)
{
    const SiteQuery query = queryOf(folder(), u"trawy", u"€—");
    const auto replaced = [&](const char *relative) {
        const QByteArray bytes = bytesAt(QString::fromUtf8(relative));
        return SiteReplace::rewritten(bytes, CharsetGuess::forDocument(bytes).page, query);
    };
    EXPECT_TRUE(replaced("iso.htm").contains("o &#8364;&#8212; ro\xB6nie"));
    EXPECT_TRUE(replaced("win.html").contains("o \x80\x97 ro\x9Cnie"));
    EXPECT_TRUE(replaced("sub/utf.htm").contains("o \xE2\x82\xAC\xE2\x80\x94 ro\xC5\x9Bnie"));
}

TEST_F(SiteFixture, PreviewShowsEachChangedLine)
{
    QList<SiteReplace::Change> changes;
    const FileResult<SitePage> page
        = SiteReplace::preview(pathOf(QStringLiteral("iso.htm")), queryOf(folder(), u"łódź", u"Köln€"), &changes);
    ASSERT_TRUE(page.ok());
    EXPECT_EQ(page.value().hits.size(), 3);
    EXPECT_EQ(page.value().setName, QStringLiteral("ISO-8859-2"));
    EXPECT_EQ(page.value().disk.size, bytesAt(QStringLiteral("iso.htm")).size());
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0].line, 4);
    EXPECT_EQ(changes[0].before, QStringLiteral("<p>Jadę do Łodzi; Łódź to miasto.</p>"));
    EXPECT_EQ(changes[0].after, QStringLiteral("<p>Jadę do Łodzi; Köln&#8364; to miasto.</p>"));
    EXPECT_EQ(changes[1].line, 5);
    EXPECT_EQ(changes[1].after, QStringLiteral("<p>Köln&#8364; i Köln&#8364;, źdźbło; łód.</p>"));
}

TEST_F(SiteFixture, PreviewListsAtMostAPagesShareOfLines)
{
    put(QStringLiteral("many.htm"), QByteArray("a a\n").repeated(SitePage::MaxHits + 3));
    QList<SiteReplace::Change> changes;
    const FileResult<SitePage> page
        = SiteReplace::preview(pathOf(QStringLiteral("many.htm")), queryOf(folder(), u"a", u"b"), &changes);
    ASSERT_TRUE(page.ok());
    EXPECT_EQ(page.value().hits.size() + page.value().moreHits, 2 * (SitePage::MaxHits + 3));
    ASSERT_EQ(changes.size(), SitePage::MaxHits);
    EXPECT_EQ(changes.last().line, SitePage::MaxHits - 1);
    EXPECT_EQ(changes.last().after, QStringLiteral("b b"));
}

TEST_F(SiteFixture, PreviewOfAFileThatIsNotTextHasNoHits)
{
    const FileResult<SitePage> page
        = SiteReplace::preview(pathOf(QStringLiteral("binary.htm")), queryOf(folder(), u"łódź", u"x"));
    ASSERT_TRUE(page.ok());
    EXPECT_TRUE(page.value().hits.isEmpty());
    EXPECT_FALSE(SiteReplace::preview(pathOf(QStringLiteral("gone.htm")), queryOf(folder(), u"x", u"y")).ok());
}

class SiteWriteBack : public SiteFixture
{
protected:
    void SetUp() override
    {
        SiteFixture::SetUp();
        ASSERT_TRUE(m_undo.isValid());
    }
    QString undoFolder() const { return m_undo.filePath(QStringLiteral("zamiana-1")); }

    SiteReplace::Outcome previewAndWrite(const QString &relative, const SiteQuery &query)
    {
        const FileResult<SitePage> page = SiteReplace::preview(pathOf(relative), query);
        EXPECT_TRUE(page.ok());
        return SiteReplace::write(page.value(), query, undoFolder());
    }

private:
    QTemporaryDir m_undo;
};

TEST_F(SiteWriteBack, WritesEveryPageAndUndoGivesBackItsBytes)
{
    const SiteQuery query = queryOf(folder(), u"łódź", u"Gdańsk");
    std::map<QString, QByteArray> before;
    for (const Page &page : pages()) {
        before[page.path] = bytesAt(page.path);
        const SiteReplace::Outcome written = previewAndWrite(page.path, query);
        EXPECT_EQ(written.kind, SiteReplace::Outcome::Kind::Written) << written.reason.toStdString();
        EXPECT_EQ(written.count, 3);
        QStringList lines = page.lines;
        for (QString &line : lines)
            line.replace(QStringLiteral("łódź"), QStringLiteral("Gdańsk"), Qt::CaseInsensitive);
        EXPECT_EQ(bytesAt(page.path), bytesOf(page, lines));
    }
    const QList<SiteReplace::Outcome> undone = SiteReplace::undo(undoFolder());
    ASSERT_EQ(undone.size(), pages().size());
    for (const SiteReplace::Outcome &outcome : undone)
        EXPECT_EQ(outcome.kind, SiteReplace::Outcome::Kind::Written) << outcome.reason.toStdString();
    for (const auto &[path, bytes] : before)
        EXPECT_EQ(bytesAt(path), bytes) << path.toStdString();
}

// Stopped after two pages: those are new, the rest old byte for byte and
// named, and undo puts back just the two.
TEST_F(SiteWriteBack, ACancelBetweenPagesLeavesTheRestAsTheyWere)
{
    const SiteQuery query = queryOf(folder(), u"łódź", u"Gdańsk");
    QList<SitePage> previewed;
    std::map<QString, QByteArray> before;
    for (const Page &page : pages()) {
        const FileResult<SitePage> one = SiteReplace::preview(pathOf(page.path), query);
        ASSERT_TRUE(one.ok());
        previewed.append(one.value());
        before[page.path] = bytesAt(page.path);
    }
    std::atomic_bool cancelled{false};
    const QList<SiteReplace::Outcome> outcomes = SiteReplace::writeAll(
        previewed, query, undoFolder(), nullptr, cancelled, [&](int done, int) { cancelled = done >= 2; });
    const QList<Page> all = pages();
    ASSERT_EQ(outcomes.size(), all.size());
    for (qsizetype i = 0; i < outcomes.size(); ++i) {
        const Page &page = all.at(i);
        EXPECT_EQ(outcomes[i].path, pathOf(page.path));
        if (i < 2) {
            EXPECT_EQ(outcomes[i].kind, SiteReplace::Outcome::Kind::Written) << outcomes[i].reason.toStdString();
            EXPECT_NE(bytesAt(page.path), before[page.path]);
        } else {
            EXPECT_EQ(outcomes[i].kind, SiteReplace::Outcome::Kind::Cancelled);
            EXPECT_TRUE(outcomes[i].reason.contains(pathOf(page.path))) << outcomes[i].reason.toStdString();
            EXPECT_EQ(bytesAt(page.path), before[page.path]) << page.path.toStdString();
        }
    }
    const QList<SiteReplace::Outcome> undone = SiteReplace::undo(undoFolder());
    ASSERT_EQ(undone.size(), 2);
    for (const auto &[path, bytes] : before)
        EXPECT_EQ(bytesAt(path), bytes) << path.toStdString();
}

// A flag raised while a page's matches are looked for leaves the page as it
// was and notes nothing to undo.
TEST_F(SiteWriteBack, ACancelInsideAPageLeavesItUnwritten)
{
    const SiteQuery query = queryOf(folder(), u"(ł|Ł)ód", u"X", false, false, true);
    const FileResult<SitePage> page = SiteReplace::preview(pathOf(QStringLiteral("win.html")), query);
    ASSERT_TRUE(page.ok());
    const QByteArray before = bytesAt(QStringLiteral("win.html"));
    const std::atomic_bool cancelled{true};
    const SiteReplace::Outcome outcome = SiteReplace::write(page.value(), query, undoFolder(), nullptr, &cancelled);
    EXPECT_EQ(outcome.kind, SiteReplace::Outcome::Kind::Cancelled);
    EXPECT_EQ(bytesAt(QStringLiteral("win.html")), before);
    const QList<SiteReplace::Outcome> undone = SiteReplace::undo(undoFolder());
    ASSERT_EQ(undone.size(), 1);
    EXPECT_EQ(undone[0].kind, SiteReplace::Outcome::Kind::Failed); // nothing was noted
}

TEST_F(SiteWriteBack, SkipsAndNamesAPageChangedSinceThePreview)
{
    const SiteQuery query = queryOf(folder(), u"łódź", u"Gdańsk");
    const FileResult<SitePage> page = SiteReplace::preview(pathOf(QStringLiteral("iso.htm")), query);
    ASSERT_TRUE(page.ok());
    QByteArray changed = bytesAt(QStringLiteral("iso.htm"));
    changed[changed.size() - 2] = 'X'; // the same size, other bytes
    put(QStringLiteral("iso.htm"), changed);
    const SiteReplace::Outcome outcome = SiteReplace::write(page.value(), query, undoFolder());
    EXPECT_EQ(outcome.kind, SiteReplace::Outcome::Kind::Skipped);
    EXPECT_TRUE(outcome.reason.contains(pathOf(QStringLiteral("iso.htm")))) << outcome.reason.toStdString();
    EXPECT_EQ(bytesAt(QStringLiteral("iso.htm")), changed);
    const QList<SiteReplace::Outcome> undone = SiteReplace::undo(undoFolder());
    ASSERT_EQ(undone.size(), 1);
    EXPECT_EQ(undone[0].kind, SiteReplace::Outcome::Kind::Failed); // nothing was noted
}

TEST_F(SiteWriteBack, UndoSkipsAndNamesAPageChangedSinceTheReplace)
{
    const SiteQuery query = queryOf(folder(), u"łódź", u"Gdańsk");
    const QByteArray isoBefore = bytesAt(QStringLiteral("iso.htm"));
    ASSERT_EQ(previewAndWrite(QStringLiteral("iso.htm"), query).kind, SiteReplace::Outcome::Kind::Written);
    ASSERT_EQ(previewAndWrite(QStringLiteral("win.html"), query).kind, SiteReplace::Outcome::Kind::Written);
    const QByteArray edited = bytesAt(QStringLiteral("win.html")) + "<!-- poprawione -->";
    put(QStringLiteral("win.html"), edited);
    const QList<SiteReplace::Outcome> undone = SiteReplace::undo(undoFolder());
    ASSERT_EQ(undone.size(), 2);
    EXPECT_EQ(undone[0].path, pathOf(QStringLiteral("win.html")));
    EXPECT_EQ(undone[0].kind, SiteReplace::Outcome::Kind::Skipped);
    EXPECT_TRUE(undone[0].reason.contains(pathOf(QStringLiteral("win.html"))));
    EXPECT_EQ(undone[1].kind, SiteReplace::Outcome::Kind::Written);
    EXPECT_EQ(bytesAt(QStringLiteral("win.html")), edited);
    EXPECT_EQ(bytesAt(QStringLiteral("iso.htm")), isoBefore);
}

TEST_F(SiteWriteBack, KeepsALinkAndWritesTheFileItNames)
{
    const QByteArray link = QFile::encodeName(pathOf(QStringLiteral("link.htm")));
    ASSERT_EQ(::symlink("iso.htm", link.constData()), 0);
    const SiteQuery query = queryOf(folder(), u"łódź", u"Gdańsk");
    ASSERT_EQ(previewAndWrite(QStringLiteral("link.htm"), query).kind, SiteReplace::Outcome::Kind::Written);
    EXPECT_TRUE(QFileInfo(pathOf(QStringLiteral("link.htm"))).isSymLink());
    EXPECT_TRUE(bytesAt(QStringLiteral("iso.htm")).contains("Gda\xF1sk"));
}

// Two replaces of one page noted in one folder are undone last first.
TEST_F(SiteWriteBack, UndoesTwoReplacesOfAPageLastFirst)
{
    const QByteArray original = bytesAt(QStringLiteral("iso.htm"));
    ASSERT_EQ(previewAndWrite(QStringLiteral("iso.htm"), queryOf(folder(), u"łódź", u"Gdańsk")).kind,
              SiteReplace::Outcome::Kind::Written);
    ASSERT_EQ(previewAndWrite(QStringLiteral("iso.htm"), queryOf(folder(), u"gdańsk", u"Toruń")).kind,
              SiteReplace::Outcome::Kind::Written);
    const QList<SiteReplace::Outcome> undone = SiteReplace::undo(undoFolder());
    ASSERT_EQ(undone.size(), 2);
    EXPECT_EQ(undone[0].kind, SiteReplace::Outcome::Kind::Written);
    EXPECT_EQ(undone[1].kind, SiteReplace::Outcome::Kind::Written);
    EXPECT_EQ(bytesAt(QStringLiteral("iso.htm")), original);
}

TEST_F(SiteWriteBack, UndoWithoutItsCopyLeavesThePageAndSaysSo)
{
    ASSERT_EQ(previewAndWrite(QStringLiteral("iso.htm"), queryOf(folder(), u"łódź", u"Gdańsk")).kind,
              SiteReplace::Outcome::Kind::Written);
    const QByteArray replaced = bytesAt(QStringLiteral("iso.htm"));
    for (const QString &name : QDir(undoFolder()).entryList({QStringLiteral("kopia.*")}, QDir::Files))
        ASSERT_TRUE(QFile::remove(undoFolder() + u'/' + name));
    const QList<SiteReplace::Outcome> undone = SiteReplace::undo(undoFolder());
    ASSERT_EQ(undone.size(), 1);
    EXPECT_EQ(undone[0].kind, SiteReplace::Outcome::Kind::Failed);
    EXPECT_TRUE(undone[0].reason.contains(pathOf(QStringLiteral("iso.htm"))));
    EXPECT_EQ(bytesAt(QStringLiteral("iso.htm")), replaced);
}

// Without a place for the copy nothing is written.
TEST_F(SiteWriteBack, WritesNothingWhereNoCopyCanBeKept)
{
    const QByteArray before = bytesAt(QStringLiteral("iso.htm"));
    const SiteQuery query = queryOf(folder(), u"łódź", u"Gdańsk");
    const FileResult<SitePage> page = SiteReplace::preview(pathOf(QStringLiteral("iso.htm")), query);
    ASSERT_TRUE(page.ok());
    const SiteReplace::Outcome outcome
        = SiteReplace::write(page.value(), query, pathOf(QStringLiteral("iso.htm")) + QStringLiteral("/kopie"));
    EXPECT_EQ(outcome.kind, SiteReplace::Outcome::Kind::Failed);
    EXPECT_TRUE(outcome.reason.contains(pathOf(QStringLiteral("iso.htm"))));
    EXPECT_EQ(bytesAt(QStringLiteral("iso.htm")), before);
}

// A page with a second name is written in place: both names see the change
// and, after the undo, the old bytes.
TEST_F(SiteWriteBack, KeepsAHardLinkThroughTheWriteAndTheUndo)
{
    const QByteArray original = bytesAt(QStringLiteral("iso.htm"));
    const QByteArray second = QFile::encodeName(pathOf(QStringLiteral("drugi.htm")));
    ASSERT_EQ(::link(QFile::encodeName(pathOf(QStringLiteral("iso.htm"))).constData(), second.constData()), 0);
    ASSERT_EQ(previewAndWrite(QStringLiteral("iso.htm"), queryOf(folder(), u"łódź", u"Gdańsk")).kind,
              SiteReplace::Outcome::Kind::Written);
    EXPECT_TRUE(bytesAt(QStringLiteral("drugi.htm")).contains("Gda\xF1sk"));
    EXPECT_EQ(bytesAt(QStringLiteral("drugi.htm")), bytesAt(QStringLiteral("iso.htm")));
    const QList<SiteReplace::Outcome> undone = SiteReplace::undo(undoFolder());
    ASSERT_EQ(undone.size(), 1);
    EXPECT_EQ(undone[0].kind, SiteReplace::Outcome::Kind::Written);
    EXPECT_EQ(bytesAt(QStringLiteral("drugi.htm")), original);
}
