// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/DocumentFixture.h"

#include "document/PageCommands.h"
#include "forms/BodyForm.h"
#include "pickers/FileChooser.h"
#include "pickers/Kolory.h"

#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Modal::click;
using Modal::type;

class BodyOptionsTest : public DocumentFixture
{
protected:
    // The dialog answered by fill, which closes it itself; after OK Zwykly
    // writes the fields the dialog hands over.
    void run(const Modal::Answer &fill)
    {
        if (Modal::execAnswered(dialog, fill) == QDialog::Accepted)
            PageCommands::Zwykly(edit.road(), dialog.fields());
    }
    void runOk(const Modal::Answer &fill)
    {
        run([&](QWidget *m) {
            fill(m);
            Modal::clickOk(m);
        });
    }
    QStringList labels() const
    {
        QStringList texts;
        for (const QLabel *l : dialog.findChildren<QLabel *>())
            texts << l->text();
        return texts;
    }

    TColorDialog colors;
    TBodyOptions dialog{colors};
};

const QStringList PlainPage = {"<HTML>",     "  <HEAD>",  "", "  </HEAD>", "",
                               "  <BODY>", "",         "  </BODY>", "</HTML>"};

// A picker answer: the named colour chosen, then OK.
Modal::Answer pickColor(const QString &name)
{
    return [name](QWidget *picker) {
        auto *list = Modal::child<QListWidget>(picker, "ListBox1");
        list->setCurrentRow(int(TColorDialog::NamedColors().indexOf(name)));
        Modal::clickOk(picker);
    };
}

} // namespace

TEST_F(BodyOptionsTest, CaptionsAndControls)
{
    EXPECT_EQ(dialog.objectName(), QStringLiteral("BodyOptions"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Opcje ciała dokumentu"));
    for (const char *label : {"Kolor tła:", "Rysunek tła:", "Kolor tekstu:", "Kolor zwykłego odsyłacza:",
                              "Kolor aktywnego odsyłacza:", "Kolor odwiedzonego odsyłacza:", "Lewy:", "Prawy:",
                              "Górny:"})
        EXPECT_TRUE(labels().contains(QString::fromUtf8(label))) << label;
    EXPECT_EQ(dialog.findChild<QGroupBox *>(QStringLiteral("GroupBox1"))->title(),
              QStringLiteral("Kolory odsyłaczy:"));
    EXPECT_EQ(dialog.findChild<QGroupBox *>(QStringLiteral("GroupBox2"))->title(), QStringLiteral("Marginesy:"));
    EXPECT_EQ(dialog.findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->text(),
              QStringLiteral("bez paska przewijania"));
    EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->text(), QStringLiteral("Anuluj"));
    for (int i = 1; i <= 5; ++i) {
        const auto *box = dialog.findChild<QComboBox *>(QStringLiteral("ComboBox%1").arg(i));
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isEditable());
        EXPECT_EQ(box->count(), 16);
        EXPECT_EQ(box->itemText(0), QStringLiteral("black"));
    }
    auto *chooser = dialog.findChild<TFileChooser *>(QStringLiteral("OpenDialog1"));
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Wybierz rysunek tła"));
    auto *types = chooser->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    ASSERT_TRUE(types);
    EXPECT_EQ(types->itemText(0), FileFilters::Pictures.shown);
    EXPECT_EQ(types->itemText(1), QStringLiteral("wszystkie pliki"));
}

TEST_F(BodyOptionsTest, EmptyDocumentGetsNineLinesWithCaretInsideHead)
{
    load(QString());
    runOk([](QWidget *) {});
    EXPECT_EQ(text(), lines(PlainPage));
    EXPECT_EQ(selStart(), 18);
    EXPECT_EQ(selLength(), 0);
    EXPECT_EQ(clipboardText(), QStringLiteral("clip"));
}

TEST_F(BodyOptionsTest, FormerTextFollowsTheTemplateAndCaretStaysInTemplateHead)
{
    load(QStringLiteral("abc<HEAD>\r\n<TITLE>x</TITLE>\r\n</HEAD>"), 5);
    runOk([](QWidget *m) { typeColor(m, "ComboBox1", QStringLiteral("red")); });
    EXPECT_TRUE(text().startsWith(QStringLiteral("<HTML>\r\n  <HEAD>\r\n\r\n  </HEAD>\r\n\r\n"
                                                 "  <BODY bgColor=\"red\">\r\n")));
    EXPECT_TRUE(text().endsWith(QStringLiteral("</HTML>abc<HEAD>\r\n<TITLE>x</TITLE>\r\n</HEAD>")));
    EXPECT_EQ(selStart(), 18);
}

TEST_F(BodyOptionsTest, CancelChangesNothing)
{
    load(QStringLiteral("abc"), 2);
    run(Modal::reject);
    EXPECT_EQ(text(), QStringLiteral("abc"));
    EXPECT_EQ(selStart(), 2);
    EXPECT_EQ(clipboardText(), QStringLiteral("clip"));
}

TEST_F(BodyOptionsTest, EveryFieldFromTheDialogInItsPlace)
{
    load(QString());
    runOk([](QWidget *m) {
        typeColor(m, "ComboBox1", QStringLiteral("red"));
        type(m, "Edit1", QStringLiteral("t.gif"));
        typeColor(m, "ComboBox2", QStringLiteral("white"));
        typeColor(m, "ComboBox3", QStringLiteral("blue"));
        typeColor(m, "ComboBox4", QStringLiteral("lime"));
        typeColor(m, "ComboBox5", QStringLiteral("navy"));
        type(m, "Edit2", QStringLiteral("10"));
        type(m, "Edit3", QStringLiteral("0"));
        type(m, "Edit4", QStringLiteral("5"));
        click(m, "CheckBox1");
    });
    EXPECT_EQ(EditorText::lineText(edit, 5),
              QStringLiteral("  <BODY bgColor=\"red\" background=\"t.gif\" text=\"white\" link=\"blue\""
                             " alink=\"lime\" vlink=\"navy\" leftMargin=\"10\" rightMargin=\"0\""
                             " topMargin=\"5\" scroll=\"no\">"));
}

TEST_F(BodyOptionsTest, ShowingEmptiesTheFieldsButKeepsTheScrollBarBox)
{
    Modal::execAnswered(dialog, [](QWidget *m) {
        typeColor(m, "ComboBox3", QStringLiteral("red"));
        type(m, "Edit1", QStringLiteral("a.gif"));
        type(m, "Edit4", QStringLiteral("7"));
        click(m, "CheckBox1");
        Modal::clickOk(m);
    });
    Modal::execAnswered(dialog, [](QWidget *m) {
        for (const char *name : {"ComboBox1", "Edit1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5",
                                 "Edit2", "Edit3", "Edit4"})
            EXPECT_TRUE(textOf(m, name).isEmpty()) << name;
        EXPECT_TRUE(Modal::child<QCheckBox>(m, "CheckBox1")->isChecked());
        QWidget *box = Modal::child<QComboBox>(m, "ComboBox1");
        QWidget *focus = Modal::focused(m);
        EXPECT_TRUE(focus == box || box->isAncestorOf(focus)) << focus->objectName().toStdString();
    });
}

TEST_F(BodyOptionsTest, MarginFieldsTakeDigitsOnly)
{
    Modal::execAnswered(dialog, [](QWidget *m) {
        for (const char *name : {"Edit2", "Edit3", "Edit4"}) {
            type(m, name, QStringLiteral("1a-2 %"));
            Modal::field(m, name)->setFocus();
            Modal::key(m, Qt::Key_Backspace);
            EXPECT_EQ(textOf(m, name), QStringLiteral("1")) << name;
        }
    });
}

TEST_F(BodyOptionsTest, ColourButtonsFillTheirOwnBoxOnlyOnOk)
{
    const std::pair<const char *, const char *> buttons[] = {{"SpeedButton2", "ComboBox1"},
                                                             {"SpeedButton3", "ComboBox2"},
                                                             {"SpeedButton4", "ComboBox3"},
                                                             {"SpeedButton5", "ComboBox4"},
                                                             {"SpeedButton6", "ComboBox5"}};
    Modal::execAnswered(dialog, [&](QWidget *m) {
        for (const auto &[button, box] : buttons) {
            typeColor(m, box, QStringLiteral("kept"));
            Modal::clickAnswered(m, button, Modal::reject);
            EXPECT_EQ(textOf(m, box), QStringLiteral("kept")) << button;
            Modal::clickAnswered(m, button, pickColor(QStringLiteral("teal")));
            EXPECT_EQ(textOf(m, box), QStringLiteral("teal")) << button;
        }
        for (const auto &[button, box] : buttons)
            EXPECT_EQ(textOf(m, box), QStringLiteral("teal")) << box;
    });
}

TEST_F(BodyOptionsTest, PictureButtonPutsTheFullPathAndCancelKeepsTheField)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("tlo.gif"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Modal::execAnswered(dialog, [&](QWidget *m) {
        type(m, "Edit1", QStringLiteral("typed"));
        Modal::clickAnswered(m, "SpeedButton1", Modal::reject);
        EXPECT_EQ(textOf(m, "Edit1"), QStringLiteral("typed"));
        Modal::clickChoosingFile(m, "SpeedButton1", picture);
        EXPECT_EQ(textOf(m, "Edit1"), picture);
    });
}

TEST_F(BodyOptionsTest, EnterConfirmsAndEscCancels)
{
    load(QStringLiteral("x"));
    run([](QWidget *m) {
        activate(m);
        Modal::key(m, Qt::Key_Escape);
    });
    EXPECT_EQ(text(), QStringLiteral("x"));
    run([](QWidget *m) {
        activate(m);
        typeColor(m, "ComboBox1", QStringLiteral("red"));
        Modal::key(m, Qt::Key_Return);
    });
    EXPECT_EQ(EditorText::lineText(edit, 5), QStringLiteral("  <BODY bgColor=\"red\">"));
}

TEST_F(BodyOptionsTest, TemplateIsOneUndoStep)
{
    load(QStringLiteral("abc"));
    runOk([](QWidget *) {});
    edit.undo();
    EXPECT_EQ(text(), QStringLiteral("abc"));
}

TEST_F(BodyOptionsTest, TabGoesThroughTheFieldsTopDown)
{
    Modal::execAnswered(dialog, [](QWidget *) {
        EXPECT_EQ(Modal::tabRound(19),
                  (QStringList{"ComboBox1", "SpeedButton2", "Edit1", "SpeedButton1", "ComboBox2", "SpeedButton3",
                               "ComboBox3", "SpeedButton4", "ComboBox4", "SpeedButton5", "ComboBox5",
                               "SpeedButton6", "Edit2", "Edit3", "Edit4", "CheckBox1", "BitBtn1", "BitBtn2",
                               "ComboBox1"}));
    });
}
