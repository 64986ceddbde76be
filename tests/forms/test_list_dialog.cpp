// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/ListCommands.h"
#include "forms/DListForm.h"
#include "forms/NewDListItemForm.h"

#include "support/EditorFixture.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Item = std::pair<QString, QString>;

// A shown editor with the definition list dialogs of one run.
class DefinitionListDialogTest : public EditorFixture
{
protected:
    // Adds one item with "+": the term typed, the definition's lines typed
    // with Enter between them.
    static void addItem(QWidget *listModal, const Item &item)
    {
        ModalAnswer answer([&](QWidget *modal) {
            QTest::keyClicks(Modal::child<QLineEdit>(modal, "Edit1"), item.first);
            auto *memo = Modal::child<QPlainTextEdit>(modal, "Memo1");
            const QStringList lines = item.second.split(QStringLiteral("\r\n"));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    QTest::keyClick(memo, Qt::Key_Return);
                QTest::keyClicks(memo, lines[i]);
            }
            Modal::child<QPushButton>(modal, "BitBtn1")->click();
        });
        Modal::child<QToolButton>(listModal, "SpeedButton1")->click();
    }

    // The definition list dialog with these items added, then its command
    // with the fields it hands over after OK.
    void definitionList(const std::vector<Item> &items, bool ok = true)
    {
        const int result = Modal::execAnswered(dlistDialog, [&](QWidget *modal) {
            for (const Item &item : items)
                addItem(modal, item);
            Modal::child<QPushButton>(modal, ok ? "BitBtn1" : "BitBtn2")->click();
        });
        if (result == QDialog::Accepted)
            ListCommands::Listaopisowa(edit.road(), dlistDialog.fields());
    }

    TNewDListItem newItem;
    TDListDialog dlistDialog{newItem};
};

} // namespace

// The lines typed into the definition, Enter between them, reach the list
// as one definition whose later lines hang under its first.
TEST_F(DefinitionListDialogTest, TypedLinesBecomeOneMultiLineDefinition)
{
    setText(QString());
    definitionList({{QStringLiteral("Term"), QStringLiteral("first\r\nsecond")},
                    {QStringLiteral("Other"), QStringLiteral("one")}});
    const QString expected = QStringLiteral("<DL>\r\n"
                                            "  <DT>Term\r\n"
                                            "  <DD>first\r\n"
                                            "      second\r\n"
                                            "\r\n"
                                            "  <DT>Other\r\n"
                                            "  <DD>one\r\n"
                                            "</DL>");
    EXPECT_EQ(text(), expected);
}

TEST_F(DefinitionListDialogTest, CancelHandsOverNothing)
{
    setText(QStringLiteral("ab"));
    caretAt(1);
    definitionList({{QStringLiteral("T"), QStringLiteral("d")}}, false);
    EXPECT_EQ(text(), QStringLiteral("ab"));
    EXPECT_EQ(selStart(), 1);
}

TEST_F(DefinitionListDialogTest, DefinitionListStartsEmptyOnEveryRun)
{
    setText(QString());
    definitionList({{QStringLiteral("T"), QStringLiteral("d")}});
    setText(QString());
    definitionList({});
    EXPECT_EQ(text(), QStringLiteral("<DL>\r\n</DL>"));
}
