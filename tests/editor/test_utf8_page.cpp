// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CharsetGuess.h"
#include "text/CodePage.h"
#include "editor/NationalLetters.h"
#include "editor/PageConversion.h"

#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Set = CodePage::Set;

class Utf8PageTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        QApplication::clipboard()->clear();
    }
    // Opens the bytes as a file is opened: the set chosen from them.
    void loadPage(const QByteArray &bytes)
    {
        const CodePage page = CharsetGuess::forDocument(bytes).page;
        edit.loadText(page.decode(bytes), page);
    }
    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void typeAscii(const char *text) { QTest::keyClicks(&edit, QString::fromLatin1(text)); }
    QByteArray bytes() const { return edit.codePage().encode(text()); }
    Set set() const { return edit.codePage().set(); }
};

const QByteArray kPage = "<HTML>\r\n<HEAD>\r\n<TITLE>Strona</TITLE>\r\n</HEAD>\r\n"
                         "<BODY>Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 "
                         "ja\xC5\xBA\xC5\x84</BODY>\r\n</HTML>";

} // namespace

TEST_F(Utf8PageTest, ShowsItsLettersAndTakesATypedLetterAsItsUtf8Bytes)
{
    loadPage(kPage);
    ASSERT_EQ(set(), Set::Utf8);
    EXPECT_TRUE(text().contains(QStringLiteral("<BODY>Zażółć gęślą jaźń</BODY>")));
    const int after = int(text().indexOf(QStringLiteral("</BODY>")));
    caretAt(after);
    type(QStringLiteral("ą"));
    // No ISO-8859-2 line: the page says what it is; every other byte stays.
    QByteArray expected = kPage;
    expected.insert(kPage.indexOf("</BODY>"), "\xC4\x85");
    EXPECT_EQ(bytes(), expected);
    EXPECT_EQ(selStart(), after + 1);
}

TEST_F(Utf8PageTest, EveryPolishLetterTypedOrFromTheMenuIsItsUtf8Character)
{
    const QString letters = QStringLiteral("ąĄęĘćĆłŁńŃóÓśŚżŻźŹ");
    loadPage("<HEAD><meta charset=\"utf-8\"></HEAD>\r\n");
    edit.moveCursor(QTextCursor::End);
    type(letters);
    EXPECT_EQ(bytes(), QByteArray("<HEAD><meta charset=\"utf-8\"></HEAD>\r\n") + letters.toUtf8());
    // The menu inserts a letter by its ISO-8859-2 code.
    EXPECT_EQ(NationalLetters::writtenLetter(edit.codePage(), 177), QChar(u'ą'));
    EXPECT_EQ(NationalLetters::writtenLetter(edit.codePage(), 172), QChar(u'Ź'));
}

TEST_F(Utf8PageTest, KeyboardCharacterIsWrittenAsItself)
{
    loadPage("<P>\xC5\x9B</P>");
    caretAt(4);
    type(QStringLiteral("à€"));
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QStringLiteral("\U0001F600"),
                        Qt::NoModifier);
    EXPECT_EQ(bytes(), QByteArray("<P>\xC5\x9B\xC3\xA0\xE2\x82\xAC\xF0\x9F\x98\x80</P>"));
}

TEST_F(Utf8PageTest, NewPageIsWrittenInTheSetItsTypedDeclarationNames)
{
    QSignalSpy shown(&edit, &THTMLCodeEdit::characterSetShown);
    edit.loadText(QString());
    typeAscii("<HTML>\r<HEAD>\r<meta charset=\"utf-8\">\r</HEAD>");
    EXPECT_EQ(set(), Set::Utf8);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last().at(0).toString(), QStringLiteral("UTF-8"));
    edit.moveCursor(QTextCursor::End);
    type(QStringLiteral("ś"));
    EXPECT_EQ(bytes(), QByteArray("<HTML>\r\n<HEAD>\r\n<meta charset=\"utf-8\">\r\n</HEAD>\xC5\x9B"));
}

TEST_F(Utf8PageTest, AsciiPageFollowsItsDeclarationUntilALetterStandsInIt)
{
    edit.loadText(QString());
    typeAscii("<meta charset=windows-1250>");
    EXPECT_EQ(set(), Set::Windows1250);
    // Edited into another name, then removed: back to the default.
    select(14, 12);
    typeAscii("utf-8");
    EXPECT_EQ(set(), Set::Utf8);
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(set(), Set::Iso8859_2);

    typeAscii("<meta charset=utf-8> ");
    type(QStringLiteral("ż"));
    select(0, 21);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(set(), Set::Utf8);
    EXPECT_EQ(bytes(), QByteArray("\xC5\xBC"));
}

TEST_F(Utf8PageTest, DeclarationInTextIsNoDeclaration)
{
    edit.loadText(QString());
    typeAscii("<p>charset=utf-8</p><!-- <meta charset=utf-8> -->");
    EXPECT_EQ(set(), Set::Iso8859_2);
    typeAscii("<meta charset=cp1250>");
    EXPECT_EQ(set(), Set::Windows1250);
    // Pushed out of the first bytes, it no longer counts.
    edit.moveCursor(QTextCursor::Start);
    typeAscii(QByteArray(1024, ' ').constData());
    EXPECT_EQ(set(), Set::Iso8859_2);
}

// A declaration pasted together with characters the set it names does not
// hold leaves the set as it is.
TEST_F(Utf8PageTest, SetChangesOnlyWhenItHoldsThePastedCharacters)
{
    edit.loadText(QString());
    QMimeData controls;
    controls.setText(QStringLiteral("<meta charset=windows-1250>\u0080\u009C"));
    edit.pasteFrom(controls);
    EXPECT_EQ(set(), Set::Iso8859_2);
    EXPECT_EQ(bytes(), QByteArray("<meta charset=windows-1250>\x80\x9C"));
    edit.loadText(QString());
    QMimeData letters;
    letters.setText(QStringLiteral("<meta charset=windows-1250>Źś"));
    edit.pasteFrom(letters);
    EXPECT_EQ(set(), Set::Windows1250);
    EXPECT_EQ(bytes(), QByteArray("<meta charset=windows-1250>\x8F\x9C"));
}

TEST_F(Utf8PageTest, OpenedPageWithLettersKeepsItsSet)
{
    loadPage("<P>\xC3\xB3</P>");
    ASSERT_EQ(set(), Set::Utf8);
    edit.moveCursor(QTextCursor::End);
    typeAscii(" charset=iso-8859-2");
    EXPECT_EQ(set(), Set::Utf8);
}

TEST_F(Utf8PageTest, StrayBytesSurviveTypingCommandsCutAndPaste)
{
    const QByteArray page = "<meta charset=\"utf-8\">\r\nx\xB9y\xFF\xC5z";
    loadPage(page);
    ASSERT_EQ(set(), Set::Utf8);
    const QString shown = text();
    EXPECT_EQ(shown.mid(24), QStringLiteral("x") + CodePage::strayByteMark(0xB9) + QStringLiteral("y")
                                 + CodePage::strayByteMark(0xFF) + CodePage::strayByteMark(0xC5)
                                 + QStringLiteral("z"));
    // A command writes the selection back through the staging clipboard.
    select(24, 6);
    const QString selected = EditorText::selectedText(edit);
    edit.road().InsertAtCaret(QStringLiteral("<B>") + selected + QStringLiteral("</B>"));
    EXPECT_EQ(bytes(), QByteArray("<meta charset=\"utf-8\">\r\n<B>x\xB9y\xFF\xC5z</B>"));

    edit.selectAll();
    edit.cut();
    edit.paste();
    caretAt(0);
    type(QStringLiteral("ę"));
    EXPECT_EQ(bytes(), QByteArray("\xC4\x99<meta charset=\"utf-8\">\r\n<B>x\xB9y\xFF\xC5z</B>"));
}

TEST_F(Utf8PageTest, EveryByteValueComesBackThroughCutAndPaste)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            all.append(char(b));
    }
    const QByteArray page = "<meta charset=utf-8>\r\n\xC5\x9B" + all + "\xE2\x82\xAC\r\n" + all;
    loadPage(page);
    ASSERT_EQ(set(), Set::Utf8);
    EXPECT_EQ(bytes(), page);
    edit.selectAll();
    edit.cut();
    EXPECT_TRUE(text().isEmpty());
    edit.paste();
    EXPECT_EQ(bytes(), page);
}

TEST_F(Utf8PageTest, StrayByteShowsAsAVisibleMark)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(edit.font());
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString(CodePage::strayByteMark(0xB9)));
    painter.end();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    }
    EXPECT_GT(ink, 10);
}

namespace {

// A page whose set follows its declaration, changed by a paste or a typed
// letter that brings a declaration of another set with it.
struct DeclarationUndoCase {
    const char *name;
    Set loadedAs;
    const char16_t *loaded;
    bool paste; // else typed
    const char16_t *brought;
    Set after;
};

void PrintTo(const DeclarationUndoCase &c, std::ostream *os)
{
    *os << c.name;
}

class DeclarationUndo : public Utf8PageTest, public testing::WithParamInterface<DeclarationUndoCase>
{
};

} // namespace

// One undo takes back the change with the set it chose, one redo brings
// both again, also where the page was read in a set its text does not
// declare.
TEST_P(DeclarationUndo, OneUndoGivesBackTheTextAndTheSet)
{
    const DeclarationUndoCase &c = GetParam();
    edit.loadText(QString::fromUtf16(c.loaded), CodePage(c.loadedAs));
    edit.moveCursor(QTextCursor::End);
    const QString before = text();
    if (c.paste) {
        QApplication::clipboard()->setText(QString::fromUtf16(c.brought));
        edit.paste();
    } else {
        type(QString::fromUtf16(c.brought));
    }
    const QString after = text();
    ASSERT_EQ(set(), c.after);
    ASSERT_NE(after, before);

    edit.undo();
    EXPECT_EQ(text(), before);
    EXPECT_EQ(set(), c.loadedAs);
    EXPECT_TRUE(edit.followsDeclaration());
    edit.redo();
    EXPECT_EQ(text(), after);
    EXPECT_EQ(set(), c.after);
    edit.undo();
    EXPECT_EQ(set(), c.loadedAs);
    // The page follows its declaration again as it did before the change.
    const bool toUtf8 = c.loadedAs != Set::Utf8;
    typeAscii(toUtf8 ? "<meta charset=utf-8>" : "<meta charset=windows-1250>");
    EXPECT_EQ(set(), toUtf8 ? Set::Utf8 : Set::Windows1250);
}

INSTANTIATE_TEST_SUITE_P(
    Undo, DeclarationUndo,
    testing::Values(
        DeclarationUndoCase{"PasteIntoAPageReadAsUtf8", Set::Utf8, u"", true, u"<meta charset=iso-8859-2>\r\n\u0105",
                            Set::Iso8859_2},
        DeclarationUndoCase{"PolishLetterInAPageReadAsWindows1250", Set::Windows1250, u"<HEAD>\r\n", false, u"Ł",
                            Set::Iso8859_2},
        DeclarationUndoCase{"PasteIntoANewPage", Set::Iso8859_2, u"", true, u"<meta charset=utf-8>\u017c", Set::Utf8}),
    PrintedName());

// A letter typed into a page that follows its declaration ends the
// following; undone, the page follows again, so that the steps before and
// after it are undone and redone in the state they were made in.
TEST_F(Utf8PageTest, UndoingAndRedoingEverythingGivesBackTheSet)
{
    edit.loadText(QStringLiteral("<HTML><HEAD>\n</HEAD></HTML>"));
    PageConversion::convert(edit, Set::Utf8);
    ASSERT_EQ(set(), Set::Utf8);
    edit.moveCursor(QTextCursor::End);
    type(QStringLiteral("ż"));
    EXPECT_FALSE(edit.followsDeclaration());
    edit.undo();
    EXPECT_TRUE(edit.followsDeclaration());
    // Typed over, the declaration goes: the page reads as it declares none.
    edit.selectAll();
    typeAscii("x");
    EXPECT_EQ(set(), Set::Iso8859_2);

    while (edit.document()->isUndoAvailable())
        edit.undo();
    EXPECT_EQ(set(), Set::Iso8859_2);
    EXPECT_EQ(text(), QStringLiteral("<HTML><HEAD>\r\n</HEAD></HTML>"));
    while (edit.document()->isRedoAvailable())
        edit.redo();
    EXPECT_EQ(text(), QStringLiteral("x"));
    EXPECT_EQ(set(), Set::Iso8859_2);
}
