// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinDialog.h"
#include "addins/AddinFit.h"
#include "addins/AddinRun.h"
#include "pickers/FileChooser.h"
#include "pickers/Kolory.h"

#include "AddinTestFiles.h"
#include "support/EditorFixture.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using AddinTestFiles::dialogOf;
using AddinTestFiles::Examples;

namespace {

// Checks the dialog built from definition text: its controls and their places, the order of the
// focus, typing, the "..." buttons, resetting and its size limits. Most tests build the shared
// Examples through dialogOf and look controls up by name. Those that need focus or keys run the
// dialog modally, with a callback that acts as the user. Sizes that depend on the font are
// compared with size hints or with the growth measured on the label, so the checks do not rest on
// one font.
QRect geometryOf(QWidget *w)
{
    // A missing control gives an empty rectangle, so the comparison fails with a message instead
    // of crashing.
    return w ? w->geometry() : QRect();
}

// Finds the button inside its box; null when the field is missing or has no such button.
QToolButton *dotsOf(QWidget *field)
{
    return field ? field->findChild<QToolButton *>() : nullptr;
}

} // namespace

TEST(AddinDialog, BuildsEveryKindAsADirectChild)
{
    const auto dialog = dialogOf(Examples);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Rysunek"));
    // A lower bound here, because a label that grows widens the dialog; the exact width is checked
    // further down, from the OK button.
    EXPECT_GE(dialog->width(), 320);
    EXPECT_EQ(dialog->height(), 180);
    // Equal limits mean that the user cannot resize the dialog.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());

    auto *label = dialog->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QStringLiteral("Kolor tekstu :"));
    EXPECT_EQ(label->x(), 8);
    // 60 is the width in the file; a font that needs more gets more.
    EXPECT_GE(label->width(), std::max(60, label->sizeHint().width()));
    EXPECT_TRUE(label->objectName().isEmpty());
    // The field beside the label moves over by as much as the label grew.
    const int grown = label->width() - 60;

    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("btnOK"), Qt::FindDirectChildrenOnly);
    auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(ok && cancel);
    // 235 is 320 - 75 - 10: the file's width less the button's least width and a margin of 10. The
    // button then moves right with the label's growth.
    EXPECT_EQ(ok->geometry(), QRect(235 + grown, 10, ok->width(), ok->height()));
    EXPECT_GE(ok->width(), std::max(75, ok->sizeHint().width()));
    EXPECT_EQ(cancel->x(), ok->x());
    EXPECT_GT(cancel->y(), ok->geometry().bottom());
    // right() is the last pixel inside the button, so 11 more leaves the margin of 10. With no
    // growth and a button 75 wide, right() is 309 and the dialog 320.
    EXPECT_EQ(dialog->width(), ok->geometry().right() + 11);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(cancel->text(), QStringLiteral("Anuluj"));

    EXPECT_TRUE(qobject_cast<QLineEdit *>(dialog->control(QStringLiteral("editA"))));
    // The lookup disregards case: "EDITa" finds editA.
    EXPECT_EQ(geometryOf(dialog->control(QStringLiteral("EDITa"))), QRect(80 + grown, 8, 150, 21));
    EXPECT_TRUE(qobject_cast<QLineEdit *>(dialog->control(QStringLiteral("nedit1"))));
    // The fields below it stand at the file's same left edge: they move too.
    EXPECT_EQ(geometryOf(dialog->control(QStringLiteral("nEdit1"))), QRect(80 + grown, 40, 40, 21));

    // The file says comboB, but the finished control is called comboBoxB.
    auto *list = qobject_cast<QComboBox *>(dialog->control(QStringLiteral("comboBoxB")));
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->isEditable());
    // The comma after "auto" closes the third item and does not begin a fourth.
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(2), QStringLiteral("auto"));

    for (const char *name : {"kolorC", "plikD"}) {
        auto *box = qobject_cast<QComboBox *>(dialog->control(QString::fromLatin1(name)));
        ASSERT_TRUE(box) << name;
        EXPECT_TRUE(box->isEditable());
        EXPECT_EQ(box->count(), 0);
        // The box belongs to the dialog and the button to the box, so the button's geometry below
        // is relative to the box.
        EXPECT_EQ(box->parentWidget(), dialog.get());
        QToolButton *dots = dotsOf(box);
        ASSERT_TRUE(dots) << name;
        EXPECT_EQ(dots->text(), QStringLiteral("..."));
        // The button covers the box's right-hand end, as wide as its caption.
        const int width = std::max(20, dots->sizeHint().width());
        EXPECT_EQ(dots->geometry(), QRect(box->width() - width, 0, width, box->height()));
    }
    EXPECT_EQ(dialog->control(QStringLiteral("editB")), nullptr);
}

// A label that needs more room than its file gives pushes what stands to
// its right on its row, and through it the controls further right; the
// controls lined up with a pushed one move with it, the others stay.
TEST(AddinDialog, GrownLabelPushesItsRowAndWhatIsLinedUpWithIt)
{
    // Each entry pairs a rectangle from the file with the width its text needs. The first label
    // grows by 40, so its field goes from 80 to 120 and the second label from 140 to 180. That
    // label grows by 10, so the last field of the row moves by 50, from 190 to 240. The field at
    // 80 in the second row follows its neighbour above to 120, while the one at 60 shares no edge
    // with a moved control and stays.
    const QList<QRect> placed = AddinFit::fit({
        {QRect(8, 12, 60, 13), 100},  // label, 40 short
        {QRect(80, 8, 50, 21), 0},    // its field
        {QRect(140, 12, 40, 13), 50}, // a second label on the row, 10 short
        {QRect(190, 8, 50, 21), 0},   // its field
        {QRect(8, 44, 60, 13), 30},   // a label below with room to spare
        {QRect(80, 40, 50, 21), 0},   // its field, lined up with the first
        {QRect(8, 76, 40, 13), 0},    // a short label
        {QRect(60, 72, 50, 21), 0},   // its field, at an edge of its own
    });
    EXPECT_EQ(placed, (QList<QRect>{QRect(8, 12, 100, 13), QRect(120, 8, 50, 21), QRect(180, 12, 50, 13),
                                     QRect(240, 8, 50, 21), QRect(8, 44, 60, 13), QRect(120, 40, 50, 21),
                                     QRect(8, 76, 40, 13), QRect(60, 72, 50, 21)}));
}

TEST(AddinDialog, ButtonsComeFirstInTheTabOrder)
{
    const auto dialog = dialogOf(Examples);
    Modal::execAnswered(*dialog, [](QWidget *modal) {
        // The round is read from the control that has the focus, so it is put on OK first.
        modal->findChild<QWidget *>(QStringLiteral("btnOK"))->setFocus();
        // kolorC is expected at two steps running, and plikD is the eighth and last step asked
        // for.
        EXPECT_EQ(Modal::tabRound(8),
                  QStringList({"btnOK", "btnCancel", "editA", "nEdit1", "comboBoxB", "kolorC", "kolorC",
                               "plikD"}));
    });
}

TEST(AddinDialog, NumericFieldRefusesLetters)
{
    const auto dialog = dialogOf(Examples);
    Modal::execAnswered(*dialog, [](QWidget *modal) {
        // The letters, the minus and the blank are dropped one by one and the digits between them
        // stay, so no negative number can be typed.
        Modal::type(modal, "nEdit1", QStringLiteral("1a2-b3 "));
        EXPECT_EQ(Modal::field(modal, "nEdit1")->text(), QStringLiteral("123"));
        QTest::keyClick(Modal::field(modal, "nEdit1"), Qt::Key_Backspace);
        EXPECT_EQ(Modal::field(modal, "nEdit1")->text(), QStringLiteral("12"));
        // A plain edit field has no such filter and keeps the letter.
        Modal::type(modal, "editA", QStringLiteral("a1"));
        EXPECT_EQ(Modal::field(modal, "editA")->text(), QStringLiteral("a1"));
    });
}

namespace {

// The examples' dialog, its "..." buttons opening real choosers, and a
// picture to choose.
struct ChooserDialog {
    ChooserDialog() { AddinTestFiles::write(picture, "GIF89a"); }

    TColorDialog colours;
    TFileChooser files{nullptr, QStringLiteral("OpenDialog2"), QString(), {}};
    const AddinChoosers choosers{[this](QComboBox &f) { AddinRun::kolory(colours, f); },
                                 [this](QComboBox &f) { AddinRun::Pliki(files, f); }};
    const std::unique_ptr<TAddinDialog> dialog = dialogOf(Examples, choosers);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("kot.gif"));
};

} // namespace

TEST(AddinDialog, DotsButtonsFillTheirFieldsFromTheChoosers)
{
    ChooserDialog d;
    const QString &picture = d.picture;
    Modal::execAnswered(*d.dialog, [&](QWidget *modal) {
        auto *colour = Modal::child<QComboBox>(modal, "kolorC");
        auto *file = Modal::child<QComboBox>(modal, "plikD");
        {
            ModalAnswer picker([](QWidget *m) {
                QTest::keyClick(Modal::child<QWidget>(m, "ListBox1"), Qt::Key_Down);
                Modal::clickOk(m);
            });
            dotsOf(colour)->click();
        }
        EXPECT_EQ(colour->currentText(), TColorDialog::NamedColors().at(1));
        {
            ModalAnswer picker(Modal::reject);
            dotsOf(colour)->click();
        }
        EXPECT_EQ(colour->currentText(), TColorDialog::NamedColors().at(1));
        {
            ModalAnswer chooser([&](QWidget *m) { Modal::chooseFile(m, picture); });
            dotsOf(file)->click();
        }
        EXPECT_EQ(file->currentText(), picture);
        {
            ModalAnswer chooser(Modal::reject);
            dotsOf(file)->click();
        }
        EXPECT_EQ(file->currentText(), picture);
    });
}

// An add-in's "..." keeps the focus after its chooser, so that Tab goes on
// to the next field as the add-ins' files expect.
TEST(AddinDialog, TheDotsKeepTheFocusAfterTheirChooser)
{
    ChooserDialog d;
    const QString &picture = d.picture;
    Modal::execAnswered(*d.dialog, [&](QWidget *modal) {
        auto *colour = Modal::child<QComboBox>(modal, "kolorC");
        auto *file = Modal::child<QComboBox>(modal, "plikD");
        {
            ModalAnswer picker(Modal::accept);
            dotsOf(colour)->setFocus();
            dotsOf(colour)->click();
        }
        ASSERT_TRUE(Modal::activeAgain(modal));
        EXPECT_EQ(QApplication::focusWidget(), dotsOf(colour));
        {
            ModalAnswer chooser([&](QWidget *m) { Modal::chooseFile(m, picture); });
            dotsOf(file)->setFocus();
            dotsOf(file)->click();
        }
        ASSERT_TRUE(Modal::activeAgain(modal));
        EXPECT_EQ(QApplication::focusWidget(), dotsOf(file));
        Modal::reject(modal);
    });
}

TEST(AddinDialog, ResetEmptiesFieldsAndSelectsFirstItems)
{
    const auto dialog = dialogOf(Examples);
    auto *list = qobject_cast<QComboBox *>(dialog->control(QStringLiteral("comboBoxB")));
    // Each field gets a value first, and the list leaves its first item, so that the reset has
    // something to undo.
    qobject_cast<QLineEdit *>(dialog->control(QStringLiteral("editA")))->setText(QStringLiteral("x"));
    qobject_cast<QLineEdit *>(dialog->control(QStringLiteral("nEdit1")))->setText(QStringLiteral("7"));
    qobject_cast<QComboBox *>(dialog->control(QStringLiteral("kolorC")))->setEditText(QStringLiteral("red"));
    qobject_cast<QComboBox *>(dialog->control(QStringLiteral("plikD")))->setEditText(QStringLiteral("/a"));
    list->setCurrentIndex(2);
    dialog->resetControls();
    for (const QChar kind : {u'e', u'n', u'k', u'p'}) {
        // Pairs each kind with its id in Examples: editA, nEdit1, kolorC and plikD.
        const QChar id = kind == u'e' ? u'A' : kind == u'n' ? u'1' : kind == u'k' ? u'C' : u'D';
        EXPECT_EQ(dialog->fieldText(kind, id), QString()) << char(kind.unicode());
    }
    EXPECT_EQ(list->currentIndex(), 0);
    // The id is matched without regard to case: 'b' finds comboBoxB.
    EXPECT_EQ(dialog->fieldText(u'c', u'b'), QStringLiteral("yes"));
    // An unknown kind or id gives nullopt, which callers can tell from the empty string of an
    // empty field.
    EXPECT_EQ(dialog->fieldText(u'x', u'A'), std::nullopt);
    EXPECT_EQ(dialog->fieldText(u'e', u'Z'), std::nullopt);
}

TEST(AddinDialog, TenThousandControlsBuildAndShow)
{
    // Every name the format allows (37 ids of five kinds), the rest labels.
    QByteArray text = "Wiele;640;480\r\n";
    // 26 letters, 10 digits and the underscore make the 37 ids.
    const QByteArrayView ids("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_");
    for (const char *kind : {"editX", "nEditX", "comboX", "kolorX", "plikX"}) {
        for (const char id : ids) {
            QByteArray field(kind);
            // Replaces the closing X of the kind's name with the id: "plikX" becomes "plikA".
            field[field.size() - 1] = id;
            text += field + ";1;1;20;20;a,b,\r\n";
        }
    }
    // 5 * 37 gives 185 named controls, which leaves 9815 labels.
    const int labels = 10000 - 5 * int(ids.size());
    for (int i = 0; i < labels; ++i)
        text += "l;" + QByteArray::number(i % 600) + ";" + QByteArray::number(i % 400) + ";30;13;x\r\n";
    // Started after the text is put together, so the time covers parsing, building, showing and
    // resetting.
    QElapsedTimer clock;
    clock.start();
    const auto dialog = dialogOf(text);
    // The 10000 controls and the two buttons. Searching direct children leaves out the "..."
    // buttons, which sit inside their boxes.
    EXPECT_EQ(dialog->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 10002);
    EXPECT_TRUE(dialog->control(QStringLiteral("plik_")));
    Modal::execAnswered(*dialog, Modal::accept);
    dialog->resetControls();
    EXPECT_EQ(dialog->fieldText(u'c', u'z'), QStringLiteral("a"));
    // A wide limit, meant to catch a cost that grows far faster than the number of controls.
    EXPECT_LT(clock.elapsed(), 20000);
}

namespace {

// The add-in's dialog reset and answered by work, which ends it with Enter
// (OK) or leaves it to be cancelled; after OK the add-in runs with the
// fields the dialog hands over.
class AddinDialogFieldsTest : public EditorFixture
{
protected:
    void run(TAddinDialog *dialog, const QString &text, const Modal::Answer &work)
    {
        dialog->resetControls();
        const int result = Modal::execAnswered(*dialog, [work](QWidget *modal) {
            if (work)
                work(modal);
            if (modal->isVisible())
                Modal::reject(modal);
        });
        if (result == QDialog::Accepted)
            AddinRun::PluginClicked(edit.road(), text, dialog->fields());
    }

    // Enter in a field presses the default button, OK.
    static void pressOk(QWidget *modal) { QTest::keyClick(Modal::field(modal, "editA"), Qt::Key_Return); }
};

} // namespace

// The fields after OK fill the template: a digits field keeps its digits.
TEST_F(AddinDialogFieldsTest, OkFillsThePlaceholdersFromTheFields)
{
    const auto dialog = dialogOf(Examples);
    load(QStringLiteral("  <P>"), 5);
    run(dialog.get(), QStringLiteral("<IMG src=\"\\pD\" alt=\"\\ea\" title=\"\\eA\">\r\n"
                                     "<X w=\"\\n1\" c=\"\\kc\" a=\"\\cB\">"),
        [](QWidget *modal) {
            Modal::type(modal, "editA", QStringLiteral("kot"));
            Modal::type(modal, "nEdit1", QStringLiteral("1x2"));
            Modal::child<QComboBox>(modal, "kolorC")->setEditText(QStringLiteral("red"));
            Modal::selectItem(modal, "comboBoxB", QStringLiteral("auto"));
            pressOk(modal);
        });
    EXPECT_EQ(text(), QStringLiteral("  <P><IMG src=\"\" alt=\"kot\" title=\"kot\">\r\n"
                                     "  <X w=\"12\" c=\"red\" a=\"auto\">"));
}

TEST_F(AddinDialogFieldsTest, EachShowingStartsEmptyWithFirstItems)
{
    const auto dialog = dialogOf(Examples);
    const QString tpl = QStringLiteral("[\\eA|\\cB]");
    run(dialog.get(), tpl, [](QWidget *modal) {
        Modal::type(modal, "editA", QStringLiteral("old"));
        Modal::selectItem(modal, "comboBoxB", QStringLiteral("no"));
        pressOk(modal);
    });
    run(dialog.get(), tpl, [](QWidget *modal) {
        EXPECT_EQ(Modal::field(modal, "editA")->text(), QString());
        EXPECT_EQ(Modal::child<QComboBox>(modal, "comboBoxB")->currentText(), QStringLiteral("yes"));
        EXPECT_EQ(Modal::child<QComboBox>(modal, "kolorC")->currentText(), QString());
        EXPECT_EQ(modal->focusWidget(), Modal::child<QWidget>(modal, "editA"));
        pressOk(modal);
    });
    EXPECT_EQ(text(), QStringLiteral("[old|no][|yes]"));
}
