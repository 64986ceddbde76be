// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/FormCommands.h"

#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The form commands run with fields, as their dialogs hand them over.
class FormControlsTest : public EditorFixture
{
};

} // namespace

TEST_F(FormControlsTest, FormAfterTextOnAnIndentedLine)
{
    load(QStringLiteral("  <P>x"), 6);
    FormCommands::Formularz(edit.road());
    // The text before the caret forces a new line, which repeats the two spaces of the old one.
    // The content line gets two more, so the caret ends after four spaces.
    const QString before = QStringLiteral("  <P>x\r\n  <FORM>\r\n    ");
    EXPECT_EQ(text(), before + QStringLiteral("\r\n  </FORM>"));
    EXPECT_EQ(selStart(), before.size());
}

TEST_F(FormControlsTest, SelectOnAnEmptyLine)
{
    load(QStringLiteral("<BODY>\r\n"), 8);
    FormCommands::Polewyboruopcji(edit.road());
    // Index 8 is the start of the empty last line, so no further line break is written before
    // SELECT, and OPTION is indented by two.
    const QString before = QStringLiteral("<BODY>\r\n<SELECT>\r\n  <OPTION>");
    EXPECT_EQ(text(), before + QStringLiteral("\r\n</SELECT>"));
    EXPECT_EQ(selStart(), before.size());
}

TEST_F(FormControlsTest, InputTagThenALineIndentedLikeTheCaretsLine)
{
    load(QStringLiteral("   ab\r\nz"), 5);
    TagMarkup::InputFields f;
    f.type = QStringLiteral("CHECKBOX");
    f.name = QStringLiteral("a");
    f.value = QStringLiteral("1");
    f.checked = true;
    FormCommands::Submit(edit.road(), f);
    const QString before =
        QStringLiteral("   ab<INPUT Type=\"CHECKBOX\" Name=\"a\" Value=\"1\" Checked>\r\n   ");
    EXPECT_EQ(text(), before + QStringLiteral("\r\nz"));
    EXPECT_EQ(selStart(), before.size());
}

TEST_F(FormControlsTest, InputWritesOnlyTheNumbersItsTypeUses)
{
    load(QString(), 0);
    TagMarkup::InputFields f;
    f.type = QStringLiteral("PASSWORD");
    f.maxLength = QStringLiteral("8");
    f.size = QStringLiteral("10");
    FormCommands::Submit(edit.road(), f);
    EXPECT_EQ(text(), QStringLiteral("<INPUT Type=\"PASSWORD\" Name=\"\" Value=\"\""
                                     " maxLength=8 Size=10>\r\n"));
}

TEST_F(FormControlsTest, TextareaStartsALineAndKeepsItsTextsLineBreaks)
{
    load(QStringLiteral("  ab cd"), 5);
    FormCommands::Wielowierszowepoletekstowe(
        edit.road(), {QStringLiteral("20"), QStringLiteral("3"), QStringLiteral("  one\r\ntwo")});
    const QString before =
        QStringLiteral("  ab \r\n<TEXTAREA Cols=20 Rows=3>  one\r\ntwo</TEXTAREA>");
    EXPECT_EQ(text(), before + QStringLiteral("cd"));
    EXPECT_EQ(selStart(), before.size());
}

TEST_F(FormControlsTest, TextareaInsideLeadingSpacesGoesToTheLineStart)
{
    load(QStringLiteral("x\r\n    y"), 5);
    FormCommands::Wielowierszowepoletekstowe(edit.road(), {{}, {}, QStringLiteral("t\r\n")});
    const QString before = QStringLiteral("x\r\n<TEXTAREA>t\r\n</TEXTAREA>");
    EXPECT_EQ(text(), before + QStringLiteral("    y"));
    EXPECT_EQ(selStart(), before.size());
}
