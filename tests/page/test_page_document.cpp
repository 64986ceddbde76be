// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/PageDocument.h"

#include "support/QtPrinters.h"

#include <QSignalSpy>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// A page without any widget, loaded the way a view loads it.
class PageDocumentTest : public testing::Test
{
protected:
    void load(const QString &text, CodePage codePage = CodePage(), const QString &declared = {})
    {
        page.beginLoad(text, codePage, std::nullopt);
        page.store().setPlainText(text);
        page.endLoad(text, declared);
    }
    // Writes text at store position at, as one edit group.
    void write(int at, const QString &text)
    {
        PageDocument::EditGroup group(page);
        group.replace(at, 0, text);
    }

    PageDocument page;
};

TEST_F(PageDocumentTest, OffsetsCountALineBreakAsTwoAndStayOnTheirLine)
{
    load(QStringLiteral("ab\r\ncde\r\n\r\nf"));
    EXPECT_EQ(page.lineCount(), 4);
    EXPECT_EQ(page.length(), 12);
    EXPECT_EQ(page.text(), QStringLiteral("ab\r\ncde\r\n\r\nf"));
    EXPECT_EQ(page.lineText(1), QStringLiteral("cde"));
    EXPECT_EQ(page.lineText(4), QString());
    EXPECT_EQ(page.lineStart(1), 4);
    EXPECT_EQ(page.lineStart(3), 11);
    EXPECT_EQ(page.offset(1, 2), 6);
    // Past its line's end a column stays at the end, inside the break too.
    EXPECT_EQ(page.offset(0, 9), 2);
    const PageDocument::LineColumn inBreak = page.lineColumn(3);
    EXPECT_EQ(inBreak.line, 0);
    EXPECT_EQ(inBreak.column, 2);
    const PageDocument::LineColumn last = page.lineColumn(12);
    EXPECT_EQ(last.line, 3);
    EXPECT_EQ(last.column, 1);
    for (int offset : {0, 1, 4, 6, 9, 11, 12})
        EXPECT_EQ(page.offset(page.lineColumn(offset).line, page.lineColumn(offset).column), offset) << offset;
    EXPECT_EQ(page.positionFromOffset(page.offsetFromPosition(5)), 5);
}

TEST_F(PageDocumentTest, AStretchIsReadWithItsLineBreaksAndFoundCaseFolded)
{
    load(QStringLiteral("ab\r\n<head>\r\n\r\nf"));
    EXPECT_EQ(page.text(1, 6), QStringLiteral("b\r\n<h"));
    EXPECT_EQ(page.text(0, page.length()), page.text());
    EXPECT_EQ(page.text(4, 10), QStringLiteral("<head>"));
    EXPECT_EQ(page.text(10, 14), QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(page.text(5, 5), QString());
    EXPECT_EQ(page.find(u"<HEAD>"), 4);
    EXPECT_EQ(page.find(u"<HEAD>", 5), -1);
    EXPECT_EQ(page.find(u"<HEAD>", 0, true), -1);
    EXPECT_EQ(page.find(u"f"), 14);
}

TEST_F(PageDocumentTest, AnEditGroupIsOneUndoStepWithThePagesOwnSteps)
{
    load(QStringLiteral("<P>"));
    int undone = 0;
    int redone = 0;
    {
        PageDocument::EditGroup group(page);
        group.replace(0, 0, QStringLiteral("a"));
        group.replace(1, 0, QStringLiteral("\nb"));
        page.addUndoStep([&] { ++undone; }, [&] { ++redone; });
    }
    {
        // Joined to the step before: the same one undo takes it back.
        PageDocument::EditGroup joined(page, PageDocument::EditGroup::Join::PreviousStep);
        joined.replace(page.positionCount() - 1, 0, QStringLiteral("c"));
    }
    EXPECT_EQ(page.text(), QStringLiteral("a\r\nb<P>c"));
    page.store().undo();
    EXPECT_EQ(page.text(), QStringLiteral("<P>"));
    EXPECT_EQ(undone, 1);
    EXPECT_FALSE(page.isUndoAvailable());
    page.store().redo();
    EXPECT_EQ(page.text(), QStringLiteral("a\r\nb<P>c"));
    EXPECT_EQ(redone, 1);
}

TEST_F(PageDocumentTest, ChangesAreSignalledWithTheirStorePositions)
{
    load(QStringLiteral("ab\r\ncd"));
    QSignalSpy changes(&page, &PageDocument::contentsChange);
    write(4, QStringLiteral("x"));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 4);
    EXPECT_EQ(changes.at(0).at(1).toInt(), 0);
    EXPECT_EQ(changes.at(0).at(2).toInt(), 1);
    EXPECT_EQ(page.offsetFromPosition(4), 5);
}

TEST_F(PageDocumentTest, TheSetFollowsATypedDeclarationInOneUndoStepWithIt)
{
    load(QStringLiteral("<HEAD>\r\n</HEAD>"));
    ASSERT_TRUE(page.followsDeclaration());
    QSignalSpy changed(&page, &PageDocument::codePageChanged);
    write(6, QStringLiteral("<meta charset=windows-1250>"));
    EXPECT_EQ(page.codePage().set(), CodePage::Set::Windows1250);
    EXPECT_EQ(page.declaredName(), QStringLiteral("windows-1250"));
    EXPECT_EQ(changed.size(), 1);
    page.store().undo();
    EXPECT_EQ(page.codePage().set(), CodePage::Set::Iso8859_2);
    EXPECT_EQ(page.declaredName(), QString());
    EXPECT_EQ(page.text(), QStringLiteral("<HEAD>\r\n</HEAD>"));
    EXPECT_TRUE(page.headMarks().hasHead());
    EXPECT_TRUE(page.headMarks().hasHeadEnd());
    EXPECT_FALSE(page.headMarks().hasCharset());
}

TEST_F(PageDocumentTest, TheLineBreaksAreTheTextsAndTheUsersChoiceIsNoUndoStep)
{
    load(QStringLiteral("a\nb"));
    EXPECT_EQ(page.lineBreak(), LineBreak::Lf);
    QSignalSpy chosen(&page, &PageDocument::lineBreakChanged);
    page.setLineBreak(LineBreak::CrLf);
    EXPECT_EQ(page.lineBreak(), LineBreak::CrLf);
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_FALSE(page.isUndoAvailable());
    page.replaceText(QStringLiteral("c\nd"), page.codePage(), {});
    EXPECT_EQ(page.lineBreak(), LineBreak::Lf);
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(page.text(), QStringLiteral("c\r\nd"));
}

// Read again without any view: every kind of line break becomes a line,
// a no-break space stays, and one undo gives back the text and its set.
TEST_F(PageDocumentTest, ATextReadAgainIsOneUndoStepWithItsSet)
{
    const QString before = QStringLiteral("<P>a\r\nb</P>");
    load(before);
    page.setModified(false);
    page.replaceText(QStringLiteral("<P>a\r\nb\nc\rd\u00A0</P>"), CodePage(CodePage::Set::Utf8),
                     QStringLiteral("utf-8"));
    const QString after = QStringLiteral("<P>a\r\nb\r\nc\r\nd\u00A0</P>");
    EXPECT_EQ(page.text(), after);
    EXPECT_EQ(page.lineCount(), 4);
    EXPECT_EQ(page.codePage().set(), CodePage::Set::Utf8);
    EXPECT_TRUE(page.isModified());
    page.store().undo();
    EXPECT_EQ(page.text(), before);
    EXPECT_EQ(page.codePage().set(), CodePage::Set::Iso8859_2);
    EXPECT_EQ(page.declaredName(), QString());
    EXPECT_FALSE(page.isUndoAvailable());
    EXPECT_FALSE(page.isModified());
    page.store().redo();
    EXPECT_EQ(page.text(), after);
    EXPECT_EQ(page.declaredName(), QStringLiteral("utf-8"));
}

TEST_F(PageDocumentTest, TheModifiedMarkFollowsTheCleanStateUnlessSetByHand)
{
    load(QStringLiteral("a"));
    page.setModified(false);
    QSignalSpy marked(&page, &PageDocument::modifiedChanged);
    write(1, QStringLiteral("b"));
    write(2, QStringLiteral("c"));
    EXPECT_TRUE(page.isModified());
    page.store().undo();
    page.store().undo();
    EXPECT_FALSE(page.isModified());
    ASSERT_EQ(marked.size(), 2);
    EXPECT_EQ(marked.at(1).at(0), QVariant(false));
    // Set by hand, no state of the history is the file's: undoing keeps it.
    page.setModified(true);
    EXPECT_EQ(marked.size(), 3);
    write(1, QStringLiteral("d"));
    page.store().undo();
    EXPECT_TRUE(page.isModified());
    EXPECT_EQ(marked.size(), 3);
    // The user's choice of line breaks marks the page too.
    page.setModified(false);
    page.setLineBreak(LineBreak::Lf);
    EXPECT_TRUE(page.isModified());
    EXPECT_EQ(marked.size(), 5);
}

} // namespace

// Replacements in a group are one step; undone, the step is there to redo.
TEST_F(PageDocumentTest, AGroupsReplacementsAreOneStepToUndoAndRedo)
{
    load(QStringLiteral("ab ab\r\nab"));
    QSignalSpy changed(&page, &PageDocument::contentsChanged);
    {
        PageDocument::EditGroup group(page);
        group.replace(6, 2, QStringLiteral("xyz")); // store positions: a break is one
        group.replace(0, 2, QString());
    }
    EXPECT_EQ(page.text(), QStringLiteral(" ab\r\nxyz"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(page.isRedoAvailable());
    page.store().undo();
    EXPECT_EQ(page.text(), QStringLiteral("ab ab\r\nab"));
    EXPECT_FALSE(page.isUndoAvailable());
    EXPECT_TRUE(page.isRedoAvailable());
}

// Through one copy of the text or line by line, the pieces are the same
// text with the break asked for, each piece ending at a line's end.
TEST_F(PageDocumentTest, PiecesHoldWholeLinesWithTheBreakAskedFor)
{
    QString lf;
    for (int line = 0; lf.size() < 700000; ++line)
        lf += QString(line % 301, QChar(u'a' + line % 26)) + QStringLiteral("\u2028\u00A0\n");
    lf += QStringLiteral("end");
    load(lf);
    for (const qsizetype copyLimit : {qsizetype(0), qsizetype(1) << 30}) {
        SCOPED_TRACE(copyLimit);
        QStringList pieces;
        EXPECT_TRUE(page.readPieces(QLatin1StringView("\n"), copyLimit, [&](QStringView piece) {
            pieces << piece.toString();
            return true;
        }));
        EXPECT_GT(pieces.size(), 1);
        for (qsizetype k = 0; k + 1 < pieces.size(); ++k)
            EXPECT_TRUE(pieces.at(k).endsWith(u'\n')) << k;
        EXPECT_EQ(pieces.join(QString()), lf);
        // A take that answers false ends the reading there.
        int taken = 0;
        EXPECT_FALSE(page.readPieces(QLatin1StringView("\r\n"), copyLimit, [&](QStringView) { return ++taken > 1; }));
        EXPECT_EQ(taken, 1);
    }
}
