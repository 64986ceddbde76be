#pragma once

#include "document/StyleRows.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TColorDialog;
class TGetStringForm;

// The style editor: the style sheet as one row per selector, edited
// property by property.
class TStyleDialog : public QDialog
{
    Q_OBJECT
public:
    TStyleDialog(TColorDialog &colors, TGetStringForm &prompt, QWidget *parent = nullptr);

    // The rows stay as set when the dialog is shown.
    void setRows(const QList<StyleRow> &rows);
    const QList<StyleRow> &rows() const { return m_rows; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void ComboBox1Change();
    void ComboBox2Change(QComboBox *list);
    void ComboBox4Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

    // The property list that is shown.
    QComboBox *propertyList() const;
    void setUnit(bool shown);
    void clearValue(bool editable);
    void showRows();
    void message(const QString &caption, const QString &text);

    TColorDialog &m_colors;
    TGetStringForm &m_prompt;
    QList<StyleRow> m_rows;
    // Set while the dialog itself changes its fields, whose change handlers
    // answer the user only.
    bool m_updating = false;

    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QComboBox *ComboBox3;
    QComboBox *ComboBox4;
    QComboBox *ComboBox5;
    QToolButton *SpeedButton1;
    QToolButton *SpeedButton2;
    QLineEdit *Edit1;
    QToolButton *SpeedButton3;
    QToolButton *SpeedButton4;
    QTreeWidget *ListView1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
};
