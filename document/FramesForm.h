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
    void SpeedButton1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    // Moves the selected row by step places when it stays in the list.
    void moveSelected(int step);

    TColorDialog &m_colors;
    TNewFrameOptions &m_newFrame;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QTreeWidget *ListView1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
};
