#pragma once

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

    QString inputType() const;
    QString inputName() const;
    QString inputValue() const;
    // What the chosen type uses; a field the type does not use reads empty.
    bool checkedInUse() const;
    QString maxLengthInUse() const;
    QString sizeInUse() const;
    QString pictureInUse() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void ComboBox1Change();
    void SpeedButton1Click();

    QString m_inputItemCaption;
    QComboBox *ComboBox1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    TFileChooser *OpenDialog1 = nullptr;
};
