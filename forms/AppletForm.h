// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/TagMarkup.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QToolButton;
class TFileChooser;

// The APPLET dialog: class, width, height and the code base, which is kept
// from one showing to the next.
class TAppletDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TAppletDialog(QWidget *parent = nullptr);

    // The current document's path (empty: untitled), read by "...".
    void setAppletDocumentPath(const QString &path) { m_appletDocumentPath = path; }
    const QString &AppletDocumentPath() const { return m_appletDocumentPath; }

    TagMarkup::AppletFields fields() const;

    // Everything up to and including the last separator; empty without one.
    static QString folderPart(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void Edit1Change();
    void SpeedButton1Click();

    QString m_appletDocumentPath;
    QLineEdit *Edit1 = nullptr; // the applet's class
    QToolButton *SpeedButton1 = nullptr; // "..." picks the class file, and with it the code base
    QLineEdit *Edit2 = nullptr; // the width, digits only
    QLineEdit *Edit3 = nullptr; // the height, digits only
    QLineEdit *Edit4 = nullptr; // the code base, kept between showings
    QPushButton *BitBtn1 = nullptr; // OK, enabled while class, width and height are filled
    QPushButton *BitBtn2 = nullptr; // "Anuluj"
    TFileChooser *OpenDialog1 = nullptr; // the class file chooser of SpeedButton1
};
