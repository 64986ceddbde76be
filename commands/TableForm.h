#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TColorDialog;
class TFileChooser;

// The table dialog: size and looks of the whole table and, in "Indywidualne"
// mode, one record of attributes per cell.
class TTableDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TTableDialog(TColorDialog &colors, QWidget *parent = nullptr);

    QString rowsText() const;
    QString columnsText() const;
    QString tableHeight() const;
    QString tableWidth() const;
    QString tableColor() const;
    QString tableBackground() const;
    QString borderText() const;
    bool individualCells() const;
    // The record of cell number (1-based, row-major); empty past the last.
    QString cellRecord(int number) const;

    // Tables beyond these bounds are refused: the editor could not hold
    // the text usefully.
    static constexpr qint64 MaxCells = 10000;
    static constexpr qint64 MaxRows = 10000;
    // Whether the size fields ask for more than the bounds allow.
    static bool TooLarge(const QString &rows, const QString &columns);

    // The six fields of a record, each the text before its ";"; a field
    // with no ";" left is empty, and so is every field after it.
    static QStringList cellFields(const QString &record);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildTablePart();
    void buildCellPart();
    void buildButtons();
    void FormShow();
    void Edit1Change();
    void RadioButton1Click(bool checked);
    void ComboBox2DropDown();
    void ComboBox2Change(int index);
    void BitBtn1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    // Tells the user that the size is refused, when it is; true then.
    bool refuseTooLarge();
    void setCellControlsEnabled(bool enabled);
    void clearCellFields();
    void storeShownCell(int index);
    void pickColor(QComboBox *target);
    void pickPicture(QLineEdit *target);

    TColorDialog &m_colors;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QLineEdit *Edit7 = nullptr;
    QLineEdit *Edit8 = nullptr;
    QComboBox *ComboBox3 = nullptr;
    QToolButton *SpeedButton3 = nullptr;
    QLineEdit *Edit9 = nullptr;
    QToolButton *SpeedButton4 = nullptr;
    QComboBox *ComboBox4 = nullptr;
    QComboBox *ComboBox5 = nullptr;
    TFileChooser *OpenDialog1 = nullptr;
    // The cell records, one ";;;;;;" line per cell.
    QStringList m_cellRecords;
    // The cell whose record the cell fields show (-1: none).
    int m_shownCell = -1;
};
