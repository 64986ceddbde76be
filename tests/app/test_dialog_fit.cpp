// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CaseName.h"
#include "support/DialogFit.h"

#include "search/FindDialog.h"
#include "app/MainDialogs.h"
#include "forms/AboutForm.h"
#include "forms/AppletForm.h"
#include "forms/BodyForm.h"
#include "forms/DListForm.h"
#include "forms/FontForm.h"
#include "forms/FormInputForm.h"
#include "forms/FramesForm.h"
#include "forms/NewDListItemForm.h"
#include "forms/NewFrameForm.h"
#include "forms/ParagrafForm.h"
#include "forms/StyleForm.h"
#include "forms/TableForm.h"
#include "forms/TextareaForm.h"
#include "pickers/GetString.h"
#include "pickers/Kolory.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Takes the program's dialogs straight from a MainDialogs built on a plain window and checks their
// layout. The first suite crosses a table of dialogs with two fonts and checks the faults
// DialogFit reports and the control that has the focus. The second enlarges three dialogs and
// checks that a list in each widens with them. The table rows carry a function that fetches the
// dialog, so one test body serves all rows of its suite.
struct FitCase {
    const char *name;
    // The tables are built before a MainDialogs exists, so a row stores how to fetch its dialog
    // and gets the object to fetch it from when the test runs.
    std::function<QDialog *(MainDialogs &)> dialog;
    // The control that has the focus when the dialog opens.
    const char *firstField;
    // The question, for the prompt.
    QString caption = {};
};

struct FontCase {
    const char *name;
    int pointSize;
};

void PrintTo(const FitCase &c, std::ostream *os)
{
    *os << c.name;
}

void PrintTo(const FontCase &c, std::ostream *os)
{
    *os << c.name;
}

// A size of 0 means the default font, for which the test has no size to compare; 14 must be found
// again in the dialog's own font.
const FontCase Fonts[] = {{"DefaultFont", 0}, {"Font14pt", 14}};

const FitCase Dialogs[] = {
    {"PromptLink", [](MainDialogs &d) -> QDialog * { return &d.GetStringForm(); }, "Edit1",
     PromptCaptions::LinkAddress},
    {"PromptBase", [](MainDialogs &d) -> QDialog * { return &d.GetStringForm(); }, "Edit1",
     QStringLiteral("podaj adres URL będący podstawą adresowania")},
    {"ColorDialog", [](MainDialogs &d) -> QDialog * { return &d.ColorDialog(); }, "ListBox1"},
    {"NewFrameOptions", [](MainDialogs &d) -> QDialog * { return &d.NewFrameOptions(); }, "Edit1"},
    {"BodyOptions", [](MainDialogs &d) -> QDialog * { return &d.BodyOptions(); }, "ComboBox1"},
    {"FramesOptions", [](MainDialogs &d) -> QDialog * { return &d.FramesOptions(); }, "Edit1"},
    {"StyleDialog", [](MainDialogs &d) -> QDialog * { return &d.StyleDialog(); }, "ComboBox1"},
    {"FontDialog", [](MainDialogs &d) -> QDialog * { return &d.FontDialog(); }, "Edit1"},
    {"ParagrafDialog", [](MainDialogs &d) -> QDialog * { return &d.ParagrafDialog(); }, "ComboBox1"},
    {"NewDListItem", [](MainDialogs &d) -> QDialog * { return &d.NewDListItem(); }, "Edit1"},
    {"DListDialog", [](MainDialogs &d) -> QDialog * { return &d.DListDialog(); }, "ListView1"},
    {"TableDialog", [](MainDialogs &d) -> QDialog * { return &d.TableDialog(); }, "Edit1"},
    {"FormInputDialog", [](MainDialogs &d) -> QDialog * { return &d.FormInputDialog(); }, "ComboBox1"},
    {"AppletDialog", [](MainDialogs &d) -> QDialog * { return &d.AppletDialog(); }, "Edit1"},
    {"TextareaDialog", [](MainDialogs &d) -> QDialog * { return &d.TextareaDialog(); }, "Edit1"},
    {"FindDialog", [](MainDialogs &d) -> QDialog * { return &d.FindDialog1(); }, "Edit1"},
    // The only field-less dialog opens on its only button.
    {"AboutBox", [](MainDialogs &d) -> QDialog * { return &d.AboutBox(); }, "OKButton"},
};

using Param = std::tuple<FitCase, FontCase>;

class DialogFitTest : public testing::TestWithParam<Param>
{
};

} // namespace

// Each dialog, built at that font, shows every text whole, no control on
// top of another, and opens with the focus in its first field.
TEST_P(DialogFitTest, TextsFitControlsStandApartFocusInTheFirstField)
{
    const auto &[c, font] = GetParam();
    // Declared first and so destroyed last: the dialogs and their window are built and taken down
    // while this font is in force.
    const DialogFit::FontScope scope(font.pointSize);
    QWidget window;
    window.resize(680, 500);
    window.show();
    MainDialogs dialogs(&window, [] {});
    QDialog *dialog = c.dialog(dialogs);
    if (font.pointSize > 0) {
        // Shows that the larger font reached the dialog; otherwise this run could pass while
        // measuring the default font.
        ASSERT_EQ(dialog->font().pointSize(), font.pointSize);
    }
    // Two rows share the prompt and differ in its question, which is the window title. It is set
    // before the dialog shows, so the checks see the prompt with that caption.
    if (!c.caption.isEmpty())
        dialog->setWindowTitle(c.caption);
    dialog->show();
    dialog->activateWindow();
    // Keyboard focus goes to a control once its window is active, so the focus is not read before
    // that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Compared with an empty list instead of asking isEmpty(), so that a failure prints the faults
    // found.
    EXPECT_EQ(DialogFit::faults(dialog), QStringList());
    EXPECT_EQ(DialogFit::focusedControl(dialog), QString::fromLatin1(c.firstField));
    dialog->hide();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFitTest,
                         testing::Combine(testing::ValuesIn(Dialogs), testing::ValuesIn(Fonts)), NamedBy(CaseName::Name(), CaseName::Name()));

namespace {

struct GrowCase {
    const char *name;
    std::function<QDialog *(MainDialogs &)> dialog;
    // Object name of the child that has to take up the added room. It is looked up as a plain
    // QWidget, so its type does not matter.
    const char *list;
};

void PrintTo(const GrowCase &c, std::ostream *os)
{
    *os << c.name;
}

class ListsGrow : public testing::TestWithParam<GrowCase>
{
};

} // namespace

// The frames list, the table's cell list and the definition list grow
// with their window when the user enlarges it.
TEST_P(ListsGrow, WithTheirWindow)
{
    const GrowCase &c = GetParam();
    QWidget window;
    MainDialogs dialogs(&window, [] {});
    QDialog *dialog = c.dialog(dialogs);
    dialog->show();
    // The layout settles while events are handled; a size read earlier might not be the one the
    // user sees.
    QApplication::processEvents();
    auto *list = dialog->findChild<QWidget *>(QString::fromLatin1(c.list));
    ASSERT_TRUE(list);
    const QSize before = list->size();
    const QSize larger = dialog->size() + QSize(200, 120);
    // resize() cuts a size down to the maximum, so a dialog of fixed width would fail here first,
    // with a clearer message.
    EXPECT_GE(dialog->maximumWidth(), larger.width());
    dialog->resize(larger);
    QApplication::processEvents();
    EXPECT_EQ(dialog->size(), larger);
    // The dialog gains 200 pixels in width and the list must get at least 150 of them. Its height
    // is not compared.
    EXPECT_GE(list->width(), before.width() + 150);
    EXPECT_EQ(DialogFit::faults(dialog), QStringList());
    dialog->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ListsGrow,
    testing::Values(GrowCase{"FramesOptions", [](MainDialogs &d) -> QDialog * { return &d.FramesOptions(); },
                             "ListView1"},
                    GrowCase{"TableDialog", [](MainDialogs &d) -> QDialog * { return &d.TableDialog(); },
                             "ComboBox2"},
                    GrowCase{"DListDialog", [](MainDialogs &d) -> QDialog * { return &d.DListDialog(); },
                             "ListView1"}),
    NamedBy(CaseName::Name()));
