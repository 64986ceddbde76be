// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QAction>

namespace {

// How the command's dialog, if it has one, is answered.
enum class Answer { None, Ok, FontSize, Prompt, Applet };

// A case flows from the suites below through run(), which looks up the action by item and answers
// its dialog as answer says. The item doubles as the test's name, so it has to be unique within
// its suite and hold letters, digits or underscores.
struct CommandCase {
    const char *item;
    Answer answer;
};

void PrintTo(const CommandCase &c, std::ostream *os)
{
    *os << c.item;
}

// A page with a head and an indented line, so that the block commands break
// the line and indent, and the letters add the charset line.
const QString Page = QStringLiteral("<HTML>\r\n<HEAD>\r\n</HEAD>\r\n  <P>one word two");
// Index in Page with each \r\n counted as two characters: 8 + 8 + 9 for the head lines, then 5 for
// the two spaces and <P>, gives 30, the "o" of "one". The four characters from there are "one "
// with its space.
constexpr int WordAt = 30;

class UndoCommands : public MainFormFixture, public testing::WithParamInterface<CommandCase>
{
protected:
    // The dialog runs inside trigger(), so its answer has to be set up beforehand. Answer::Ok
    // matches none of the branches and goes straight to the OK button.
    void run(const CommandCase &c)
    {
        if (c.answer == Answer::None) {
            form->item(c.item)->trigger();
            return;
        }
        ModalAnswer answer([&c](QWidget *m) {
            if (c.answer == Answer::FontSize)
                Modal::type(m, "Edit1", QStringLiteral("3"));
            if (c.answer == Answer::Prompt)
                Modal::type(m, "Edit1", QStringLiteral("a.gif"));
            if (c.answer == Answer::Applet) {
                // The applet dialog keeps OK disabled until class, width and height are filled;
                // "1" also passes the digit filter of the last two.
                for (const char *field : {"Edit1", "Edit2", "Edit3"})
                    Modal::type(m, field, QStringLiteral("1"));
            }
            Modal::clickOk(m);
        });
        form->item(c.item)->trigger();
    }

    // Runs the command; one Ctrl+Z gives the page back, one Ctrl+Y the result.
    void expectOneStep(const CommandCase &c)
    {
        const QString start = text();
        run(c);
        const QString result = text();
        // Without this stop a command that writes nothing would make result equal start, and the
        // comparisons below would prove little.
        ASSERT_NE(result, start) << "the command wrote nothing";
        key(Qt::Key_Z, Qt::ControlModifier);
        // A command that split its edit into two undo steps would still show half of its work
        // here, since one Ctrl+Z takes back a single step.
        EXPECT_EQ(text(), start);
        key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(text(), result);
    }
};

} // namespace

TEST_P(UndoCommands, OneUndoStepAtTheCaret)
{
    setText(Page);
    form->htmlCode()->moveCursor(QTextCursor::End);
    expectOneStep(GetParam());
}

TEST_P(UndoCommands, OneUndoStepOnASelection)
{
    setText(Page);
    select(WordAt, 4);
    expectOneStep(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Format, UndoCommands,
    testing::Values(CommandCase{"Pogrubienie1", Answer::None}, CommandCase{"Kursywa1", Answer::None},
                    CommandCase{"Podkrelenie1", Answer::None},
                    CommandCase{"Przekrelenie1", Answer::None},
                    CommandCase{"powikszenieo11", Answer::None},
                    CommandCase{"pomniejszenieo11", Answer::None},
                    CommandCase{"indeksgrny1", Answer::None}, CommandCase{"indeksdolny1", Answer::None},
                    CommandCase{"Czcionka1", Answer::FontSize}, CommandCase{"H1", Answer::None},
                    CommandCase{"H6", Answer::None}, CommandCase{"Akapit1", Answer::Ok},
                    CommandCase{"Tekstnieamany1", Answer::None},
                    CommandCase{"Zezwolenienaamanie1", Answer::None},
                    CommandCase{"Liniapozioma1", Answer::None},
                    CommandCase{"koniecliniiprzejciedonowej1", Answer::None}),
    NamedBy(CaseName::Field<&CommandCase::item>()));

INSTANTIATE_TEST_SUITE_P(SpecialFormat, UndoCommands,
                         testing::Values(CommandCase{"Tekstsformatowany1", Answer::None},
                                         CommandCase{"Numerowanie1", Answer::None},
                                         CommandCase{"Wypunktowanie1", Answer::None},
                                         CommandCase{"Listaopisowa1", Answer::Ok}),
                         NamedBy(CaseName::Field<&CommandCase::item>()));

INSTANTIATE_TEST_SUITE_P(
    Insert, UndoCommands,
    testing::Values(CommandCase{"Rysunek1", Answer::Prompt}, CommandCase{"Odsyacz1", Answer::Prompt},
                    CommandCase{"Tabel1", Answer::Ok}, CommandCase{"Formularz2", Answer::None},
                    CommandCase{"Submit1", Answer::Ok}, CommandCase{"Text1", Answer::Ok},
                    CommandCase{"Hidden1", Answer::Ok}, CommandCase{"Polewyboruopcji1", Answer::None},
                    CommandCase{"Wielowierszowepoletekstowe1", Answer::Ok},
                    CommandCase{"Skrypt1", Answer::Prompt}, CommandCase{"Applet1", Answer::Applet}),
    NamedBy(CaseName::Field<&CommandCase::item>()));

// The letters' charset line goes with the letter.
INSTANTIATE_TEST_SUITE_P(Characters, UndoCommands,
                         testing::Values(CommandCase{"N2", Answer::None}, CommandCase{"N16", Answer::None},
                                         CommandCase{"C1", Answer::None}),
                         NamedBy(CaseName::Field<&CommandCase::item>()));
