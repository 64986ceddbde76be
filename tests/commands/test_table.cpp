// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/TableCommand.h"

#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The table command run with fields, as the table dialog hands them over.
class TableTest : public EditorFixture
{
protected:
    static TagMarkup::TableFields size(const char *rows, const char *columns)
    {
        TagMarkup::TableFields f;
        f.rows = QString::fromLatin1(rows);
        f.columns = QString::fromLatin1(columns);
        return f;
    }
};

// Puts CR LF between the lines and none after the last, as the inserted table has no trailing
// break.
QString lines(const QStringList &l)
{
    return l.join(QStringLiteral("\r\n"));
}

} // namespace

TEST_F(TableTest, BlockOnALineOfItsOwnIndentedLikeTheLineAbove)
{
    load(QStringLiteral("  <BODY>"), 8);
    TagMarkup::TableFields f = size("1", "2");
    f.border = QStringLiteral("1");
    TableCommand::Tabel(edit.road(), f);
    EXPECT_EQ(text(), lines({QStringLiteral("  <BODY>"), QStringLiteral("  <TABLE Border=\"1\">"),
                             QStringLiteral("    <TR>"), QStringLiteral("      <TD>"),
                             QStringLiteral("      </TD>"), QStringLiteral("      <TD>"),
                             QStringLiteral("      </TD>"), QStringLiteral("    </TR>"),
                             QStringLiteral("  </TABLE>")}));
    EXPECT_EQ(selStart(), text().size());
}

TEST_F(TableTest, IndividualCellsTakeTheirAttributesOnlyInThatMode)
{
    TagMarkup::TableFields f = size("1", "2");
    TagMarkup::TableCell second;
    second.width = QStringLiteral("50");
    f.cells = {TagMarkup::TableCell{}, second};
    load(QString(), 0);
    TableCommand::Tabel(edit.road(), f);
    EXPECT_FALSE(text().contains(QStringLiteral("Width")));
    f.individualCells = true;
    load(QString(), 0);
    TableCommand::Tabel(edit.road(), f);
    EXPECT_EQ(text().count(QStringLiteral("<TD Width=\"50\">")), 1);
}

TEST_F(TableTest, SelectionIsCollapsedAndKept)
{
    load(QStringLiteral("xy"), 1, 1);
    TableCommand::Tabel(edit.road(), {});
    EXPECT_EQ(text(), QStringLiteral("x\r\n<TABLE>\r\n</TABLE>y"));
}

// Fields the dialog would refuse write nothing, should they come anyway.
TEST_F(TableTest, OversizedTableWritesNothing)
{
    load(QStringLiteral("ab"), 1);
    for (const auto &[rows, columns] : {std::pair{"10001", "1"}, std::pair{"1000", "1000"},
                                        std::pair{"2147483647", "2"}}) {
        TableCommand::Tabel(edit.road(), size(rows, columns));
        EXPECT_EQ(text(), QStringLiteral("ab")) << rows << " x " << columns;
        EXPECT_EQ(selStart(), 1);
    }
    TableCommand::Tabel(edit.road(), size("100", "100"));
    EXPECT_EQ(text().count(QStringLiteral("<TD>")), 10000);
}

TEST_F(TableTest, OneUndoStepGivesBackTheText)
{
    load(QStringLiteral("  ab"), 4);
    TableCommand::Tabel(edit.road(), size("2", "2"));
    edit.undo();
    EXPECT_EQ(text(), QStringLiteral("  ab"));
    EXPECT_FALSE(edit.document()->isUndoAvailable());
}
