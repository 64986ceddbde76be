// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/DocumentFixture.h"

#include "document/PageCommands.h"
#include "forms/BodyForm.h"
#include "forms/FramesForm.h"
#include "forms/NewFrameForm.h"
#include "pickers/FileChooser.h"
#include "pickers/Kolory.h"

#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using Modal::click;
using Modal::type;

struct Frame {
    QString source;
    QString name;
    QString scrolling;
};

class FramesTest : public DocumentFixture
{
protected:
    static QTreeWidget *list(QWidget *m) { return Modal::child<QTreeWidget>(m, "ListView1"); }
    static QStringList sources(QWidget *m)
    {
        QStringList s;
        for (int i = 0; i < list(m)->topLevelItemCount(); ++i)
            s << list(m)->topLevelItem(i)->text(0);
        return s;
    }
    // "Dodaj Ramkę" with the frame dialog filled and confirmed.
    static void add(QWidget *m, const Frame &frame)
    {
        Modal::clickAnswered(m, "Button1", [&frame](QWidget *f) {
            type(f, "Edit1", frame.source);
            type(f, "Edit2", frame.name);
            if (!frame.scrolling.isEmpty())
                Modal::selectItem(f, "ComboBox1", frame.scrolling);
            Modal::clickOk(f);
        });
    }
    static void select(QWidget *m, int row)
    {
        list(m)->setCurrentItem(list(m)->topLevelItem(row));
    }
    // The frames dialog answered by fill; after OK Ramki writes its fields.
    void ramki(const Modal::Answer &fill)
    {
        if (Modal::execAnswered(frames, fill) == QDialog::Accepted)
            PageCommands::Ramki(edit.road(), frames.fields());
    }
    // The frames dialog, then after its OK the body dialog, each answered;
    // after both OKs RamkiZwyk writes the fields they hand over.
    void ramkiZwykAnswered(const Modal::Answer &framesAnswer, const Modal::Answer &bodyAnswer)
    {
        if (Modal::execAnswered(frames, framesAnswer) != QDialog::Accepted)
            return;
        const PageMarkup::FramesetFields layout = frames.fields();
        if (Modal::execAnswered(body, bodyAnswer) == QDialog::Accepted)
            PageCommands::RamkiZwyk(edit.road(), layout, body.fields());
    }
    // RamkiZwyk with the frames dialog filled and confirmed, then the body
    // dialog answered by body.
    void ramkiZwyk(const Modal::Answer &fill, const Modal::Answer &bodyAnswer)
    {
        ramkiZwykAnswered(
            [&](QWidget *m) {
                fill(m);
                Modal::clickOk(m);
            },
            bodyAnswer);
    }

    TColorDialog colors;
    TNewFrameOptions newFrame{colors};
    TFramesOptions frames{colors, newFrame};
    TBodyOptions body{colors};
};

const QString Head = QStringLiteral("<HTML>\r\n  <HEAD>\r\n\r\n  </HEAD>\r\n\r\n");

} // namespace

TEST_F(FramesTest, CaptionsAndControls)
{
    EXPECT_EQ(frames.objectName(), QStringLiteral("FramesOptions"));
    EXPECT_EQ(frames.windowTitle(), QStringLiteral("Opcje Ramek"));
    EXPECT_EQ(newFrame.objectName(), QStringLiteral("NewFrameOptions"));
    EXPECT_EQ(newFrame.windowTitle(), QStringLiteral("Nowa ramka"));
    EXPECT_EQ(frames.findChild<QGroupBox *>(QStringLiteral("GroupBox1"))->title(),
              QStringLiteral("Rozmieść ramki:"));
    EXPECT_EQ(frames.findChild<QGroupBox *>(QStringLiteral("GroupBox2"))->title(),
              QStringLiteral("Ogólne parametry ramek:"));
    EXPECT_EQ(frames.findChild<QLineEdit *>(QStringLiteral("Edit1"))->toolTip(),
              QStringLiteral("wartość, wartość% lub *"));
    EXPECT_EQ(frames.findChild<QLabel *>(QStringLiteral("Label2"))->text(),
              QStringLiteral("(wprowadź wartości oddzielając je przecinkami)"));
    const QStringList buttons = {"Dodaj Ramkę", "Usuń ramkę", "do góry", "do dołu"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(frames.findChild<QPushButton *>(QStringLiteral("Button%1").arg(i + 1))->text(), buttons[i]);
    auto *header = frames.findChild<QTreeWidget *>(QStringLiteral("ListView1"))->headerItem();
    EXPECT_EQ(header->text(0), QStringLiteral("źródło"));
    EXPECT_EQ(header->text(1), QStringLiteral("nazwa ramki"));
    EXPECT_EQ(header->text(2), QStringLiteral("inne"));

    auto *scrolling = newFrame.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    EXPECT_FALSE(scrolling->isEditable());
    EXPECT_EQ(scrolling->count(), 4);
    EXPECT_EQ(scrolling->itemText(3), QStringLiteral("auto"));
    auto *chooser = newFrame.findChild<TFileChooser *>(QStringLiteral("OpenDialog1"));
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Wybierz źródło ramki"));
    EXPECT_EQ(chooser->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->itemText(0),
              FileFilters::Documents.shown);
}

TEST_F(FramesTest, StartingValuesWriteHalfAndHalfColumns)
{
    load(QString());
    ramki([](QWidget *m) {
        activate(m);
        EXPECT_TRUE(Modal::child<QCheckBox>(m, "CheckBox1")->isChecked());
        EXPECT_FALSE(Modal::child<QCheckBox>(m, "CheckBox2")->isChecked());
        EXPECT_EQ(Modal::focused(m)->objectName(), QStringLiteral("Edit1"));
        Modal::key(m, Qt::Key_Return);
    });
    EXPECT_EQ(text(), Head + QStringLiteral("  <FRAMESET cols=\"50%,50%\">\r\n  </FRAMESET>\r\n"
                                            "  <NOFRAMES>\r\n\r\n  </NOFRAMES>\r\n</HTML>"));
    EXPECT_EQ(selStart(), 18);
    EXPECT_EQ(clipboardText(), QStringLiteral("clip"));
}

TEST_F(FramesTest, FramesAddedMovedAndRemovedComeOutInListOrder)
{
    load(QStringLiteral("abc"));
    ramki([](QWidget *m) {
        add(m, {"a.htm", "main", "no"});
        add(m, {"b.htm", "", ""});
        add(m, {"c.htm", "", ""});
        add(m, {"d.htm", "", ""});
        select(m, 2);
        click(m, "Button3");
        EXPECT_EQ(sources(m), (QStringList{"a.htm", "c.htm", "b.htm", "d.htm"}));
        EXPECT_EQ(list(m)->currentItem()->text(0), QStringLiteral("c.htm"));
        EXPECT_EQ(m->focusWidget(), list(m));
        select(m, 0);
        click(m, "Button4");
        EXPECT_EQ(sources(m), (QStringList{"c.htm", "a.htm", "b.htm", "d.htm"}));
        EXPECT_TRUE(list(m)->currentItem()->isSelected());
        select(m, 3);
        click(m, "Button2");
        Modal::clickOk(m);
    });
    EXPECT_EQ(text(), Head + QStringLiteral("  <FRAMESET cols=\"50%,50%\">\r\n"
                                            "    <FRAME src=\"c.htm\">\r\n"
                                            "    <FRAME src=\"a.htm\" name=\"main\" scrolling=\"no\">\r\n"
                                            "    <FRAME src=\"b.htm\">\r\n"
                                            "  </FRAMESET>\r\n  <NOFRAMES>\r\n\r\n  </NOFRAMES>\r\n</HTML>abc"));
}

TEST_F(FramesTest, ListButtonsAtTheEdgesOrWithoutSelectionDoNothing)
{
    Modal::execAnswered(frames, [](QWidget *m) {
        click(m, "Button2");
        click(m, "Button3");
        add(m, {"a.htm", "", ""});
        add(m, {"b.htm", "", ""});
        list(m)->clearSelection();
        click(m, "Button2");
        click(m, "Button4");
        EXPECT_EQ(sources(m), (QStringList{"a.htm", "b.htm"}));
        select(m, 0);
        click(m, "Button3");
        select(m, 1);
        click(m, "Button4");
        EXPECT_EQ(sources(m), (QStringList{"a.htm", "b.htm"}));
    });
}

TEST_F(FramesTest, OneArrangementBoxStaysTicked)
{
    Modal::execAnswered(frames, [](QWidget *m) {
        auto *cols = Modal::child<QCheckBox>(m, "CheckBox1");
        auto *rows = Modal::child<QCheckBox>(m, "CheckBox2");
        cols->click();
        EXPECT_TRUE(cols->isChecked());
        rows->click();
        cols->click();
        EXPECT_FALSE(cols->isChecked());
        EXPECT_TRUE(rows->isChecked());
        rows->click();
        EXPECT_TRUE(rows->isChecked());
    });
}

TEST_F(FramesTest, ShowingResetsArrangementAndListButKeepsGeneralParameters)
{
    Modal::execAnswered(frames, [](QWidget *m) {
        click(m, "CheckBox2");
        click(m, "CheckBox1");
        retype(m, "Edit1", QStringLiteral("1,2"));
        type(m, "Edit2", QStringLiteral("3,4"));
        type(m, "Edit3", QStringLiteral("3x"));
        typeColor(m, "ComboBox1", QStringLiteral("red"));
        click(m, "CheckBox3");
        add(m, {"a.htm", "", ""});
        Modal::clickOk(m);
    });
    load(QString());
    ramki([](QWidget *m) {
        EXPECT_EQ(textOf(m, "Edit1"), QStringLiteral("50%,50%"));
        EXPECT_TRUE(textOf(m, "Edit2").isEmpty());
        EXPECT_EQ(list(m)->topLevelItemCount(), 0);
        Modal::clickOk(m);
    });
    EXPECT_EQ(EditorText::lineText(edit, 5),
              QStringLiteral("  <FRAMESET cols=\"50%,50%\" border=3 borderColor=red frameBorder=0>"));
}

TEST_F(FramesTest, GeneralColourButtonFillsItsBox)
{
    Modal::execAnswered(frames, [](QWidget *m) {
        Modal::clickAnswered(m, "SpeedButton1", Modal::accept);
        EXPECT_EQ(textOf(m, "ComboBox1"), QStringLiteral("black"));
    });
}

TEST_F(FramesTest, NewFrameOkNeedsASourceAndEveryFieldGoesIntoTheRow)
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("lewa.htm"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Modal::execAnswered(frames, [&](QWidget *m) {
        Modal::clickAnswered(m, "Button1", [&](QWidget *f) {
            auto *ok = Modal::child<QPushButton>(f, "BitBtn1");
            EXPECT_FALSE(ok->isEnabled());
            type(f, "Edit1", QStringLiteral("x"));
            EXPECT_TRUE(ok->isEnabled());
            retype(f, "Edit1", QString());
            EXPECT_FALSE(ok->isEnabled());
            Modal::clickChoosingFile(f, "SpeedButton1", page);
            EXPECT_EQ(textOf(f, "Edit1"), page);
            EXPECT_TRUE(ok->isEnabled());
            type(f, "Edit2", QStringLiteral("lewa"));
            type(f, "Edit3", QStringLiteral("4a"));
            type(f, "Edit4", QStringLiteral("5"));
            Modal::selectItem(f, "ComboBox1", QStringLiteral("auto"));
            click(f, "CheckBox1");
            type(f, "Edit5", QStringLiteral("2"));
            Modal::clickAnswered(f, "SpeedButton2", Modal::accept);
            click(f, "CheckBox2");
            Modal::clickOk(f);
        });
        ASSERT_EQ(list(m)->topLevelItemCount(), 1);
        const QTreeWidgetItem *row = list(m)->topLevelItem(0);
        EXPECT_EQ(row->text(0), page);
        EXPECT_EQ(row->text(1), QStringLiteral("lewa"));
        EXPECT_EQ(row->text(2), QStringLiteral(" marginWidth=\"4\" marginHeight=\"5\" scrolling=\"auto\""
                                               " noresize border=2 borderColor=black frameBorder=0"));
        // The next frame starts from empty fields.
        Modal::clickAnswered(m, "Button1", [](QWidget *f) {
            for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "ComboBox1", "ComboBox2"})
                EXPECT_TRUE(textOf(f, name).isEmpty()) << name;
            EXPECT_FALSE(Modal::child<QCheckBox>(f, "CheckBox1")->isChecked());
            EXPECT_FALSE(Modal::child<QCheckBox>(f, "CheckBox2")->isChecked());
            EXPECT_FALSE(Modal::child<QPushButton>(f, "BitBtn1")->isEnabled());
            Modal::reject(f);
        });
        EXPECT_EQ(list(m)->topLevelItemCount(), 1);
    });
}

TEST_F(FramesTest, FramesetWithBodyWritesTheNoframesBody)
{
    load(QStringLiteral("abc"));
    ramkiZwyk(
        [](QWidget *m) {
            click(m, "CheckBox2");
            type(m, "Edit2", QStringLiteral("*"));
            type(m, "Edit3", QStringLiteral("1"));
            add(m, {"a.htm", "", ""});
        },
        [](QWidget *b) {
            typeColor(b, "ComboBox2", QStringLiteral("red"));
            Modal::clickOk(b);
        });
    EXPECT_EQ(text(), Head + QStringLiteral("  <FRAMESET cols=\"50%,50%\" rows=\"*\" border=1 >\r\n"
                                            "    <FRAME src=\"a.htm\">\r\n"
                                            "  </FRAMESET>\r\n  <NOFRAMES>\r\n  <BODY text=\"red\">\r\n\r\n"
                                            "  </BODY>\r\n  </NOFRAMES>\r\n</HTML>abc"));
    EXPECT_EQ(selStart(), 18);
}

TEST_F(FramesTest, CancellingEitherDialogInsertsNothing)
{
    load(QStringLiteral("abc"), 1);
    ramki(Modal::reject);
    ramkiZwykAnswered(Modal::reject, Modal::accept);
    ramkiZwyk([](QWidget *m) { add(m, {"a.htm", "", ""}); }, Modal::reject);
    EXPECT_EQ(text(), QStringLiteral("abc"));
    EXPECT_EQ(selStart(), 1);
    EXPECT_EQ(clipboardText(), QStringLiteral("clip"));
}

TEST_F(FramesTest, TabGoesFromTheArrangementToTheListButtons)
{
    Modal::execAnswered(frames, [](QWidget *) {
        EXPECT_EQ(Modal::tabRound(16),
                  (QStringList{"Edit1", "Edit2", "Edit3", "ComboBox1", "SpeedButton1", "CheckBox3", "ListView1",
                               "Button1", "Button2", "Button3", "Button4", "BitBtn1", "BitBtn2", "CheckBox1",
                               "CheckBox2", "Edit1"}));
    });
}
