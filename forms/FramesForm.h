// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/PageMarkup.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TColorDialog;
class TNewFrameOptions;

// The frames dialog: how the frames are arranged, their general parameters
// (kept between uses) and the list of frames in document order.
class TFramesOptions : public QDialog
{
    Q_OBJECT
public:
    TFramesOptions(TColorDialog &colors, TNewFrameOptions &newFrame, QWidget *parent = nullptr);

    PageMarkup::FramesetFields fields() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildArrangement(QWidget *groupBox);
    void buildGeneral(QWidget *groupBox);
    void FormShow();
    void CheckBox1Click();
    void CheckBox2Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    // Moves the selected row by step places when it stays in the list.
    void moveSelected(int step);

    TNewFrameOptions &m_newFrame;
    QCheckBox *CheckBox1 = nullptr; // "w pionie": the frames stand in columns
    QCheckBox *CheckBox2 = nullptr; // "w poziomie": the frames stand in rows
    QLineEdit *Edit1 = nullptr; // the columns' widths
    QLineEdit *Edit2 = nullptr; // the rows' heights
    QLineEdit *Edit3 = nullptr; // the general border's width, digits only
    QComboBox *ComboBox1 = nullptr; // the general border's colour
    QToolButton *SpeedButton1 = nullptr; // "..." opens the colour picker for ComboBox1
    QCheckBox *CheckBox3 = nullptr; // frames without borders
    QTreeWidget *ListView1 = nullptr; // the frames in document order: source, name, other attributes
    QPushButton *Button1 = nullptr; // "Dodaj Ramkę" adds a frame through the frame dialog
    QPushButton *Button2 = nullptr; // "Usuń ramkę" removes the selected frame
    QPushButton *Button3 = nullptr; // "do góry" moves the selected frame up
    QPushButton *Button4 = nullptr; // "do dołu" moves the selected frame down
    QPushButton *BitBtn1 = nullptr; // OK
    QPushButton *BitBtn2 = nullptr; // "Anuluj"
};
