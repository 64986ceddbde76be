// SPDX-License-Identifier: GPL-3.0-or-later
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
    void setFields(const StyleFields &fields);
    StyleFields fields() const { return {m_rows}; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void ComboBox1Change();
    void ComboBox2Change(QComboBox *list);
    void ComboBox4Change();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

    // The property list that is shown.
    QComboBox *propertyList() const;
    void setUnit(bool shown);
    void clearValue(bool editable);
    void showRows();

    TGetStringForm &m_prompt;
    QList<StyleRow> m_rows;
    // Set while the dialog itself changes its fields, whose change handlers
    // answer the user only.
    bool m_updating = false;

    QComboBox *ComboBox1; // the tag
    QComboBox *ComboBox2; // the short property list, for most tags
    QComboBox *ComboBox3; // the long property list, in ComboBox2's place for some tags
    QComboBox *ComboBox4; // the value, typed or chosen as the property allows
    QComboBox *ComboBox5; // the unit of a length
    QToolButton *SpeedButton1; // "..." opens the colour picker for a colour value
    QToolButton *SpeedButton2; // "..." asks for a picture address
    QLineEdit *Edit1; // the class, optional
    QToolButton *SpeedButton3; // "Dodaj właściwość" adds the property to the tag's row
    QToolButton *SpeedButton4; // "Usuń właściwość" removes it
    QTreeWidget *ListView1; // the rows: selector and declarations
    QPushButton *BitBtn1; // OK
    QPushButton *BitBtn2; // "Anuluj"
};
