// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "search/EditCommands.h"
#include "search/FindDialog.h"
#include "search/HitClearance.h"
#include "search/ReplaceDialog.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>

namespace {

const QRect Screen(0, 0, 1000, 800);

struct PlaceCase {
    const char *name;
    QRect frame;
    QRect hit;
    QPoint place;
};

void PrintTo(const PlaceCase &c, std::ostream *os)
{
    *os << c.name;
}

class ClearPlace : public testing::TestWithParam<PlaceCase>
{
};

// A page of numbered lines, each "<P>line N</P>".
QString numberedPage(int lines)
{
    QString page;
    for (int i = 1; i <= lines; ++i)
        page += QStringLiteral("<P>line %1</P>\r\n").arg(i);
    return page;
}

class SearchDialogPlace : public MainFormFixture
{
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        form->resize(700, 560);
        setText(numberedPage(200));
    }
    // Puts dialog over the middle of the editor, where the hit will show.
    void standOverTheEditor(QWidget &dialog)
    {
        const QPoint middle = form->htmlCode()->viewport()->mapToGlobal(form->htmlCode()->viewport()->rect().center());
        dialog.move(middle - QPoint(dialog.frameGeometry().width() / 2, dialog.frameGeometry().height() / 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.frameGeometry().contains(middle); }));
    }
    void expectClear(const QWidget &dialog)
    {
        const QRect hit = HitClearance::selectionOnScreen(*form->htmlCode());
        ASSERT_FALSE(hit.isEmpty());
        EXPECT_FALSE(dialog.frameGeometry().intersects(hit)) << "hit " << hit.y() << ", dialog "
                                                             << dialog.frameGeometry().y();
        EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    }
    QString caretShown() const { return statusText("StatusPanel0"); }
};

} // namespace

TEST_P(ClearPlace, MovesOnlyAWindowThatHidesTheHit)
{
    EXPECT_EQ(HitClearance::clearPlace(GetParam().frame, GetParam().hit, Screen), GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(
    Places, ClearPlace,
    testing::Values(
        PlaceCase{"ClearOfTheHitStays", QRect(100, 100, 300, 150), QRect(100, 400, 80, 16), QPoint(100, 100)},
        PlaceCase{"NearerSideWins", QRect(100, 300, 300, 150), QRect(120, 320, 80, 16), QPoint(100, 344)},
        PlaceCase{"AboveWhenBelowIsOffTheScreen", QRect(100, 600, 300, 150), QRect(120, 700, 80, 16),
                  QPoint(100, 542)},
        PlaceCase{"BelowWhenAboveIsOffTheScreen", QRect(100, 0, 300, 150), QRect(120, 20, 80, 16),
                  QPoint(100, 44)},
        PlaceCase{"TooTallForEitherSideTakesTheRoomierOne", QRect(0, 0, 300, 700), QRect(10, 300, 80, 16),
                  QPoint(0, 100)},
        PlaceCase{"StaysOnTheScreenSideways", QRect(900, 300, 300, 150), QRect(950, 350, 20, 16),
                  QPoint(700, 374)}),
    PrintedName());

TEST_F(SearchDialogPlace, FindDialogMovesAsideFromItsHit)
{
    key(Qt::Key_F, Qt::ControlModifier);
    TFindDialog &find = form->dialogs().FindDialog1();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&find));
    // The hit stands in the middle of the view.
    form->htmlCode()->centerCursor();
    const QTextBlock middle = form->htmlCode()->cursorForPosition(form->htmlCode()->viewport()->rect().center()).block();
    Modal::child<QLineEdit>(&find, "Edit1")->setText(middle.text());
    standOverTheEditor(find);
    Modal::child<QPushButton>(&find, "Button1")->click();
    ASSERT_EQ(form->htmlCode()->textCursor().block().blockNumber(), middle.blockNumber());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !find.frameGeometry().intersects(HitClearance::selectionOnScreen(*form->htmlCode())); }));
    expectClear(find);
    // The status bar shows where the hit is, the dialog still open.
    EXPECT_EQ(caretShown(), QStringLiteral("%1: 1").arg(middle.blockNumber() + 1));
}

TEST_F(SearchDialogPlace, ReplaceDialogMovesAsideFromEachHit)
{
    key(Qt::Key_H, Qt::ControlModifier);
    TReplaceDialog &replace = form->editCommands().replaceDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&replace));
    const QTextBlock middle = form->htmlCode()->cursorForPosition(form->htmlCode()->viewport()->rect().center()).block();
    Modal::child<QLineEdit>(&replace, "Edit1")->setText(middle.text());
    Modal::child<QLineEdit>(&replace, "Edit2")->setText(QStringLiteral("<P>nowy</P>"));
    standOverTheEditor(replace);
    Modal::child<QPushButton>(&replace, "Button1")->click();
    ASSERT_TRUE(form->htmlCode()->textCursor().hasSelection());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !replace.frameGeometry().intersects(HitClearance::selectionOnScreen(*form->htmlCode())); }));
    expectClear(replace);
    EXPECT_EQ(caretShown(), QStringLiteral("%1: 1").arg(middle.blockNumber() + 1));
}

TEST_F(SearchDialogPlace, CaretPositionFollowsCommandsAndNewDocuments)
{
    form->htmlCode()->moveCursor(QTextCursor::End);
    EXPECT_EQ(caretShown(), QStringLiteral("201: 1"));
    form->item("Pogrubienie1")->trigger();
    EXPECT_EQ(caretShown(), QStringLiteral("201: 4"));
    form->document().Modified = false;
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(text(), QString());
    EXPECT_EQ(caretShown(), QStringLiteral("1: 1"));
}
