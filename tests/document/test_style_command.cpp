// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/StyleBlock.h"
#include "document/StyleCommand.h"
#include "forms/StyleForm.h"
#include "pickers/GetString.h"
#include "pickers/Kolory.h"

#include "StyleDialogUser.h"
#include "support/EditorFixture.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString lines(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *line : list)
        out << QString::fromUtf8(line);
    return out.join(CrLf);
}

// The page skeleton after the title command.
const QString Skeleton = lines({"<HTML>", "  <HEAD>", "    <Title>Strona</Title>", "", "  </HEAD>",
                                "", "  <BODY>", "", "  </BODY>", "</HTML>"});

// The block the writer writes for rows P and H1.
const QString TwoRuleBlock = lines({"    <STYLE TYPE=\"text/css\">", "    <!--",
                                    "      P          {color:red; }",
                                    "      H1         {font-size:12pt; }", "    -->",
                                    "    </STYLE>"});

QString page(const QString &head)
{
    return lines({"<HTML>", "  <HEAD>"}) + CrLf + head + CrLf
           + lines({"  </HEAD>", "  <BODY>", "  </BODY>", "</HTML>"});
}

class StyleCommandTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        QApplication::clipboard()->setText(QStringLiteral("clip"));
    }

    // Runs the command; work acts in the dialog, which is then accepted
    // unless work closed it. The rows the dialog opened with are kept.
    void runOk(const std::function<void(QWidget *)> &work = {})
    {
        ModalAnswer answer([&](QWidget *m) {
            opened = StyleUser::shownRows(m);
            if (work)
                work(m);
            if (m->isVisible())
                Modal::clickOk(m);
        });
        StyleCommand::EdytorStylw(edit.road(), dialog);
    }

    // Runs the command on a block it must leave alone: the message, no dialog.
    void runByHand()
    {
        const QString before = text();
        QString shown;
        ModalAnswer answer([&](QWidget *m) {
            shown = m->metaObject()->className();
            Modal::clickButton(m, QMessageBox::Ok);
        });
        StyleCommand::EdytorStylw(edit.road(), dialog);
        EXPECT_EQ(shown, QStringLiteral("QMessageBox"));
        EXPECT_EQ(text(), before);
        EXPECT_FALSE(edit.document()->isUndoAvailable());
    }

    TColorDialog colors;
    TGetStringForm prompt;
    TStyleDialog dialog{colors, prompt};
    QStringList opened;
};

} // namespace

TEST_F(StyleCommandTest, TwoRowsGoBetweenTheTitleLineAndTheHeadEnd)
{
    load(Skeleton, 0);
    runOk([](QWidget *m) {
        StyleUser::addProperty(m, QStringLiteral("P"), {}, QStringLiteral("color"),
                               QStringLiteral("red"));
        StyleUser::addProperty(m, QStringLiteral("H1"), {}, QStringLiteral("font-size"),
                               QStringLiteral("12"));
    });
    EXPECT_TRUE(opened.isEmpty());
    const QString expected = lines({"<HTML>", "  <HEAD>", "    <Title>Strona</Title>", ""}) + CrLf
                             + TwoRuleBlock + CrLf
                             + lines({"  </HEAD>", "", "  <BODY>", "", "  </BODY>", "</HTML>"});
    EXPECT_EQ(text(), expected);
    EXPECT_EQ(selStart(), expected.indexOf(QStringLiteral("</STYLE>")) + 8);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
    // One step undoes the command.
    edit.undo();
    EXPECT_EQ(text(), Skeleton);
}

TEST_F(StyleCommandTest, WrittenBlockReadsBackAndIsWrittenTheSame)
{
    const QString written = page(TwoRuleBlock);
    load(written, 0);
    runOk();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("P | color:red; "),
                                   QStringLiteral("H1 | font-size:12pt; ")}));
    EXPECT_EQ(text(), written);
}

TEST_F(StyleCommandTest, LowerCaseBlockIsReadAndMovedToTheEndOfTheHead)
{
    load(page(lines({"<style type=\"text/css\">", "<!--", "p {color: red}", "-->", "</style>",
                     "<title>x</title>"})),
         0);
    runOk();
    EXPECT_EQ(opened, QStringList{QStringLiteral("p | color: red ")});
    EXPECT_EQ(text(), page(lines({"<title>x</title>", "    <STYLE TYPE=\"text/css\">", "    <!--",
                                  "      p          {color: red }", "    -->", "    </STYLE>"})));
}

TEST_F(StyleCommandTest, OnlyTheFirstBlockIsReadAndReplaced)
{
    const QString second = lines({"<STYLE>", "<!--", "B {x:1; }", "-->", "</STYLE>"});
    load(page(lines({"<STYLE>", "<!--", "P {y:2; }", "-->", "</STYLE>"})) + CrLf + second, 0);
    runOk();
    EXPECT_EQ(opened, QStringList{QStringLiteral("P | y:2; ")});
    EXPECT_EQ(text(), page(lines({"    <STYLE TYPE=\"text/css\">", "    <!--",
                                  "      P          {y:2; }", "    -->", "    </STYLE>"}))
                          + CrLf + second);
}

TEST_F(StyleCommandTest, CancelLeavesTheTextAndTheCaretOnTheClosingLine)
{
    const QString written = page(TwoRuleBlock);
    load(written, 0);
    ModalAnswer answer([](QWidget *m) {
        StyleUser::addProperty(m, QStringLiteral("B"), {}, QStringLiteral("color"),
                               QStringLiteral("red"));
        Modal::reject(m);
    });
    StyleCommand::EdytorStylw(edit.road(), dialog);
    EXPECT_EQ(text(), written);
    EXPECT_EQ(selStart(), written.indexOf(QStringLiteral("    -->")));
}

TEST_F(StyleCommandTest, EmptyListWritesTheFrameOfTheBlock)
{
    load(page(TwoRuleBlock), 0);
    runOk([](QWidget *m) {
        const std::pair<const char *, const char *> declared[] = {{"P", "color"},
                                                                  {"H1", "font-size"}};
        for (const auto &[tag, property] : declared) {
            StyleUser::tag(m, QString::fromLatin1(tag));
            StyleUser::property(m, QString::fromLatin1(property));
            Modal::click(m, "SpeedButton4");
        }
    });
    EXPECT_EQ(text(), page(lines({"    <STYLE TYPE=\"text/css\">", "    <!--", "    -->",
                                  "    </STYLE>"})));
}

TEST_F(StyleCommandTest, RuleRightAfterTheStyleLineIsKept)
{
    load(page(lines({"<STYLE>", "P {color:red}", "</STYLE>"})), 0);
    runOk();
    EXPECT_EQ(opened, QStringList{QStringLiteral("P | color:red ")});
    EXPECT_EQ(text(), page(lines({"    <STYLE TYPE=\"text/css\">", "    <!--",
                                  "      P          {color:red }", "    -->", "    </STYLE>"})));
}

TEST_F(StyleCommandTest, BlocksItCannotCarryWholeAreLeftForEditingByHand)
{
    const char *rules[] = {"P {a:1; } /* note */", "@import url(a.css);", "H1, H2 {a:1; }",
                           "P{color:red}", "P {color:red"};
    for (const char *rule : rules) {
        load(page(lines({"<STYLE>", "<!--", rule, "-->", "</STYLE>"})), 0);
        runByHand();
    }
    // No closing tag: nothing is removed either.
    load(page(lines({"<STYLE>", "<!--", "P {a:1; }", "-->"})), 0);
    runByHand();
}

TEST_F(StyleCommandTest, HeadEndAfterTextIsNotCutInto)
{
    load(lines({"<HTML><HEAD>", "<TITLE>x</TITLE>", "</HEAD>", "</HTML>"}), 0);
    runOk([](QWidget *m) {
        StyleUser::addProperty(m, QStringLiteral("B"), {}, QStringLiteral("color"),
                               QStringLiteral("red"));
    });
    EXPECT_EQ(text(), lines({"<HTML><HEAD>", "<TITLE>x</TITLE>", "    <STYLE TYPE=\"text/css\">",
                             "    <!--", "      B          {color:red; }", "    -->",
                             "    </STYLE>", "</HEAD>", "</HTML>"}));
    // On the line of other text it goes directly before the tag.
    load(QStringLiteral("<HEAD><TITLE>x</TITLE></HEAD>"), 0);
    runOk();
    EXPECT_EQ(text(), QStringLiteral("<HEAD><TITLE>x</TITLE>\r\n    <STYLE TYPE=\"text/css\">\r\n"
                                     "    <!--\r\n    -->\r\n    </STYLE></HEAD>"));
}

TEST_F(StyleCommandTest, WithoutHeadEndTheBlockTakesTheOldOnesPlace)
{
    load(lines({"<HEAD>", "  <STYLE>", "  </STYLE>", "<BODY>"}), 0);
    runOk();
    EXPECT_EQ(text(), lines({"<HEAD>", "    <STYLE TYPE=\"text/css\">", "    <!--", "    -->",
                             "    </STYLE>", "<BODY>"}));
}

// Writing trusts where the reading found the block only while the document
// is as it was read: a change in between is looked at afresh.
TEST_F(StyleCommandTest, BlockIsWrittenWhereItStandsAfterTheReading)
{
    struct Case {
        const char *name;
        QString before;
        QString inserted; // at the start of the third line, after the reading
    };
    const QString block = lines({"<STYLE>", "<!--", "B {x:1; }", "-->", "</STYLE>"});
    const Case cases[] = {
        {"unchanged", page(block), QString()},
        {"text above the block", page(block), QStringLiteral("<META name=\"a\">") + CrLf},
        {"block added", page(QStringLiteral("<title>x</title>")), block + CrLf},
        {"block cut short", page(block), QStringLiteral("</STYLE>") + CrLf},
    };
    const QList<StyleRow> rows = {{QStringLiteral("P"), QStringLiteral("color:red; ")}};
    for (const Case &c : cases) {
        load(c.before, 0);
        const StyleBlock::Reading reading = StyleBlock::ReadStyleBlock(edit);
        QTextCursor at(edit.document()->findBlockByNumber(2));
        at.insertText(c.inserted);
        const QString changed = text();
        StyleBlock::WriteStyleBlock(edit.road(), rows, &reading);
        const QString written = text();
        load(changed, 0);
        StyleBlock::WriteStyleBlock(edit.road(), rows);
        EXPECT_EQ(written, text()) << c.name;
    }
}
