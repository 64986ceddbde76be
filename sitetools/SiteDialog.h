// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/SiteQuery.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

// "Znajdź w plikach" and "Zamień w plikach": the text (and its replacement),
// the folder, the names of the files and the options, shown without
// blocking the main window; it hands them over as one SiteQuery. Esc
// cancels a running search, else closes the dialog; closed, it leaves a
// running search to the panel.
class TSiteDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Find, Replace };

    TSiteDialog(Mode mode, QWidget *parent = nullptr);

    Mode mode() const { return m_mode; }
    SiteQuery query() const;
    // The folder the field shows when the dialog opens for a page in
    // folder; the field keeps the user's own choice while the page's
    // folder stays the same.
    void proposeFolder(const QString &folder);
    // Running: the progress bar shows files done of total, Esc cancels.
    void setRunning(bool running);
    void showProgress(int done, int total);

signals:
    // The start button: search, or show what replacing would change.
    void startRequested();
    void cancelRequested();

protected:
    void showEvent(QShowEvent *e) override;
    // Esc stops a running search; closing the dialog leaves it to the panel.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void chooseFolder();
    void updateButtons();

    Mode m_mode;
    QLineEdit *Edit1;       // the text to find
    QLineEdit *Edit2;       // the replacement (replace only)
    QLineEdit *Edit3;       // the folder
    QToolButton *SpeedButton1; // chooses the folder
    QLineEdit *Edit4;       // the names of the files
    QCheckBox *CheckBox4;   // with subfolders
    QCheckBox *CheckBox1;   // match case
    QCheckBox *CheckBox2;   // whole words
    QCheckBox *CheckBox3;   // regular expression
    QProgressBar *ProgressBar1;
    QPushButton *Button1;   // start
    QPushButton *Button2;   // close
    QString m_proposedFolder;
    bool m_running = false;
};
