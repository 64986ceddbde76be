// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/StyleForm.h"
#include "pickers/FileChooser.h"
#include "pickers/GetString.h"
#include "pickers/Kolory.h"

#include "StyleDialogUser.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using Modal::child;

using StyleUser::box;
using StyleUser::shownRows;

class StyleDialogTest : public testing::Test
{
protected:
    // Runs the dialog with work as the user; false when it was not accepted.
    bool run(const std::function<void(QWidget *)> &work)
    {
        return Modal::execAnswered(dialog, [&](QWidget *m) {
                   modal = m;
                   work(m);
               })
               == QDialog::Accepted;
    }

    void tag(const QString &text) { StyleUser::tag(modal, text); }
    void klass(const QString &text) { StyleUser::klass(modal, text); }
    void property(const QString &name) { StyleUser::property(modal, name); }
    void value(const QString &text) { StyleUser::value(modal, text); }
    void add() { Modal::click(modal, "SpeedButton3"); }
    void remove() { Modal::click(modal, "SpeedButton4"); }
    QString unit() const { return box(modal, "ComboBox5")->currentText(); }
    bool unitEnabled() const { return box(modal, "ComboBox5")->isEnabled(); }
    void addProperty(const QString &t, const QString &k, const QString &p, const QString &v)
    {
        StyleUser::addProperty(modal, t, k, p, v);
    }

    TColorDialog colors;
    TGetStringForm prompt;
    TStyleDialog dialog{colors, prompt};
    QWidget *modal = nullptr;
};

} // namespace

TEST_F(StyleDialogTest, TheTagChoosesTheShortOrTheLongPropertyList)
{
    run([&](QWidget *m) {
        QComboBox *shortList = box(m, "ComboBox2");
        QComboBox *longList = box(m, "ComboBox3");
        EXPECT_TRUE(shortList->isVisible());
        EXPECT_FALSE(shortList->isEnabled());
        EXPECT_FALSE(longList->isVisible());
        EXPECT_EQ(box(m, "ComboBox1")->count(), 22);
        struct Case {
            const char *tag;
            bool longShown;
        };
        for (const Case &c : {Case{"P", true}, Case{"B", false}, Case{"h1", true},
                              Case{"TD", false}, Case{"PRE", true}}) {
            tag(QString::fromLatin1(c.tag));
            EXPECT_EQ(longList->isVisible(), c.longShown) << c.tag;
            EXPECT_NE(shortList->isVisible(), c.longShown) << c.tag;
            EXPECT_TRUE(shortList->isEnabled() && longList->isEnabled()) << c.tag;
        }
        EXPECT_EQ(shortList->count(), 10);
        EXPECT_EQ(longList->count(), 29);
        tag(QString());
        EXPECT_FALSE(shortList->isEnabled() || longList->isEnabled());
    });
}

TEST_F(StyleDialogTest, AClassMakesItsOwnRowAndTheSamePropertyIsReplacedInPlace)
{
    run([&](QWidget *) {
        addProperty(QStringLiteral("P"), QStringLiteral("intro"), QStringLiteral("color"),
                    QStringLiteral("red"));
        EXPECT_EQ(shownRows(modal), QStringList{QStringLiteral("P.intro | color:red; ")});
        property(QStringLiteral("background-color"));
        add();
        property(QStringLiteral("color"));
        value(QStringLiteral("blue"));
        add();
        EXPECT_EQ(shownRows(modal),
                  QStringList{QStringLiteral("P.intro | color:blue; background-color:white; ")});
        // A tag typed in lower case finds the row; a new one keeps its case.
        addProperty(QStringLiteral("p"), QStringLiteral("INTRO"), QStringLiteral("width"),
                    QStringLiteral("auto"));
        addProperty(QStringLiteral("td"), QString(), QStringLiteral("color"), QStringLiteral("red"));
        EXPECT_EQ(shownRows(modal),
                  (QStringList{QStringLiteral("P.intro | color:blue; background-color:white; width:auto; "),
                               QStringLiteral("td | color:red; ")}));
    });
}

TEST_F(StyleDialogTest, ChangingTheTagClearsTheClassThePropertyAndTheValue)
{
    run([&](QWidget *m) {
        tag(QStringLiteral("P"));
        klass(QStringLiteral("intro"));
        property(QStringLiteral("margin"));
        tag(QStringLiteral("B"));
        EXPECT_TRUE(child<QLineEdit>(m, "Edit1")->text().isEmpty());
        EXPECT_EQ(box(m, "ComboBox3")->currentIndex(), -1);
        EXPECT_EQ(box(m, "ComboBox4")->count(), 0);
        EXPECT_TRUE(box(m, "ComboBox4")->isEditable());
        EXPECT_FALSE(unitEnabled());
        // Nothing happens without a property or a value.
        add();
        property(QStringLiteral("font-size"));
        add();
        EXPECT_TRUE(shownRows(m).isEmpty());
    });
}

TEST_F(StyleDialogTest, NumbersGetPointsWhereTheValueTakesAUnit)
{
    run([&](QWidget *m) {
        tag(QStringLiteral("P"));
        property(QStringLiteral("margin"));
        EXPECT_EQ(box(m, "ComboBox4")->currentText(), QStringLiteral("0"));
        EXPECT_EQ(unit(), QStringLiteral("pt"));
        add();
        EXPECT_EQ(shownRows(m), QStringList{QStringLiteral("P | margin:0pt; ")});
        box(m, "ComboBox4")->setCurrentIndex(box(m, "ComboBox4")->findText(QStringLiteral("auto")));
        EXPECT_FALSE(unitEnabled());
        add();
        EXPECT_EQ(shownRows(m), QStringList{QStringLiteral("P | margin:auto; ")});

        property(QStringLiteral("font-size"));
        EXPECT_FALSE(unitEnabled());
        value(QStringLiteral("12"));
        EXPECT_TRUE(unitEnabled());
        EXPECT_EQ(unit(), QStringLiteral("pt"));
        add();
        value(QStringLiteral("-1"));
        EXPECT_FALSE(unitEnabled());
        EXPECT_TRUE(unit().isEmpty());
        value(QStringLiteral("5"));
        EXPECT_EQ(unit(), QStringLiteral("pt"));
        box(m, "ComboBox4")->setCurrentIndex(box(m, "ComboBox4")->findText(QStringLiteral("large")));
        EXPECT_FALSE(unitEnabled());

        tag(QStringLiteral("B"));
        property(QStringLiteral("background-image"));
        value(QStringLiteral("12"));
        EXPECT_FALSE(unitEnabled());
        add();
        EXPECT_EQ(shownRows(m), (QStringList{QStringLiteral("P | margin:auto; font-size:12pt; "),
                                             QStringLiteral("B | background-image:12; ")}));
    });
}

TEST_F(StyleDialogTest, ChoiceOnlyPropertiesOfferTheirPresetValue)
{
    run([&](QWidget *m) {
        tag(QStringLiteral("P"));
        property(QStringLiteral("text-transform"));
        EXPECT_FALSE(box(m, "ComboBox4")->isEditable());
        EXPECT_EQ(box(m, "ComboBox4")->currentText(), QStringLiteral("none"));
        add();
        property(QStringLiteral("line-height"));
        EXPECT_TRUE(box(m, "ComboBox4")->isEditable());
        add();
        EXPECT_EQ(shownRows(m),
                  QStringList{QStringLiteral("P | text-transform:none; line-height:normal; ")});
    });
}

TEST_F(StyleDialogTest, RemovingTheLastDeclarationRemovesTheRow)
{
    dialog.setFields(
        {{{QStringLiteral("P"), QStringLiteral("background-color:white; color:red; ")}}});
    run([&](QWidget *m) {
        EXPECT_EQ(shownRows(m).size(), 1);
        tag(QStringLiteral("p"));
        property(QStringLiteral("color"));
        remove();
        EXPECT_EQ(shownRows(m), QStringList{QStringLiteral("P | background-color:white; ")});
        property(QStringLiteral("background-color"));
        remove();
        EXPECT_TRUE(shownRows(m).isEmpty());
        Modal::clickOk(m);
    });
    EXPECT_TRUE(dialog.fields().rows.isEmpty());
}

TEST_F(StyleDialogTest, RemovingWhatIsNotThereShowsWhy)
{
    dialog.setFields({{{QStringLiteral("P.Intro"), QStringLiteral("color:red; ")}}});
    struct Box {
        QString caption;
        QString text;
    };
    const auto removeAnswered = [&](const char *t, const char *k, const char *p) {
        tag(QString::fromLatin1(t));
        klass(QString::fromLatin1(k));
        property(QString::fromLatin1(p));
        Box seen;
        Modal::clickAnswered(modal, "SpeedButton4", [&](QWidget *b) {
            seen = {b->windowTitle(), qobject_cast<QMessageBox *>(b)->text()};
            Modal::clickButton(b, QMessageBox::Ok);
        });
        return seen;
    };
    run([&](QWidget *m) {
        const Box noRow = removeAnswered("H1", "", "color");
        EXPECT_EQ(noRow.caption, QStringLiteral("Uwaga!"));
        EXPECT_EQ(noRow.text, QStringLiteral("Arkusz stylów nie zawiera znacznika \"H1\".\r\n"
                                             "Nie można usunąć tej właściwości, ponieważ dla \"H1\" "
                                             "nie zdefiniowano żadnych właściwości."));
        const Box noProperty = removeAnswered("P", "intro", "margin");
        EXPECT_EQ(noProperty.caption, QStringLiteral("Uwaga!"));
        EXPECT_EQ(noProperty.text, QStringLiteral("Brak właściwości \"margin\".\r\n"
                                                  "Nie można usunąć właściwości \"margin\", "
                                                  "ponieważ \"P.Intro\" jej nie zawiera."));
        EXPECT_EQ(shownRows(m), QStringList{QStringLiteral("P.Intro | color:red; ")});
    });
}

TEST_F(StyleDialogTest, DotsButtonsFetchAColourAndAPictureAddress)
{
    run([&](QWidget *m) {
        tag(QStringLiteral("B"));
        property(QStringLiteral("color"));
        EXPECT_TRUE(child<QToolButton>(m, "SpeedButton1")->isVisible());
        EXPECT_FALSE(child<QToolButton>(m, "SpeedButton2")->isVisible());
        Modal::clickAnswered(m, "SpeedButton1", [](QWidget *picker) {
            auto *list = child<QListWidget>(picker, "ListBox1");
            list->setCurrentItem(list->findItems(QStringLiteral("maroon"), Qt::MatchExactly).value(0));
            Modal::clickOk(picker);
        });
        EXPECT_EQ(box(m, "ComboBox4")->currentText(), QStringLiteral("maroon"));

        property(QStringLiteral("background-image"));
        EXPECT_FALSE(child<QToolButton>(m, "SpeedButton1")->isVisible());
        ASSERT_TRUE(child<QToolButton>(m, "SpeedButton2")->isVisible());
        QString caption;
        QString filter;
        bool fileButton = false;
        bool relativeBox = false;
        Modal::clickAnswered(m, "SpeedButton2", [&](QWidget *p) {
            caption = p->windowTitle();
            fileButton = child<QToolButton>(p, "SpeedButton1")->isVisible();
            relativeBox = child<QCheckBox>(p, "CheckBox1")->isVisible();
            filter = p->findChild<TFileChooser *>(QStringLiteral("OpenDialog1"))->selectedNameFilter();
            QTest::keyClicks(Modal::field(p, "Edit1"), QStringLiteral("tlo.gif"));
            Modal::clickOk(p);
        });
        EXPECT_EQ(caption, QStringLiteral("podaj adres URL rysunku"));
        EXPECT_TRUE(fileButton);
        EXPECT_TRUE(relativeBox);
        EXPECT_TRUE(filter.startsWith(QStringLiteral("rysunki"))) << filter.toStdString();
        EXPECT_EQ(box(m, "ComboBox4")->currentText(), QStringLiteral("tlo.gif"));
        // Cancel leaves the value as it was.
        Modal::clickAnswered(m, "SpeedButton2", Modal::reject);
        EXPECT_EQ(box(m, "ComboBox4")->currentText(), QStringLiteral("tlo.gif"));
        add();
        EXPECT_EQ(shownRows(m), QStringList{QStringLiteral("B | background-image:tlo.gif; ")});
    });
}

TEST_F(StyleDialogTest, ShowingAgainResetsTheFieldsAndKeepsTheRows)
{
    run([&](QWidget *m) {
        addProperty(QStringLiteral("P"), QStringLiteral("x"), QStringLiteral("margin"),
                    QStringLiteral("3"));
        Modal::clickOk(m);
    });
    run([&](QWidget *m) {
        EXPECT_TRUE(box(m, "ComboBox1")->currentText().isEmpty());
        EXPECT_TRUE(child<QLineEdit>(m, "Edit1")->text().isEmpty());
        EXPECT_TRUE(box(m, "ComboBox2")->isVisible());
        EXPECT_FALSE(box(m, "ComboBox2")->isEnabled());
        EXPECT_FALSE(box(m, "ComboBox3")->isVisible());
        EXPECT_EQ(box(m, "ComboBox4")->count(), 0);
        EXPECT_FALSE(unitEnabled());
        EXPECT_EQ(shownRows(m), QStringList{QStringLiteral("P.x | margin:3pt; ")});
    });
}

TEST_F(StyleDialogTest, WorksFromTheKeyboard)
{
    run([&](QWidget *m) {
        EXPECT_EQ(QApplication::focusWidget(), box(m, "ComboBox1"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("P"));
        property(QStringLiteral("color"));
        box(m, "ComboBox1")->setFocus();
        EXPECT_EQ(Modal::tabRound(8),
                  (QStringList{QStringLiteral("ComboBox1"), QStringLiteral("ComboBox3"),
                               QStringLiteral("ComboBox4"), QStringLiteral("SpeedButton1"),
                               QStringLiteral("Edit1"), QStringLiteral("SpeedButton3"),
                               QStringLiteral("SpeedButton4"), QStringLiteral("ListView1")}));
        // Space on "Dodaj właściwość" adds the property.
        child<QToolButton>(m, "SpeedButton3")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(shownRows(m), QStringList{QStringLiteral("P | color:black; ")});
    });
    const std::vector<const char *> fields{"ComboBox1", "ComboBox4", "Edit1"};
    for (const char *field : fields) {
        EXPECT_TRUE(run([&](QWidget *m) {
            tag(QStringLiteral("B"));
            property(QStringLiteral("color"));
            child<QWidget>(m, field)->setFocus();
            Modal::key(m, Qt::Key_Return);
        })) << "Enter in " << field;
        EXPECT_FALSE(run([&](QWidget *m) {
            child<QWidget>(m, field)->setFocus();
            Modal::key(m, Qt::Key_Escape);
            EXPECT_FALSE(m->isVisible());
        })) << "Esc in " << field;
    }
}
