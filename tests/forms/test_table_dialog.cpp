// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/TableCommand.h"
#include "forms/TableForm.h"
#include "pickers/Kolory.h"

#include "support/MarkupPrinters.h"
#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Fill = std::function<void(QWidget *modal)>;
using Modal::click;
using Modal::selectItem;
using Modal::type;
using TagMarkup::TableCell;

// The cell of number (1-based, row by row) as the dialog holds it now.
TableCell storedCell(const TTableDialog &dialog, int number)
{
    return dialog.fields().cells.value(number - 1);
}

void typeColor(QWidget *modal, const char *name, const QString &text)
{
    QTest::keyClicks(Modal::child<QComboBox>(modal, name)->lineEdit(), text);
}

// Picks another cell the way the user does: the list opens, then a choice.
void chooseCell(QWidget *modal, int index)
{
    auto *cells = Modal::child<QComboBox>(modal, "ComboBox2");
    cells->showPopup();
    cells->hidePopup();
    cells->setCurrentIndex(index);
}

class TableDialogTest : public EditorFixture
{
protected:
    // The dialog answered by fill, which ends with OK or Cancel itself; after
    // OK the table command writes the fields the dialog hands over.
    void run(const Fill &fill)
    {
        if (Modal::execAnswered(dialog, fill) == QDialog::Accepted)
            TableCommand::Tabel(edit.road(), dialog.fields());
    }
    void runOk(const Fill &fill)
    {
        run([&](QWidget *m) {
            fill(m);
            click(m, "BitBtn1");
        });
    }

    TColorDialog colors;
    TTableDialog dialog{colors};
};

QString lines(const QStringList &l)
{
    return l.join(QStringLiteral("\r\n"));
}

} // namespace

TEST_F(TableDialogTest, TwoRowsThreeColumnsWholeTable)
{
    load(QStringLiteral("<BODY>\r\n"), 8);
    runOk([](QWidget *m) {
        type(m, "Edit1", QStringLiteral("2"));
        type(m, "Edit2", QStringLiteral("3"));
    });
    QStringList expected{QStringLiteral("<BODY>"), QStringLiteral("<TABLE>")};
    for (int row = 0; row < 2; ++row) {
        expected << QStringLiteral("  <TR>");
        for (int cell = 0; cell < 3; ++cell)
            expected << QStringLiteral("    <TD>") << QStringLiteral("    </TD>");
        expected << QStringLiteral("  </TR>");
    }
    expected << QStringLiteral("</TABLE>");
    ASSERT_EQ(expected.size(), 19);
    EXPECT_EQ(text(), lines(expected));
    EXPECT_EQ(selStart(), text().size());
}

TEST_F(TableDialogTest, TableAttributesInTheirOrder)
{
    load(QString(), 0);
    runOk([](QWidget *m) {
        type(m, "Edit4", QStringLiteral("1"));
        typeColor(m, "ComboBox1", QStringLiteral("red"));
        type(m, "Edit5", QStringLiteral("100%"));
    });
    EXPECT_EQ(text(), QStringLiteral("<TABLE Height=\"100%\" bgColor=\"red\" Border=\"1\">\r\n"
                                     "</TABLE>"));
}

TEST_F(TableDialogTest, EveryTableAttributeAndIndentedBlock)
{
    load(QStringLiteral("  <BODY>"), 8);
    runOk([](QWidget *m) {
        type(m, "Edit1", QStringLiteral("1"));
        type(m, "Edit2", QStringLiteral("1"));
        type(m, "Edit5", QStringLiteral("10"));
        type(m, "Edit6", QStringLiteral("90%"));
        typeColor(m, "ComboBox1", QStringLiteral("#00FF00"));
        type(m, "Edit3", QStringLiteral("t.gif"));
        type(m, "Edit4", QStringLiteral("2"));
    });
    EXPECT_EQ(text(), lines({QStringLiteral("  <BODY>"),
                             QStringLiteral("  <TABLE Height=\"10\" Width=\"90%\""
                                            " bgColor=\"#00FF00\" Background=\"t.gif\""
                                            " Border=\"2\">"),
                             QStringLiteral("    <TR>"), QStringLiteral("      <TD>"),
                             QStringLiteral("      </TD>"), QStringLiteral("    </TR>"),
                             QStringLiteral("  </TABLE>")}));
    EXPECT_EQ(selStart(), text().size());
}

TEST_F(TableDialogTest, IndividualAttributesLandOnTheirCell)
{
    load(QString(), 0);
    runOk([](QWidget *m) {
        type(m, "Edit1", QStringLiteral("1"));
        type(m, "Edit2", QStringLiteral("2"));
        click(m, "RadioButton2");
        auto *cells = Modal::child<QComboBox>(m, "ComboBox2");
        ASSERT_EQ(cells->count(), 2);
        EXPECT_EQ(cells->itemText(1), QStringLiteral("komórka 2"));
        chooseCell(m, 1);
        type(m, "Edit8", QStringLiteral("50"));
        selectItem(m, "ComboBox4", QStringLiteral("center"));
        selectItem(m, "ComboBox5", QStringLiteral("bottom"));
    });
    EXPECT_EQ(text(), lines({QStringLiteral("<TABLE>"), QStringLiteral("  <TR>"),
                             QStringLiteral("    <TD>"), QStringLiteral("    </TD>"),
                             QStringLiteral("    <TD Width=\"50\" align=\"center\""
                                            " valign=\"bottom\">"),
                             QStringLiteral("    </TD>"), QStringLiteral("  </TR>"),
                             QStringLiteral("</TABLE>")}));
}

TEST_F(TableDialogTest, CellsAreStoredAndReloadOnChoice)
{
    load(QString(), 0);
    runOk([this](QWidget *m) {
        type(m, "Edit1", QStringLiteral("2"));
        type(m, "Edit2", QStringLiteral("1"));
        click(m, "RadioButton2");
        type(m, "Edit7", QStringLiteral("5"));
        typeColor(m, "ComboBox3", QStringLiteral("navy"));
        type(m, "Edit9", QStringLiteral("c.jpg"));
        selectItem(m, "ComboBox5", QStringLiteral("top"));
        chooseCell(m, 1);
        EXPECT_EQ(storedCell(dialog, 1), (TableCell{"5", "", "navy", "c.jpg", "", "top"}));
        EXPECT_EQ(storedCell(dialog, 2), TableCell());
        // The chosen cell's empty attributes are shown.
        EXPECT_TRUE(Modal::child<QLineEdit>(m, "Edit7")->text().isEmpty());
        EXPECT_TRUE(Modal::child<QComboBox>(m, "ComboBox3")->currentText().isEmpty());
        chooseCell(m, 0);
        EXPECT_EQ(Modal::child<QLineEdit>(m, "Edit7")->text(), QStringLiteral("5"));
        EXPECT_EQ(Modal::child<QLineEdit>(m, "Edit9")->text(), QStringLiteral("c.jpg"));
        EXPECT_EQ(Modal::child<QComboBox>(m, "ComboBox5")->currentText(), QStringLiteral("top"));
    });
    EXPECT_EQ(text(), lines({QStringLiteral("<TABLE>"), QStringLiteral("  <TR>"),
                             QStringLiteral("    <TD Height=\"5\" bgColor=\"navy\""
                                            " Background=\"c.jpg\" valign=\"top\">"),
                             QStringLiteral("    </TD>"), QStringLiteral("  </TR>"),
                             QStringLiteral("  <TR>"), QStringLiteral("    <TD>"),
                             QStringLiteral("    </TD>"), QStringLiteral("  </TR>"),
                             QStringLiteral("</TABLE>")}));
}

TEST_F(TableDialogTest, ArrowKeyChoiceKeepsTheFieldsOfTheCellLeft)
{
    load(QString(), 0);
    runOk([this](QWidget *m) {
        type(m, "Edit1", QStringLiteral("1"));
        type(m, "Edit2", QStringLiteral("2"));
        click(m, "RadioButton2");
        type(m, "Edit8", QStringLiteral("7"));
        auto *cells = Modal::child<QComboBox>(m, "ComboBox2");
        cells->setFocus();
        QTest::keyClick(cells, Qt::Key_Down);
        ASSERT_EQ(cells->currentIndex(), 1);
        EXPECT_EQ(storedCell(dialog, 1), (TableCell{"", "7", "", "", "", ""}));
    });
    EXPECT_TRUE(text().contains(QStringLiteral("    <TD Width=\"7\">\r\n")));
}

TEST_F(TableDialogTest, IndividualAgainRebuildsEmptyRecordsButKeepsTheShownFields)
{
    load(QString(), 0);
    runOk([this](QWidget *m) {
        type(m, "Edit1", QStringLiteral("1"));
        type(m, "Edit2", QStringLiteral("2"));
        click(m, "RadioButton2");
        chooseCell(m, 1);
        type(m, "Edit7", QStringLiteral("9"));
        chooseCell(m, 0);
        EXPECT_EQ(storedCell(dialog, 2), (TableCell{"9", "", "", "", "", ""}));
        type(m, "Edit8", QStringLiteral("3"));
        click(m, "RadioButton1");
        EXPECT_FALSE(Modal::child<QLineEdit>(m, "Edit8")->isEnabled());
        click(m, "RadioButton2");
        EXPECT_EQ(storedCell(dialog, 1), TableCell());
        EXPECT_EQ(storedCell(dialog, 2), TableCell());
        EXPECT_EQ(Modal::child<QLineEdit>(m, "Edit8")->text(), QStringLiteral("3"));
        EXPECT_EQ(Modal::child<QComboBox>(m, "ComboBox2")->currentIndex(), 0);
    });
    // OK stores what the fields show as the first cell's attributes.
    EXPECT_EQ(text(), lines({QStringLiteral("<TABLE>"), QStringLiteral("  <TR>"),
                             QStringLiteral("    <TD Width=\"3\">"), QStringLiteral("    </TD>"),
                             QStringLiteral("    <TD>"), QStringLiteral("    </TD>"),
                             QStringLiteral("  </TR>"), QStringLiteral("</TABLE>")}));
}

TEST_F(TableDialogTest, RowsChangeReturnsToWholeTableMode)
{
    load(QString(), 0);
    runOk([](QWidget *m) {
        click(m, "RadioButton2");
        auto *cells = Modal::child<QComboBox>(m, "ComboBox2");
        EXPECT_EQ(cells->count(), 0);
        EXPECT_TRUE(cells->isEnabled());
        type(m, "Edit7", QStringLiteral("4"));
        type(m, "Edit1", QStringLiteral("1"));
        EXPECT_TRUE(Modal::child<QRadioButton>(m, "RadioButton1")->isChecked());
        EXPECT_FALSE(cells->isEnabled());
        EXPECT_FALSE(Modal::child<QComboBox>(m, "ComboBox5")->isEnabled());
        EXPECT_TRUE(Modal::child<QGroupBox>(m, "GroupBox1")->isEnabled());
        EXPECT_TRUE(Modal::child<QLineEdit>(m, "Edit7")->text().isEmpty());
        type(m, "Edit2", QStringLiteral("1"));
    });
    EXPECT_EQ(text(), lines({QStringLiteral("<TABLE>"), QStringLiteral("  <TR>"),
                             QStringLiteral("    <TD>"), QStringLiteral("    </TD>"),
                             QStringLiteral("  </TR>"), QStringLiteral("</TABLE>")}));
}

TEST_F(TableDialogTest, ColumnsRaisedLaterReaddressTheRecords)
{
    load(QString(), 0);
    runOk([](QWidget *m) {
        type(m, "Edit1", QStringLiteral("2"));
        type(m, "Edit2", QStringLiteral("1"));
        click(m, "RadioButton2");
        chooseCell(m, 1);
        type(m, "Edit8", QStringLiteral("50"));
        QTest::keyClick(Modal::child<QLineEdit>(m, "Edit2"), Qt::Key_Backspace);
        type(m, "Edit2", QStringLiteral("2"));
    });
    // Cell 2 is now row 1, column 2; cells 3 and 4 were never stored.
    EXPECT_EQ(text(), lines({QStringLiteral("<TABLE>"), QStringLiteral("  <TR>"),
                             QStringLiteral("    <TD>"), QStringLiteral("    </TD>"),
                             QStringLiteral("    <TD Width=\"50\">"), QStringLiteral("    </TD>"),
                             QStringLiteral("  </TR>"), QStringLiteral("  <TR>"),
                             QStringLiteral("    <TD>"), QStringLiteral("    </TD>"),
                             QStringLiteral("    <TD>"), QStringLiteral("    </TD>"),
                             QStringLiteral("  </TR>"), QStringLiteral("</TABLE>")}));
}

TEST_F(TableDialogTest, EachShowingStartsEmptyInWholeTableMode)
{
    load(QString(), 0);
    runOk([](QWidget *m) {
        type(m, "Edit1", QStringLiteral("1"));
        type(m, "Edit2", QStringLiteral("1"));
        typeColor(m, "ComboBox1", QStringLiteral("red"));
        click(m, "RadioButton2");
        type(m, "Edit7", QStringLiteral("4"));
    });
    load(QString(), 0);
    run([](QWidget *m) {
        for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"})
            EXPECT_TRUE(Modal::child<QLineEdit>(m, name)->text().isEmpty()) << name;
        EXPECT_TRUE(Modal::child<QComboBox>(m, "ComboBox1")->currentText().isEmpty());
        EXPECT_EQ(Modal::child<QComboBox>(m, "ComboBox2")->count(), 0);
        EXPECT_TRUE(Modal::child<QRadioButton>(m, "RadioButton1")->isChecked());
        EXPECT_FALSE(Modal::child<QLineEdit>(m, "Edit7")->isEnabled());
        Modal::reject(m);
    });
    EXPECT_TRUE(text().isEmpty());
}

TEST_F(TableDialogTest, CancelChangesNothing)
{
    load(QStringLiteral("ab\r\n  cd"), 5);
    EditorText::setSelection(edit, 1, 4);
    run([](QWidget *m) {
        type(m, "Edit1", QStringLiteral("2"));
        click(m, "BitBtn2");
    });
    EXPECT_EQ(text(), QStringLiteral("ab\r\n  cd"));
    EXPECT_EQ(EditorText::selStart(edit), 1);
    EXPECT_EQ(EditorText::selLength(edit), 4);
}

TEST_F(TableDialogTest, SelectionIsCollapsedAndKept)
{
    load(QStringLiteral("xy"), 0);
    EditorText::setSelection(edit, 1, 1);
    runOk([](QWidget *) {});
    EXPECT_EQ(text(), QStringLiteral("x\r\n<TABLE>\r\n</TABLE>y"));
}

TEST_F(TableDialogTest, ColourButtonsFillTheirBoxesOnlyOnOk)
{
    load(QString(), 0);
    runOk([](QWidget *m) {
        type(m, "Edit1", QStringLiteral("1"));
        type(m, "Edit2", QStringLiteral("1"));
        Modal::clickAnswered(m, "SpeedButton1", Modal::accept);
        EXPECT_EQ(Modal::child<QComboBox>(m, "ComboBox1")->currentText(), QStringLiteral("black"));
        click(m, "RadioButton2");
        typeColor(m, "ComboBox3", QStringLiteral("red"));
        Modal::clickAnswered(m, "SpeedButton3", Modal::reject);
        EXPECT_EQ(Modal::child<QComboBox>(m, "ComboBox3")->currentText(), QStringLiteral("red"));
        Modal::clickAnswered(m, "SpeedButton3", Modal::accept);
        EXPECT_EQ(Modal::child<QComboBox>(m, "ComboBox3")->currentText(), QStringLiteral("black"));
    });
    EXPECT_TRUE(text().startsWith(QStringLiteral("<TABLE bgColor=\"black\">\r\n")));
    EXPECT_TRUE(text().contains(QStringLiteral("    <TD bgColor=\"black\">\r\n")));
}

TEST_F(TableDialogTest, PictureButtonsPutTheFullPath)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("tlo.gif"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    load(QString(), 0);
    run([&](QWidget *m) {
        auto *chooser = Modal::child<QFileDialog>(m, "OpenDialog1");
        EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Wybierz rysunek tła"));
        EXPECT_EQ(chooser->nameFilters().size(), 2);
        Modal::clickChoosingFile(m, "SpeedButton2", picture);
        EXPECT_EQ(Modal::child<QLineEdit>(m, "Edit3")->text(), picture);
        type(m, "Edit1", QStringLiteral("1"));
        type(m, "Edit2", QStringLiteral("1"));
        click(m, "RadioButton2");
        type(m, "Edit9", QStringLiteral("x.jpg"));
        Modal::clickAnswered(m, "SpeedButton4", Modal::reject);
        EXPECT_EQ(Modal::child<QLineEdit>(m, "Edit9")->text(), QStringLiteral("x.jpg"));
        Modal::reject(m);
    });
}

TEST_F(TableDialogTest, SemicolonsStayInTheirCellField)
{
    load(QString(), 0);
    runOk([this](QWidget *m) {
        type(m, "Edit1", QStringLiteral("1"));
        type(m, "Edit2", QStringLiteral("2"));
        click(m, "RadioButton2");
        typeColor(m, "ComboBox3", QStringLiteral("r;d"));
        type(m, "Edit9", QStringLiteral("x;y.gif"));
        selectItem(m, "ComboBox4", QStringLiteral("left"));
        chooseCell(m, 1);
        chooseCell(m, 0);
        EXPECT_EQ(Modal::child<QComboBox>(m, "ComboBox3")->currentText(), QStringLiteral("r;d"));
        EXPECT_EQ(Modal::child<QComboBox>(m, "ComboBox4")->currentText(), QStringLiteral("left"));
        EXPECT_EQ(storedCell(dialog, 1), (TableCell{"", "", "r;d", "x;y.gif", "left", ""}));
    });
    EXPECT_TRUE(text().contains(
        QStringLiteral("    <TD bgColor=\"r;d\" Background=\"x;y.gif\" align=\"left\">\r\n")));
}

namespace {

// Which typed characters each numeric field of the table dialog keeps.
struct KeyCase {
    const char *field;
    QChar typed;
    bool kept;
};

void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.field << " typed " << QString(c.typed).toStdString();
}

class TableDialogKeyFilterTest : public TableDialogTest, public testing::WithParamInterface<KeyCase>
{
};

} // namespace

TEST_P(TableDialogKeyFilterTest, TypedCharacter)
{
    const KeyCase c = GetParam();
    run([&](QWidget *m) {
        type(m, "Edit1", QStringLiteral("1"));
        type(m, "Edit2", QStringLiteral("1"));
        click(m, "RadioButton2");
        auto *field = Modal::child<QLineEdit>(m, c.field);
        field->clear();
        QTest::keyClicks(field, QString(c.typed));
        EXPECT_EQ(field->text(), c.kept ? QString(c.typed) : QString()) << c.field;
        Modal::reject(m);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TableDialogKeyFilterTest,
    testing::Values(KeyCase{"Edit1", u'%', false}, KeyCase{"Edit2", u'%', false},
                    KeyCase{"Edit1", u'7', true}, KeyCase{"Edit2", u'x', false},
                    KeyCase{"Edit4", u'%', true}, KeyCase{"Edit5", u'%', true},
                    KeyCase{"Edit6", u'%', true}, KeyCase{"Edit7", u'%', true},
                    KeyCase{"Edit8", u'%', true}, KeyCase{"Edit5", u'a', false},
                    KeyCase{"Edit8", u'-', false}, KeyCase{"Edit4", u'0', true},
                    KeyCase{"Edit3", u'%', true}, KeyCase{"Edit9", u'a', true}), PrintedName());

TEST_F(TableDialogTest, TabVisitsTheControlsInOrder)
{
    run([](QWidget *m) {
        type(m, "Edit1", QStringLiteral("1"));
        type(m, "Edit2", QStringLiteral("1"));
        click(m, "RadioButton2");
        Modal::child<QWidget>(m, "Edit1")->setFocus();
        // The two radio buttons are one Tab stop; the arrow keys move between them.
        EXPECT_EQ(Modal::tabRound(22),
                  (QStringList{"Edit1", "Edit2", "Edit5", "Edit6", "ComboBox1", "SpeedButton1",
                               "Edit3", "SpeedButton2", "Edit4", "BitBtn1", "BitBtn2",
                               "RadioButton1", "ComboBox2", "Edit7", "Edit8", "ComboBox3",
                               "SpeedButton3", "Edit9", "SpeedButton4", "ComboBox4", "ComboBox5",
                               "Edit1"}));
        Modal::reject(m);
    });
}

TEST_F(TableDialogTest, EnterInAFieldPressesOk)
{
    load(QString(), 0);
    run([](QWidget *m) {
        type(m, "Edit1", QStringLiteral("1"));
        auto *color = Modal::child<QComboBox>(m, "ComboBox1");
        QTest::keyClicks(color->lineEdit(), QStringLiteral("red"));
        QTest::keyClick(color->lineEdit(), Qt::Key_Return);
    });
    EXPECT_EQ(text(), lines({QStringLiteral("<TABLE bgColor=\"red\">"), QStringLiteral("  <TR>"),
                             QStringLiteral("  </TR>"), QStringLiteral("</TABLE>")}));
}

TEST_F(TableDialogTest, EscapeCancels)
{
    load(QStringLiteral("a"), 1);
    run([](QWidget *m) {
        type(m, "Edit1", QStringLiteral("1"));
        QTest::keyClick(Modal::child<QLineEdit>(m, "Edit1"), Qt::Key_Escape);
    });
    EXPECT_EQ(text(), QStringLiteral("a"));
    EXPECT_EQ(selStart(), 1);
}

namespace {

// Sizes that the dialog refuses: more than 10,000 cells, or more rows than
// that (a row without columns still writes two lines), also where the
// product does not fit in 32 bits.
struct SizeCase {
    const char *rows;
    const char *columns;
};

void PrintTo(const SizeCase &c, std::ostream *os)
{
    *os << c.rows << " x " << c.columns;
}

class TableDialogSizeTest : public TableDialogTest, public testing::WithParamInterface<SizeCase>
{
protected:
    QString message() const
    {
        return QStringLiteral("Tabela jest za duża (wiersze: %1, kolumny: %2). Można wstawić "
                              "najwyżej 10000 komórek i 10000 wierszy.")
            .arg(QString::fromLatin1(GetParam().rows), QString::fromLatin1(GetParam().columns));
    }
};

// The box's text, answered with OK.
Modal::Answer readBox(QString &shown)
{
    return [&shown](QWidget *box) {
        auto *message = qobject_cast<QMessageBox *>(box);
        ASSERT_NE(message, nullptr);
        shown = message->text();
        message->accept();
    };
}

} // namespace

TEST_P(TableDialogSizeTest, OkIsRefusedWithAMessageAndTheDialogStaysOpen)
{
    load(QStringLiteral("ab"), 1);
    QString shown;
    bool stillOpen = false;
    run([&](QWidget *m) {
        type(m, "Edit1", QString::fromLatin1(GetParam().rows));
        type(m, "Edit2", QString::fromLatin1(GetParam().columns));
        Modal::clickAnswered(m, "BitBtn1", readBox(shown));
        stillOpen = m->isVisible();
        Modal::reject(m);
    });
    EXPECT_EQ(shown, message());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(text(), QStringLiteral("ab"));
    EXPECT_EQ(selStart(), 1);
}

TEST_P(TableDialogSizeTest, IndividualCellsAreRefusedAndWholeTableModeStays)
{
    QString shown;
    run([&](QWidget *m) {
        type(m, "Edit1", QString::fromLatin1(GetParam().rows));
        type(m, "Edit2", QString::fromLatin1(GetParam().columns));
        Modal::clickAnswered(m, "RadioButton2", readBox(shown));
        EXPECT_TRUE(Modal::child<QRadioButton>(m, "RadioButton1")->isChecked());
        EXPECT_EQ(Modal::child<QComboBox>(m, "ComboBox2")->count(), 0);
        EXPECT_FALSE(Modal::child<QLineEdit>(m, "Edit7")->isEnabled());
        Modal::reject(m);
    });
    EXPECT_EQ(shown, message());
}

INSTANTIATE_TEST_SUITE_P(Refused, TableDialogSizeTest,
                         testing::Values(SizeCase{"1000", "1000"}, SizeCase{"65536", "65536"},
                                         SizeCase{"10001", "1"}, SizeCase{"1", "10001"},
                                         SizeCase{"10001", "0"}, SizeCase{"2147483647", "2"}),
                         PrintedName());

TEST_F(TableDialogTest, TenThousandCellsAreWritten)
{
    load(QString(), 0);
    runOk([](QWidget *m) {
        type(m, "Edit1", QStringLiteral("100"));
        type(m, "Edit2", QStringLiteral("100"));
    });
    EXPECT_EQ(text().count(QStringLiteral("<TD>")), 10000);
}

TEST_F(TableDialogTest, ColourIsWrittenAsTypedWithoutCompletion)
{
    load(QString(), 0);
    run([](QWidget *m) {
        auto *color = Modal::child<QComboBox>(m, "ComboBox1");
        QTest::keyClicks(color->lineEdit(), QStringLiteral("gr"));
        QTest::keyClick(color->lineEdit(), Qt::Key_Return);
    });
    EXPECT_EQ(text(), QStringLiteral("<TABLE bgColor=\"gr\">\r\n</TABLE>"));
}
