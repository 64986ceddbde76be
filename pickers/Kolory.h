// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollBar;

// The colour picker: a named colour or a colour mixed on three sliders,
// handed to its caller as text ("red" or "#0AA0FF").
class TColorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TColorDialog(QWidget *parent = nullptr);

    // The 16 colour names, in the order every colour box lists them.
    static const QStringList &NamedColors();
    // The preview colour of a name; any other text, "silver" too, is C0C0C0.
    static QColor NamedColorToColor(const QString &name);

    // The colour text after OK: the caption of the preview.
    QString colorText() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The list entry that enables the sliders.
    static constexpr int CustomEntry = 16;

    void fitListToEntries();
    void FormShow();
    void ListBox1Click();
    void ListBox1MouseDown(QListWidgetItem *item);
    void ScrollBar1Change();
    void setSlidersEnabled(bool enabled);
    void showPreview(const QString &caption, const QColor &background);
    QScrollBar *makeSlider(const char *name);

    QListWidget *ListBox1; // the 16 names and, last, the entry that mixes a colour
    QLabel *Panel1; // the preview: the colour, captioned with its text
    QScrollBar *ScrollBar1; // red, 0 to 255
    QScrollBar *ScrollBar2; // green
    QScrollBar *ScrollBar3; // blue
    QPushButton *BitBtn1; // OK
    QPushButton *BitBtn2; // "Anuluj"
};
