// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CodePage.h"
#include "editor/EditBlock.h"
#include "editor/NationalLetters.h"

#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class NationalLettersTest : public EditorFixture
{
protected:
    void type(const QString &letter, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, letter, mods);
    }
    QByteArray bytes() const { return edit.codePage().encode(text()); }
    QString byte(int b) const { return QString(edit.codePage().charForByte(uchar(b))); }
    static QString meta() { return QStringLiteral("\r\n") + NationalLetters::CharsetLine; }
};

struct LetterCase {
    const char16_t *typed;
    int written;
};

void PrintTo(const LetterCase &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.typed).toStdString();
}

class TypedLetterTest : public NationalLettersTest, public testing::WithParamInterface<LetterCase>
{
};

} // namespace

TEST_P(TypedLetterTest, IsStoredInIso88592)
{
    load(QStringLiteral("x"), 1);
    type(QString::fromUtf16(GetParam().typed));
    EXPECT_EQ(bytes(), QByteArray("x") + char(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(
    Letters, TypedLetterTest,
    testing::Values(LetterCase{u"ą", 177}, LetterCase{u"Ą", 161}, LetterCase{u"ę", 234},
                    LetterCase{u"Ę", 202}, LetterCase{u"ć", 230}, LetterCase{u"Ć", 198},
                    LetterCase{u"ł", 179}, LetterCase{u"Ł", 163}, LetterCase{u"ń", 241},
                    LetterCase{u"Ń", 209}, LetterCase{u"ó", 243}, LetterCase{u"Ó", 211},
                    LetterCase{u"ś", 182}, LetterCase{u"Ś", 166}, LetterCase{u"ż", 191},
                    LetterCase{u"Ż", 175}, LetterCase{u"ź", 188}, LetterCase{u"Ź", 172}),
    PrintedName());

TEST_F(NationalLettersTest, ConversionTableLeavesOtherCodes)
{
    EXPECT_EQ(NationalLetters::ConvertTypedLetter(185), 177);
    EXPECT_EQ(NationalLetters::ConvertTypedLetter(143), 172);
    EXPECT_EQ(NationalLetters::ConvertTypedLetter(177), 177);
    EXPECT_EQ(NationalLetters::ConvertTypedLetter(int('a')), int('a'));
    EXPECT_FALSE(NationalLetters::isNationalLetter(177));
    EXPECT_EQ(NationalLetters::CharsetLine.size(), 76);
}

TEST_F(NationalLettersTest, FirstLetterAddsTheCharsetLineAfterTheHead)
{
    load(QStringLiteral("<HEAD>"), 6);
    type(QStringLiteral("ą"));
    EXPECT_EQ(text(), QStringLiteral("<HEAD>") + meta() + byte(177));
    EXPECT_EQ(selStart(), 85);
    // The byte shows as the letter that was typed.
    EXPECT_EQ(byte(177), QStringLiteral("\u0105"));
}

TEST_F(NationalLettersTest, SecondLetterAddsNoSecondLine)
{
    load(QStringLiteral("<head>\r\n</head>"), 6);
    type(QStringLiteral("ą"));
    type(QStringLiteral("ę"));
    EXPECT_EQ(text(), QStringLiteral("<head>") + meta() + byte(177) + byte(234)
                          + QStringLiteral("\r\n</head>"));
    EXPECT_EQ(text().count(QStringLiteral("charset=iso-8859-2")), 1);
}

TEST_F(NationalLettersTest, DeclarationAnywhereIsEnough)
{
    const QString page = QStringLiteral("<P>CHARSET=ISO-8859-2</P>\r\n<HEAD>\r\n");
    load(page, int(page.size()));
    type(QStringLiteral("ś"));
    EXPECT_EQ(text(), page + byte(182));
}

TEST_F(NationalLettersTest, WithoutAHeadOnlyTheLetterGoesIn)
{
    load(QStringLiteral("<BODY>"), 6);
    type(QStringLiteral("ę"));
    EXPECT_EQ(bytes(), QByteArray("<BODY>\xEA"));
}

TEST_F(NationalLettersTest, LetterBeforeTheHeadStaysBeforeIt)
{
    load(QStringLiteral("x\r\n<HEAD>\r\n<TITLE>"), 0);
    type(QStringLiteral("Ź"));
    EXPECT_EQ(text(), byte(172) + QStringLiteral("x\r\n<HEAD>") + meta() + QStringLiteral("\r\n<TITLE>"));
    EXPECT_EQ(selStart(), 1);
}

TEST_F(NationalLettersTest, LetterBehindTheHeadMovesOnWithItsText)
{
    load(QStringLiteral("<HEAD>\r\n<TITLE>"), 15);
    type(QStringLiteral("ś"));
    EXPECT_EQ(text(), QStringLiteral("<HEAD>") + meta() + QStringLiteral("\r\n<TITLE>") + byte(182));
    EXPECT_EQ(selStart(), 15 + 78 + 1);
}

TEST_F(NationalLettersTest, SelectionBehindTheHeadIsReplaced)
{
    load(QStringLiteral("<HEAD>\r\nabc"), 8, 3);
    type(QStringLiteral("ż"));
    EXPECT_EQ(text(), QStringLiteral("<HEAD>") + meta() + QStringLiteral("\r\n") + byte(191));
}

TEST_F(NationalLettersTest, HeadFoundAfterEarlierLines)
{
    load(QStringLiteral("<HTML>\r\n  <Head>\r\n"), 18);
    type(QStringLiteral("ł"));
    EXPECT_EQ(text(), QStringLiteral("<HTML>\r\n  <Head>") + meta() + QStringLiteral("\r\n") + byte(179));
}

TEST_F(NationalLettersTest, CharacterWithoutAByteBecomesAReference)
{
    load(QStringLiteral("<HEAD>"), 6);
    type(QStringLiteral("à"));
    type(QStringLiteral("\U0001F600"));
    type(QStringLiteral("€"));
    EXPECT_EQ(text(), QStringLiteral("<HEAD>&#224;&#128512;&#8364;"));
}

TEST_F(NationalLettersTest, AltGrTextIsConverted)
{
    load(QStringLiteral("a"), 1);
    type(QStringLiteral("ą"), Qt::ControlModifier | Qt::AltModifier);
    type(QStringLiteral("ś"), Qt::GroupSwitchModifier);
    type(QStringLiteral("Ź"), Qt::ShiftModifier);
    EXPECT_EQ(bytes(), QByteArray("a\xB1\xB6\xAC"));
}

TEST_F(NationalLettersTest, ControlChordsTypeNothing)
{
    load(QStringLiteral("a"), 1);
    type(QStringLiteral("ą"), Qt::ControlModifier);
    type(QStringLiteral("Ą"), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text(), QStringLiteral("a"));
}

TEST_F(NationalLettersTest, InputMethodCommitIsTypedLikeKeys)
{
    load(QStringLiteral("<HEAD>"), 6);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("ąà"));
    QCoreApplication::sendEvent(&edit, &commit);
    EXPECT_EQ(text(), QStringLiteral("<HEAD>") + meta() + byte(177) + QStringLiteral("&#224;"));
    EXPECT_EQ(selStart(), 85 + 6);
}

TEST_F(NationalLettersTest, InputMethodCommitReplacesItsRange)
{
    load(QStringLiteral("xab"), 3);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("ó"), -2, 2);
    QCoreApplication::sendEvent(&edit, &commit);
    EXPECT_EQ(bytes(), QByteArray("x\xF3"));
}

TEST_F(NationalLettersTest, TypedLettersShowAsThemselves)
{
    load(QString());
    for (const QString &letter : {QStringLiteral("ą"), QStringLiteral("Ś"), QStringLiteral("ź")})
        type(letter);
    EXPECT_EQ(text(), QStringLiteral("ąŚź"));
    EXPECT_EQ(bytes(), QByteArray("\xB1\xA6\xBC"));
}

TEST_F(NationalLettersTest, WindowsDocumentGetsTheSameBytesAndEncodesTheRest)
{
    const CodePage windows(CodePage::Set::Windows1250);
    edit.loadText(windows.decode("\xB9"), windows);
    edit.moveCursor(QTextCursor::End);
    EXPECT_EQ(text(), QStringLiteral("ą"));
    type(QStringLiteral("ą"));
    type(QStringLiteral("€"));
    type(QStringLiteral("š"));
    // The key writes its byte whatever the set; the rest is encoded in it.
    EXPECT_EQ(bytes(), QByteArray("\xB9\xB1\x80\x9A"));
    EXPECT_EQ(text(), QStringLiteral("ą±€š"));
}

TEST_F(NationalLettersTest, IsoLetterThatIsAWindowsLetterCodeIsNotConverted)
{
    // "š" is 0xB9 in ISO-8859-2, the code the keyboard gives "ą".
    load(QStringLiteral("<HEAD>"), 6);
    type(QStringLiteral("š"));
    EXPECT_EQ(bytes(), QByteArray("<HEAD>\xB9"));
}

TEST_F(NationalLettersTest, LetterAndItsCharsetLineAreOneUndoStep)
{
    load(QStringLiteral("<HEAD>\r\nab"), 9);
    type(QStringLiteral("x"));
    type(QStringLiteral("ą"));
    const QString typed = text();
    ASSERT_EQ(typed, QStringLiteral("<HEAD>") + meta() + QStringLiteral("\r\naxąb"));
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("<HEAD>\r\naxb"));
    QTest::keyClick(&edit, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(text(), typed);
}

TEST_F(NationalLettersTest, MarksFollowEveryStepOfAGroupedCommand)
{
    load(QStringLiteral("<P>x"), 0);
    InsertionRoad &road = edit.road();
    {
        EditBlock block(road);
        road.InsertAtCaret(QStringLiteral("<HEAD>\r\n"));
        EditorText::setCaret(edit, 12);
        NationalLetters::EnsureCharsetMeta(road, edit.headMarks());
        road.InsertAtCaret(byte(177));
        NationalLetters::EnsureCharsetMeta(road, edit.headMarks());
        road.InsertAtCaret(byte(182));
    }
    EXPECT_EQ(text(), QStringLiteral("<HEAD>") + meta() + QStringLiteral("\r\n<P>xąś"));
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("<P>x"));
}

namespace {

// The ways text goes in besides typing: a command's staged text, the user's
// paste and a drop.
enum class Insertion { Command, Paste, Drop };

void PrintTo(Insertion way, std::ostream *os)
{
    *os << (way == Insertion::Command ? "Command" : way == Insertion::Paste ? "Paste" : "Drop");
}

class InsertedLettersTest : public NationalLettersTest, public testing::WithParamInterface<Insertion>
{
protected:
    void insert(const QString &inserted)
    {
        switch (GetParam()) {
        case Insertion::Command: {
            EditBlock block(edit.road());
            edit.road().InsertAtCaret(inserted);
            break;
        }
        case Insertion::Paste:
            QApplication::clipboard()->setText(inserted);
            edit.paste();
            break;
        case Insertion::Drop: {
            QMimeData data;
            data.setText(inserted);
            const QPoint at = edit.cursorRect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(edit.viewport(), &enter);
            QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(edit.viewport(), &dropped);
            break;
        }
        }
    }
};

} // namespace

TEST_P(InsertedLettersTest, AddTheCharsetLineInTheSameUndoStep)
{
    load(QStringLiteral("<HEAD>\r\n<P>x"), 12);
    edit.document()->clearUndoRedoStacks();
    insert(QStringLiteral("Łódź"));
    EXPECT_EQ(text(), QStringLiteral("<HEAD>") + meta() + QStringLiteral("\r\n<P>xŁódź"));
    EXPECT_EQ(bytes().right(4), QByteArray("\xA3\xF3" "d\xBC"));
    EXPECT_EQ(selStart(), int(text().size()));
    edit.undo();
    EXPECT_EQ(text(), QStringLiteral("<HEAD>\r\n<P>x"));
    EXPECT_FALSE(edit.document()->isUndoAvailable());
    edit.redo();
    EXPECT_EQ(text(), QStringLiteral("<HEAD>") + meta() + QStringLiteral("\r\n<P>xŁódź"));
}

TEST_P(InsertedLettersTest, LeaveAPageAsItIsWhereTypingWould)
{
    // No Polish letter; no head; a declaration already; a UTF-8 page, which
    // says what it is; a Windows-1250 page, whose bytes the line would misname.
    const struct {
        QString before;
        CodePage page;
        QString inserted;
    } cases[] = {
        {QStringLiteral("<HEAD>\r\n"), CodePage(), QStringLiteral("Zürich €")},
        {QStringLiteral("<P>"), CodePage(), QStringLiteral("łąka")},
        {QStringLiteral("<HEAD>charset=iso-8859-2\r\n"), CodePage(), QStringLiteral("łąka")},
        {QStringLiteral("<HEAD><meta charset=\"utf-8\">\r\n"), CodePage(CodePage::Set::Utf8), QStringLiteral("łąka")},
        {QStringLiteral("<HEAD>\r\n"), CodePage(CodePage::Set::Windows1250), QStringLiteral("łąka")},
    };
    for (const auto &c : cases) {
        edit.loadText(c.before, c.page);
        EditorText::setCaret(edit, int(text().size()));
        insert(c.inserted);
        EXPECT_EQ(text(), c.before + c.page.toEditorText(c.inserted)) << c.before.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, InsertedLettersTest,
                         testing::Values(Insertion::Command, Insertion::Paste, Insertion::Drop), PrintedName());
