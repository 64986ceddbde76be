// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/FormCommands.h"
#include "forms/FormInputForm.h"
#include "forms/TextareaForm.h"

#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Fill = std::function<void(QWidget *modal)>;
using Modal::field;
using Modal::tabRound;
using Modal::type;

void selectType(QWidget *modal, const QString &type)
{
    Modal::selectItem(modal, "ComboBox1", type);
}

class FormDialogsTest : public EditorFixture
{
protected:
    // The INPUT dialog of the item of that caption, answered by fill; after
    // OK the command writes the fields the dialog hands over.
    void input(const QString &caption, const Fill &fill)
    {
        inputDialog.setInputItemCaption(caption);
        if (Modal::execAnswered(inputDialog, fill) == QDialog::Accepted)
            FormCommands::Submit(edit.road(), inputDialog.fields());
    }
    void inputOk(const QString &caption, const Fill &fill)
    {
        input(caption, [&](QWidget *m) {
            fill(m);
            Modal::clickOk(m);
        });
    }
    void textarea(const Fill &fill)
    {
        if (Modal::execAnswered(textareaDialog, fill) == QDialog::Accepted)
            FormCommands::Wielowierszowepoletekstowe(edit.road(), textareaDialog.fields());
    }
    TFormInputDialog inputDialog;
    TTextareaDialog textareaDialog;
};

} // namespace

TEST_F(FormDialogsTest, CheckedCheckbox)
{
    load(QString(), 0);
    inputOk(QStringLiteral("&Checkbox..."), [](QWidget *m) {
        EXPECT_EQ(Modal::child<QComboBox>(m, "ComboBox1")->currentText(),
                  QStringLiteral("CHECKBOX"));
        type(m, "Edit1", QStringLiteral("a"));
        type(m, "Edit2", QStringLiteral("1"));
        Modal::child<QCheckBox>(m, "CheckBox1")->click();
    });
    EXPECT_EQ(text(),
              QStringLiteral("<INPUT Type=\"CHECKBOX\" Name=\"a\" Value=\"1\" Checked>\r\n"));
    EXPECT_EQ(selStart(), text().size());
}

TEST_F(FormDialogsTest, TextWithSizeOnly)
{
    load(QString(), 0);
    inputOk(QStringLiteral("&Text..."), [](QWidget *m) { type(m, "Edit4", QStringLiteral("20")); });
    EXPECT_EQ(text(), QStringLiteral("<INPUT Type=\"TEXT\" Name=\"\" Value=\"\" Size=20>\r\n"));
}

TEST_F(FormDialogsTest, PasswordWithBothNumbers)
{
    load(QString(), 0);
    inputOk(QStringLiteral("&Password..."), [](QWidget *m) {
        type(m, "Edit3", QStringLiteral("8"));
        type(m, "Edit4", QStringLiteral("10"));
    });
    EXPECT_EQ(text(), QStringLiteral("<INPUT Type=\"PASSWORD\" Name=\"\" Value=\"\""
                                     " maxLength=8 Size=10>\r\n"));
}

TEST_F(FormDialogsTest, SwitchedTypeKeepsTheTickButDoesNotWriteIt)
{
    load(QString(), 0);
    inputOk(QStringLiteral("&Checkbox..."), [](QWidget *m) {
        auto *box = Modal::child<QCheckBox>(m, "CheckBox1");
        box->click();
        selectType(m, QStringLiteral("TEXT"));
        EXPECT_FALSE(box->isEnabled());
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(field(m, "Edit3")->isEnabled());
        EXPECT_TRUE(Modal::child<QLabel>(m, "Label5")->isEnabled());
    });
    EXPECT_EQ(text(), QStringLiteral("<INPUT Type=\"TEXT\" Name=\"\" Value=\"\">\r\n"));
}

TEST_F(FormDialogsTest, ImageChosenAfterTextDropsLengthAndSize)
{
    load(QString(), 0);
    inputOk(QStringLiteral("&Text..."), [](QWidget *m) {
        type(m, "Edit3", QStringLiteral("5"));
        type(m, "Edit4", QStringLiteral("20"));
        selectType(m, QStringLiteral("IMAGE"));
        EXPECT_FALSE(field(m, "Edit3")->isEnabled());
        EXPECT_FALSE(field(m, "Edit4")->isEnabled());
        EXPECT_FALSE(Modal::child<QLabel>(m, "Label4")->isEnabled());
        EXPECT_TRUE(field(m, "Edit5")->isEnabled());
        EXPECT_TRUE(Modal::child<QToolButton>(m, "SpeedButton1")->isEnabled());
        EXPECT_TRUE(Modal::child<QLabel>(m, "Label6")->isEnabled());
        type(m, "Edit5", QStringLiteral("b.gif"));
    });
    EXPECT_EQ(text(),
              QStringLiteral("<INPUT Type=\"IMAGE\" Name=\"\" Value=\"\" Src=\"b.gif\">\r\n"));
}

TEST_F(FormDialogsTest, InputAfterTwoSpaces)
{
    load(QStringLiteral("  "), 2);
    inputOk(QStringLiteral("&Submit..."),
            [](QWidget *m) { type(m, "Edit2", QStringLiteral("OK")); });
    EXPECT_EQ(text(), QStringLiteral("  <INPUT Type=\"SUBMIT\" Name=\"\" Value=\"OK\">\r\n  "));
    EXPECT_EQ(selStart(), text().size());
}

TEST_F(FormDialogsTest, InputAfterTextTakesTheLineIndentation)
{
    load(QStringLiteral("   ab\r\nz"), 5);
    inputOk(QStringLiteral("&Hidden..."), [](QWidget *) {});
    const QString before =
        QStringLiteral("   ab<INPUT Type=\"HIDDEN\" Name=\"\" Value=\"\">\r\n   ");
    EXPECT_EQ(text(), before + QStringLiteral("\r\nz"));
    EXPECT_EQ(selStart(), before.size());
}

TEST_F(FormDialogsTest, EachShowingStartsEmpty)
{
    load(QString(), 0);
    inputOk(QStringLiteral("&Text..."), [](QWidget *m) {
        type(m, "Edit1", QStringLiteral("n"));
        type(m, "Edit3", QStringLiteral("4"));
    });
    input(QStringLiteral("Ra&dio..."), [](QWidget *m) {
        for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"})
            EXPECT_TRUE(field(m, name)->text().isEmpty()) << name;
        EXPECT_FALSE(Modal::child<QCheckBox>(m, "CheckBox1")->isChecked());
        EXPECT_TRUE(Modal::child<QCheckBox>(m, "CheckBox1")->isEnabled());
        Modal::reject(m);
    });
    EXPECT_EQ(inputDialog.InputItemCaption(), QStringLiteral("Ra&dio..."));
}

TEST_F(FormDialogsTest, CancelWritesNothing)
{
    load(QStringLiteral("ab"), 1);
    input(QStringLiteral("&Reset..."), [](QWidget *m) {
        type(m, "Edit1", QStringLiteral("x"));
        Modal::child<QPushButton>(m, "BitBtn2")->click();
    });
    textarea([](QWidget *m) {
        type(m, "Edit1", QStringLiteral("3"));
        Modal::child<QPushButton>(m, "BitBtn2")->click();
    });
    EXPECT_EQ(text(), QStringLiteral("ab"));
    EXPECT_EQ(selStart(), 1);
}

TEST_F(FormDialogsTest, NumericFieldsKeepOnlyDigits)
{
    input(QStringLiteral("&Text..."), [](QWidget *m) {
        type(m, "Edit3", QStringLiteral("1a%2"));
        type(m, "Edit4", QStringLiteral("-3 "));
        EXPECT_EQ(field(m, "Edit3")->text(), QStringLiteral("12"));
        EXPECT_EQ(field(m, "Edit4")->text(), QStringLiteral("3"));
        type(m, "Edit1", QStringLiteral("a%"));
        EXPECT_EQ(field(m, "Edit1")->text(), QStringLiteral("a%"));
        Modal::reject(m);
    });
    textarea([](QWidget *m) {
        type(m, "Edit1", QStringLiteral("4x%"));
        type(m, "Edit2", QStringLiteral("%5"));
        EXPECT_EQ(field(m, "Edit1")->text(), QStringLiteral("4"));
        EXPECT_EQ(field(m, "Edit2")->text(), QStringLiteral("5"));
        Modal::reject(m);
    });
}

TEST_F(FormDialogsTest, PictureChooserMatchesJpegFiles)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("foto.jpeg"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    load(QString(), 0);
    inputOk(QStringLiteral("&Image..."), [&](QWidget *m) {
        auto *chooser = Modal::child<QFileDialog>(m, "OpenDialog1");
        EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Wybierz rysunek"));
        const QStringList filters = chooser->nameFilters();
        ASSERT_EQ(filters.size(), 2);
        auto *types = chooser->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
        ASSERT_TRUE(types);
        ASSERT_EQ(types->count(), 2);
        EXPECT_EQ(types->itemText(0), QStringLiteral("rysunki *.png, *.jpg, *.jpeg, *.gif, *.svg, *.webp"));
        EXPECT_EQ(types->itemText(1), QStringLiteral("wszystkie pliki"));
        // The masks are what the last parentheses of a filter hold.
        const QRegularExpression masks(QStringLiteral("\\(([^()]*)\\)$"));
        const QStringList pictureMasks =
            masks.match(filters[0]).captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        EXPECT_TRUE(QDir::match(pictureMasks, QStringLiteral("foto.jpeg")));
        EXPECT_TRUE(QDir::match(pictureMasks, QStringLiteral("a.jpg")));
        for (const char *name : {"a.gif", "a.png", "a.svg", "a.webp"})
            EXPECT_TRUE(QDir::match(pictureMasks, QString::fromLatin1(name))) << name;
        EXPECT_FALSE(QDir::match(pictureMasks, QStringLiteral("a.html")));
        Modal::clickChoosingFile(m, "SpeedButton1", picture);
        EXPECT_EQ(field(m, "Edit5")->text(), picture);
    });
    EXPECT_EQ(text(), QStringLiteral("<INPUT Type=\"IMAGE\" Name=\"\" Value=\"\" Src=\"")
                          + picture + QStringLiteral("\">\r\n"));
}

namespace {

// The type that each menu caption preselects.
struct CaptionCase {
    const char *caption;
    const char *type;
};

void PrintTo(const CaptionCase &c, std::ostream *os)
{
    *os << c.type;
}

class InputDialogCaptionTest : public FormDialogsTest, public testing::WithParamInterface<CaptionCase>
{
};

} // namespace

TEST_P(InputDialogCaptionTest, PreselectsTheType)
{
    const CaptionCase c = GetParam();
    input(QString::fromUtf8(c.caption), [&](QWidget *m) {
        EXPECT_EQ(Modal::child<QComboBox>(m, "ComboBox1")->currentText(),
                  QString::fromLatin1(c.type));
        Modal::reject(m);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Captions, InputDialogCaptionTest,
    testing::Values(CaptionCase{"&Submit...", "SUBMIT"}, CaptionCase{"&Reset...", "RESET"},
                    CaptionCase{"&Button...", "BUTTON"}, CaptionCase{"&Text...", "TEXT"},
                    CaptionCase{"&Password...", "PASSWORD"},
                    CaptionCase{"&Checkbox...", "CHECKBOX"}, CaptionCase{"Ra&dio...", "RADIO"},
                    CaptionCase{"&Image...", "IMAGE"}, CaptionCase{"&Hidden...", "HIDDEN"}),
    PrintedName());

TEST_F(FormDialogsTest, UnknownCaptionKeepsTheLastType)
{
    input(QStringLiteral("&Password..."), Modal::reject);
    for (const char *caption : {"&pole", "x", "&radio"}) {
        input(QString::fromLatin1(caption), [](QWidget *m) {
            EXPECT_EQ(Modal::child<QComboBox>(m, "ComboBox1")->currentText(),
                      QStringLiteral("PASSWORD"));
            EXPECT_TRUE(field(m, "Edit3")->isEnabled());
            Modal::reject(m);
        });
    }
}

TEST_F(FormDialogsTest, TextareaAfterTextOnAnIndentedLine)
{
    load(QStringLiteral("  ab cd"), 5);
    textarea([](QWidget *m) {
        EXPECT_EQ(QApplication::focusWidget(), Modal::child<QWidget>(m, "Edit1"));
        type(m, "Edit1", QStringLiteral("20"));
        type(m, "Edit2", QStringLiteral("3"));
        auto *memo = Modal::child<QPlainTextEdit>(m, "Memo1");
        QTest::keyClicks(memo, QStringLiteral("  one"));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("two"));
        EXPECT_TRUE(m->isVisible()) << "Enter in the text is a line break";
        Modal::clickOk(m);
    });
    const QString before =
        QStringLiteral("  ab \r\n<TEXTAREA Cols=20 Rows=3>  one\r\ntwo</TEXTAREA>");
    EXPECT_EQ(text(), before + QStringLiteral("cd"));
    EXPECT_EQ(selStart(), before.size());
}

TEST_F(FormDialogsTest, TextareaInsideLeadingSpacesGoesToTheLineStart)
{
    load(QStringLiteral("x\r\n    y"), 5);
    textarea([](QWidget *m) {
        auto *memo = Modal::child<QPlainTextEdit>(m, "Memo1");
        QTest::keyClicks(memo, QStringLiteral("t"));
        QTest::keyClick(memo, Qt::Key_Return);
        Modal::clickOk(m);
    });
    const QString before = QStringLiteral("x\r\n<TEXTAREA>t\r\n</TEXTAREA>");
    EXPECT_EQ(text(), before + QStringLiteral("    y"));
    EXPECT_EQ(selStart(), before.size());
}

TEST_F(FormDialogsTest, TextareaShowingStartsEmpty)
{
    textarea([](QWidget *m) {
        type(m, "Edit1", QStringLiteral("1"));
        QTest::keyClicks(Modal::child<QPlainTextEdit>(m, "Memo1"), QStringLiteral("q"));
        Modal::reject(m);
    });
    textarea([](QWidget *m) {
        EXPECT_TRUE(field(m, "Edit1")->text().isEmpty());
        EXPECT_TRUE(Modal::child<QPlainTextEdit>(m, "Memo1")->toPlainText().isEmpty());
        Modal::reject(m);
    });
}

TEST_F(FormDialogsTest, InputDialogTabOrderFollowsTheType)
{
    input(QStringLiteral("&Text..."), [](QWidget *m) {
        auto *types = Modal::child<QWidget>(m, "ComboBox1");
        types->setFocus();
        EXPECT_EQ(tabRound(8), (QStringList{"ComboBox1", "Edit1", "Edit2", "Edit3", "Edit4",
                                            "BitBtn1", "BitBtn2", "ComboBox1"}));
        selectType(m, QStringLiteral("IMAGE"));
        types->setFocus();
        EXPECT_EQ(tabRound(8), (QStringList{"ComboBox1", "Edit1", "Edit2", "Edit5",
                                            "SpeedButton1", "BitBtn1", "BitBtn2", "ComboBox1"}));
        selectType(m, QStringLiteral("RADIO"));
        types->setFocus();
        EXPECT_EQ(tabRound(5),
                  (QStringList{"ComboBox1", "Edit1", "Edit2", "CheckBox1", "BitBtn1"}));
        Modal::reject(m);
    });
}

TEST_F(FormDialogsTest, TextareaTabOrder)
{
    textarea([](QWidget *m) {
        EXPECT_EQ(tabRound(6),
                  (QStringList{"Edit1", "Edit2", "Memo1", "BitBtn1", "BitBtn2", "Edit1"}));
        Modal::reject(m);
    });
}

TEST_F(FormDialogsTest, EnterPressesOkAndEscapeCancels)
{
    load(QString(), 0);
    input(QStringLiteral("&Button..."), [](QWidget *m) {
        type(m, "Edit1", QStringLiteral("b"));
        QTest::keyClick(field(m, "Edit1"), Qt::Key_Return);
    });
    EXPECT_EQ(text(), QStringLiteral("<INPUT Type=\"BUTTON\" Name=\"b\" Value=\"\">\r\n"));
    input(QStringLiteral("&Button..."), [](QWidget *m) {
        QTest::keyClick(field(m, "Edit2"), Qt::Key_Escape);
    });
    textarea([](QWidget *m) {
        type(m, "Edit2", QStringLiteral("2"));
        QTest::keyClick(field(m, "Edit2"), Qt::Key_Return);
    });
    EXPECT_EQ(text(), QStringLiteral("<INPUT Type=\"BUTTON\" Name=\"b\" Value=\"\">\r\n"
                                     "<TEXTAREA Rows=2></TEXTAREA>"));
    textarea([](QWidget *m) { QTest::keyClick(field(m, "Edit1"), Qt::Key_Escape); });
    EXPECT_EQ(selStart(), text().size());
}
