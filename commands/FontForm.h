#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TColorDialog;

// The font dialog: a size and a colour for a FONT element.
class TFontDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TFontDialog(TColorDialog &colors, QWidget *parent = nullptr);

    QString fontSize() const;
    QString fontColor() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void SpeedButton1Click();

    TColorDialog &m_colors;
    QLineEdit *Edit1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
};
