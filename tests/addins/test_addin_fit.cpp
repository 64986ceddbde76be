// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinDialog.h"
#include "addins/DialogDefinition.h"

#include "support/CaseName.h"
#include "support/DialogFit.h"

#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks the add-in dialogs shipped in the adds folder, read from the source tree, for room and
// for the first focus. The parameterized test opens each file at two font settings and hands the
// visible dialog to the DialogFit helpers. Two plain tests add the focus of dialogs without an
// edit field and the widths written in the files themselves. Focus is read after the window has
// become active, since before that it is not settled.
struct ShippedDialog {
    const char *file;
    // The control that has the focus when the dialog opens.
    const char *firstField;
};

struct FontCase {
    const char *name;
    int pointSize;
};

// Found by googletest through the argument's type; failures then name the file instead of printing
// raw bytes.
void PrintTo(const ShippedDialog &c, std::ostream *os)
{
    *os << c.file;
}

void PrintTo(const FontCase &c, std::ostream *os)
{
    *os << c.name;
}

using Param = std::tuple<ShippedDialog, FontCase>;

class ShippedDialogFit : public testing::TestWithParam<Param>
{
};

} // namespace

// The shipped add-ins' dialogs, built at that font: every label shows its
// text whole, nothing stands on anything else, the focus is in the first field.
TEST_P(ShippedDialogFit, LabelsFitControlsStandApartFocusInTheFirstField)
{
    const auto &[shipped, font] = GetParam();
    // Set before the dialog is built, because the labels are measured while it is being built, and
    // kept until the test ends.
    const DialogFit::FontScope scope(font.pointSize);
    // The macro is a string literal joined to "/adds/" at compile time, so the test does not
    // depend on the working directory.
    QFile file(QStringLiteral(VELTRANE_SOURCE_DIR "/adds/") + QString::fromLatin1(shipped.file));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const DialogParse parsed = DialogDefinition::parse(file.readAll());
    // Must stop the test here, as the definition is dereferenced next.
    ASSERT_TRUE(parsed.definition) << parsed.error.toStdString();
    TAddinDialog dialog(*parsed.definition, {});
    dialog.resetControls();
    dialog.show();
    dialog.activateWindow();
    // Waits for activation with a time limit; in an inactive window the focus check below would
    // say nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(DialogFit::faults(&dialog), QStringList());
    EXPECT_EQ(DialogFit::focusedControl(&dialog), QString::fromLatin1(shipped.firstField));
}

INSTANTIATE_TEST_SUITE_P(
    Adds, ShippedDialogFit,
    testing::Combine(testing::Values(ShippedDialog{"barwny.dlg", "kolorA"}, ShippedDialog{"grafika.dlg", "plikA"},
                                     ShippedDialog{"mail.dlg", "editA"}, ShippedDialog{"meta.dlg", "editA"}),
                     testing::Values(FontCase{"DefaultFont", 0}, FontCase{"Font14pt", 14})),
    NamedBy(CaseName::Field<&ShippedDialog::file, CaseName::FileName>{{CaseName::Extension::Dropped}}, CaseName::Name()));

// A dialog of lists only opens on its first list; one without controls on OK.
TEST(AddinDialogFocus, FirstListOrOkWithoutAField)
{
    const DialogParse lists = DialogDefinition::parse("Lista;300;100\r\n"
                                                      "l;8;12;60;13;Wybierz:\r\n"
                                                      "comboA;80;8;100;21;a,b,\r\n");
    ASSERT_TRUE(lists.definition);
    TAddinDialog withList(*lists.definition, {});
    // A window line alone is a valid definition: the dialog then has its two buttons and nothing
    // else.
    const DialogParse empty = DialogDefinition::parse("Pusty;300;100\r\n");
    ASSERT_TRUE(empty.definition);
    TAddinDialog withNothing(*empty.definition, {});
    // Both dialogs go through the same steps, and each expected name is the one the finished
    // control has, so comboA is looked for as comboBoxA.
    for (const auto &[dialog, expected] : {std::pair<TAddinDialog *, const char *>{&withList, "comboBoxA"},
                                           std::pair<TAddinDialog *, const char *>{&withNothing, "btnOK"}}) {
        dialog->resetControls();
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        EXPECT_EQ(DialogFit::focusedControl(dialog), QString::fromLatin1(expected));
        // Closed before the next dialog opens, so that it does not compete for the activation.
        dialog->hide();
    }
}

// At the desktop's default font the shipped files already give each label
// room for its text: nothing has to move.
TEST(ShippedDialogFiles, GiveEveryLabelRoomAtTheDefaultFont)
{
    for (const char *name : {"barwny.dlg", "grafika.dlg", "mail.dlg", "meta.dlg"}) {
        QFile file(QStringLiteral(VELTRANE_SOURCE_DIR "/adds/") + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const DialogParse parsed = DialogDefinition::parse(file.readAll());
        ASSERT_TRUE(parsed.definition) << name;
        const TAddinDialog dialog(*parsed.definition, {});
        for (const ControlDefinition &control : parsed.definition->controls) {
            if (control.kind == 'l') {
                // Labels in the dialog have no object name to look them up by, so a separate label
                // with the same text is measured against the width in the file.
                QLabel label(control.text);
                EXPECT_LE(label.sizeHint().width(), control.width) << name << " " << control.text.toStdString();
            } else {
                // A label that had grown would have pushed its field right, so an unchanged left
                // edge shows that nothing moved.
                EXPECT_EQ(dialog.control(control.name)->x(), control.left) << name << " " << control.name.toStdString();
            }
        }
    }
}
