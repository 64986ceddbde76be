// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/TagMarkup.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QGridLayout;
class QVBoxLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TColorDialog;
class TFileChooser;

// The table dialog: size and looks of the whole table and, in "Indywidualne"
// mode, the attributes of each cell.
class TTableDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TTableDialog(TColorDialog &colors, QWidget *parent = nullptr);

    // The table's fields and, row by row, the cells as stored so far.
    TagMarkup::TableFields fields() const;

    // The bounds of TagMarkup::tableTooLarge.
    static constexpr qint64 MaxCells = TagMarkup::MaxTableCells;
    static constexpr qint64 MaxRows = TagMarkup::MaxTableRows;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QGridLayout *buildTablePart();
    QVBoxLayout *buildCellPart();
    void FormShow();
    void Edit1Change();
    void RadioButton1Click(bool checked);
    void ComboBox2DropDown();
    void ComboBox2Change(int index);
    void BitBtn1Click();
    // Tells the user that the size is refused, when it is; true then.
    bool refuseTooLarge();
    void setCellControlsEnabled(bool enabled);
    void clearCellFields();
    void storeShownCell(int index);

    QLineEdit *Edit1 = nullptr; // the number of rows
    QLineEdit *Edit2 = nullptr; // the number of columns
    QLineEdit *Edit5 = nullptr; // the table's height
    QLineEdit *Edit6 = nullptr; // the table's width
    QComboBox *ComboBox1 = nullptr; // the table's colour
    QToolButton *SpeedButton1 = nullptr; // "..." opens the colour picker for ComboBox1
    QLineEdit *Edit3 = nullptr; // the table's background picture
    QToolButton *SpeedButton2 = nullptr; // "..." chooses the picture of Edit3
    QLineEdit *Edit4 = nullptr; // the border's width
    QPushButton *BitBtn1 = nullptr; // OK, refused for an oversized table
    QPushButton *BitBtn2 = nullptr; // "Anuluj"
    QRadioButton *RadioButton1 = nullptr; // cells as the whole table
    QRadioButton *RadioButton2 = nullptr; // "Indywidualne": attributes per cell
    QGroupBox *GroupBox1 = nullptr; // the cell controls, enabled in "Indywidualne" mode
    QComboBox *ComboBox2 = nullptr; // the cell list, "komórka " and the cell's number
    QLineEdit *Edit7 = nullptr; // the shown cell's height
    QLineEdit *Edit8 = nullptr; // the shown cell's width
    QComboBox *ComboBox3 = nullptr; // the shown cell's colour
    QToolButton *SpeedButton3 = nullptr; // "..." opens the colour picker for ComboBox3
    QLineEdit *Edit9 = nullptr; // the shown cell's background picture
    QToolButton *SpeedButton4 = nullptr; // "..." chooses the picture of Edit9
    QComboBox *ComboBox4 = nullptr; // the shown cell's horizontal alignment
    QComboBox *ComboBox5 = nullptr; // the shown cell's vertical alignment
    TFileChooser *OpenDialog1 = nullptr; // the picture chooser of both "..." picture buttons
    // The cells' attributes, row by row.
    QList<TagMarkup::TableCell> m_cells;
    // The cell whose attributes the cell fields show (-1: none).
    int m_shownCell = -1;
};
