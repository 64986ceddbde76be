// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/TagMarkup.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TFileChooser;

// The INPUT field dialog: type, name, value and the attributes the chosen
// type uses; the clicked menu item's caption preselects the type.
class TFormInputDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TFormInputDialog(QWidget *parent = nullptr);

    // The caption of the menu item that opens the dialog ("&Submit...").
    void setInputItemCaption(const QString &caption) { m_inputItemCaption = caption; }
    const QString &InputItemCaption() const { return m_inputItemCaption; }

    // The fields; one the chosen type does not use reads empty (unchecked).
    TagMarkup::InputFields fields() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void ComboBox1Change();

    QString m_inputItemCaption;
    QComboBox *ComboBox1 = nullptr; // the type; it enables the fields that the type uses
    QLineEdit *Edit1 = nullptr; // the name
    QLineEdit *Edit2 = nullptr; // the value
    QCheckBox *CheckBox1 = nullptr; // "Zaznaczony", for CHECKBOX and RADIO
    QLabel *Label4 = nullptr; // the label of Edit3
    QLineEdit *Edit3 = nullptr; // the maximum length, for TEXT and PASSWORD
    QLabel *Label5 = nullptr; // the label of Edit4
    QLineEdit *Edit4 = nullptr; // the size, for TEXT and PASSWORD
    QLabel *Label6 = nullptr; // the label of Edit5
    QLineEdit *Edit5 = nullptr; // the picture, for IMAGE
    QToolButton *SpeedButton1 = nullptr; // "..." chooses the picture of Edit5
    QPushButton *BitBtn1 = nullptr; // OK
    QPushButton *BitBtn2 = nullptr; // "Anuluj"
    TFileChooser *OpenDialog1 = nullptr; // the picture chooser of SpeedButton1
};
