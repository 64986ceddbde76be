// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QTextDocument>

namespace {

// Opens the dialog of each listed menu item, presses Esc and checks that the document is as it
// was. Combine() runs each item twice, with the modified flag clear and set. The test places the
// caret, records the undo and redo step counts, triggers the item while a ModalAnswer waits to
// send Esc, and then compares text, caret, step counts and flag.
struct CancelCase {
    const char *item;
};

void PrintTo(const CancelCase &c, std::ostream *os)
{
    *os << c.item;
}

using Param = std::tuple<CancelCase, bool>;

class CancelCommands : public MainFormFixture, public testing::WithParamInterface<Param>
{
};

// A page with a head, the caret inside an indented line with text on both
// sides: the place where a command would first break or pad the line.
const QString Page = QStringLiteral("<HTML>\n<HEAD>\n</HEAD>\n<BODY>\n  ab cd\n</BODY>\n</HTML>");
// With each break counted as CR LF, the four lines above take 33 characters; two spaces and "ab"
// follow, so 36 falls between "a" and "b".
constexpr int Caret = 36;

} // namespace

// Esc in the command's dialog leaves the text, the caret, the undo stack
// and the modified flag as they were.
TEST_P(CancelCommands, EscChangesNothing)
{
    const auto &[c, modified] = GetParam();
    {
        setText(Page);
        form->document().Modified = modified;
        select(Caret, 0);
        const int undoSteps = form->htmlCode()->document()->availableUndoSteps();
        const int redoSteps = form->htmlCode()->document()->availableRedoSteps();
        bool shown = false;
        {
            ModalAnswer esc([&shown](QWidget *modal) {
                shown = true;
                Modal::key(modal, Qt::Key_Escape);
            });
            form->item(c.item)->trigger();
        }
        EXPECT_TRUE(shown);
        EXPECT_EQ(text(), QString(Page).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
        EXPECT_EQ(selStart(), Caret);
        EXPECT_EQ(selLength(), 0);
        EXPECT_EQ(form->htmlCode()->document()->availableUndoSteps(), undoSteps);
        EXPECT_EQ(form->htmlCode()->document()->availableRedoSteps(), redoSteps);
        EXPECT_EQ(form->document().Modified, modified);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, CancelCommands,
    testing::Combine(testing::Values(CancelCase{"Czcionka1"}, CancelCase{"Akapit1"}, CancelCase{"Listaopisowa1"},
                    CancelCase{"Rysunek1"}, CancelCase{"Odsyacz1"}, CancelCase{"Tabel1"}, CancelCase{"Submit1"},
                    CancelCase{"Reset1"}, CancelCase{"Button1"}, CancelCase{"Text1"}, CancelCase{"Password1"},
                    CancelCase{"Checkbox1"}, CancelCase{"Radio1"}, CancelCase{"Image1"}, CancelCase{"Hidden1"},
                    CancelCase{"Wielowierszowepoletekstowe1"}, CancelCase{"Skrypt1"}, CancelCase{"Applet1"},
                    CancelCase{"Zwykly1"}, CancelCase{"Ramki1"}, CancelCase{"RamkiZwyk1"},
                    CancelCase{"Tytustrony1"}, CancelCase{"Wersjastrony1"}, CancelCase{"Podstawaadrdsowania1"},
                    CancelCase{"EdytorStylw1"}, CancelCase{"Oprogramie2"}),
                     testing::Bool()),
    NamedBy(CaseName::Field<&CancelCase::item>(), CaseName::Is<true>{"Modified", "Saved"}));
