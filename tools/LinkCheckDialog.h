// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;

// Asks what "Sprawdź odnośniki" checks: the page, or with "cała witryna"
// every page under the site's folder; the folder is the site's root either
// way (an address beginning with '/' starts there).
class LinkCheckDialog : public QDialog
{
    Q_OBJECT
public:
    struct Fields {
        bool wholeSite = false;
        QString folder;
    };

    explicit LinkCheckDialog(QWidget *parent = nullptr);

    // Opens with the page alone ticked off and folder in the field.
    void reset(const QString &folder);
    Fields fields() const;

private:
    void chooseFolder();

    QCheckBox *m_wholeSite;
    QLineEdit *m_folder;
};
