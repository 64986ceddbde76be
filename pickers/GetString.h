// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TFileChooser;

// The questions that the commands ask through the prompt; the file button
// and the proposed answer go with them.
namespace PromptCaptions {
inline const QString ImageAddress = QStringLiteral("podaj adres URL rysunku");
inline const QString LinkAddress = QStringLiteral("podaj adres URL dla odsyłacza");
inline const QString ScriptLanguage = QStringLiteral("podaj język skryptu");
} // namespace PromptCaptions

// The one-line question window: the caller's question is the caption and
// the label above the field, the answer is Edit1's text after OK; the two
// address questions get a file button and "ścieżka względna".
class TGetStringForm : public QDialog
{
    Q_OBJECT
public:
    explicit TGetStringForm(QWidget *parent = nullptr);

    // 1 documents, 2 pictures, 3 all files; kept between showings.
    void setFilterIndex(int index);
    // The current document's path, for "ścieżka względna" (empty: untitled,
    // whose paths are relative to the current folder).
    void setDocumentPath(const QString &path);

    QString answer() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void CheckBox1Click();
    // The folder that relative paths start from.
    QString baseFolder() const;

    QLabel *Label1; // the question
    QLineEdit *Edit1; // the answer
    QToolButton *SpeedButton1; // "..." puts a chosen file into Edit1, for an address
    QCheckBox *CheckBox1; // "ścieżka względna": the file relative to the document
    QPushButton *BitBtn1; // OK
    QPushButton *BitBtn2; // "Anuluj"
    TFileChooser *OpenDialog1; // the file chooser of SpeedButton1
    QString m_documentPath;
};
