// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/SpecialChars.h"
#include "text/CodePage.h"
#include "editor/NationalLetters.h"

#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// Checks what the special character commands insert, both as text and as the bytes the page's code
// page gives for it.
class SpecialCharsTest : public EditorFixture
{
protected:
    // Encodes with the code page the editor holds now, so the same letter gives one byte or two
    // depending on the loaded page.
    QByteArray bytes() const { return edit.codePage().encode(text()); }
    // The line break comes first because the charset line is put on a new line behind <HEAD>.
    static QString meta() { return QStringLiteral("\r\n") + NationalLetters::CharsetLine; }
};

struct EntityCase {
    const char *caption;
    const char *entity;
};

void PrintTo(const EntityCase &c, std::ostream *os)
{
    *os << '"' << c.caption << '"';
}

class EntityTest : public SpecialCharsTest, public testing::WithParamInterface<EntityCase>
{
};

} // namespace

// 175 is the ISO 8859-2 byte AF, the letter U+017B. The caret counts the inserted line too: 6 for
// <HEAD>, 78 for the break and charset line, 1 for the letter.
TEST_F(SpecialCharsTest, PolishLetterAddsTheCharsetLineFirst)
{
    load(QStringLiteral("<HEAD>"), 6);
    SpecialChars::PolZnak(edit.road(), edit.headMarks(), 175);
    EXPECT_EQ(text(), QStringLiteral("<HEAD>") + meta() + QStringLiteral("\u017B"));
    EXPECT_TRUE(bytes().endsWith('\xAF'));
    EXPECT_EQ(EditorText::selStart(edit), 85);
}

TEST_F(SpecialCharsTest, PolishLetterWithoutAHeadIsTheByteAlone)
{
    load(QStringLiteral("ab"), 1);
    SpecialChars::PolZnak(edit.road(), edit.headMarks(), 177);
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(bytes(), QByteArray("a\xB1" "b"));
}

// The charset line is already there and is not added twice. The selection starts at 6 + 78 + 2 =
// 86.
TEST_F(SpecialCharsTest, PolishLetterReplacesTheSelection)
{
    load(QStringLiteral("<HEAD>") + meta() + QStringLiteral("\r\nxyz"), 86, 3);
    SpecialChars::PolZnak(edit.road(), edit.headMarks(), 182);
    EXPECT_EQ(text(), QStringLiteral("<HEAD>") + meta() + QStringLiteral("\r\n\u015B"));
}

// The number still names an ISO 8859-2 byte, but the character is what gets inserted: 177 becomes
// U+0105, bytes C4 85, and 166 becomes U+015A, bytes C5 9A.
TEST_F(SpecialCharsTest, PolishLetterInAUtf8PageIsItsCharacterWithoutACharsetLine)
{
    const CodePage utf8(CodePage::Set::Utf8);
    edit.loadText(utf8.decode("<HEAD>\xC3\xB3"), utf8);
    EditorText::setCaret(edit, 7);
    SpecialChars::PolZnak(edit.road(), edit.headMarks(), 177);
    SpecialChars::PolZnak(edit.road(), edit.headMarks(), 166);
    EXPECT_EQ(bytes(), QByteArray("<HEAD>\xC3\xB3\xC4\x85\xC5\x9A"));
}

// Covers the case in which both the charset line and the letter are inserted.
TEST_F(SpecialCharsTest, PolishLetterKeepsTheClipboard)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("held"));
    load(QStringLiteral("<HEAD>"), 6);
    SpecialChars::PolZnak(edit.road(), edit.headMarks(), 172);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("held"));
}

TEST_P(EntityTest, CaptionInsertsItsEntity)
{
    load(QStringLiteral("<HEAD>x"), 7);
    SpecialChars::SpecZnak(edit.road(), QString::fromUtf8(GetParam().caption));
    EXPECT_EQ(text(), QStringLiteral("<HEAD>x") + QString::fromLatin1(GetParam().entity));
}

// Captions match exactly: "(C)" has an entity but "(c)" has none. The ampersand's caption is the
// doubled "&&", the way Qt button texts spell a literal one, and a single "&" inserts nothing.
INSTANTIATE_TEST_SUITE_P(Entities, EntityTest,
                         testing::Values(EntityCase{"niełamliwa spacja", "&nbsp;"},
                                         EntityCase{"&&", "&amp;"}, EntityCase{"<", "&lt;"},
                                         EntityCase{">", "&gt;"}, EntityCase{"TM", "&trade;"},
                                         EntityCase{"(R)", "&reg;"},
                                         EntityCase{"(C)", "&copy;"},
                                         EntityCase{"(c)", ""}, EntityCase{"", ""},
                                         EntityCase{"&", ""}), PrintedName());

TEST_F(SpecialCharsTest, EntityKeepsTheClipboardText)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    load(QString(), 0);
    SpecialChars::SpecZnak(edit.road(), QStringLiteral("(C)"));
    EXPECT_EQ(text(), QStringLiteral("&copy;"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
}

// The caret follows the four characters of the entity: 2 + 4 = 6.
TEST_F(SpecialCharsTest, EntityReplacesTheSelection)
{
    load(QStringLiteral("a < b"), 2, 1);
    SpecialChars::SpecZnak(edit.road(), QStringLiteral("<"));
    EXPECT_EQ(text(), QStringLiteral("a &lt; b"));
    EXPECT_EQ(EditorText::selStart(edit), 6);
}
