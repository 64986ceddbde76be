// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <QList>
#include <QString>

class QComboBox;

// A file-open chooser that keeps its filter and folder between showings;
// each filter shows its own text, spaces included, and matches its own masks.
class TFileChooser : public QFileDialog
{
    Q_OBJECT
public:
    struct Filter {
        QString shown; // "rysunki *.png, *.jpg, *.jpeg, *.gif, *.svg, *.webp"
        QString masks; // "*.png;*.jpg;*.jpeg;*.gif;*.svg;*.webp"; "*.*" matches every file
    };

    TFileChooser(QWidget *parent, const QString &objectName, const QString &title,
                 const QList<Filter> &filters);

    // The folder in which every chooser built from now on first opens, as if
    // all of them had been built when the program started; empty leaves the
    // toolkit's choice.
    static void setFirstFolder(const QString &folder);

    // 1-based, as callers count filters.
    void setFilterIndex(int index);
    int filterIndex() const;
    // The text of the filter in use, as the chooser shows it.
    QString currentFilter() const;
    // Shows the chooser; the picked file's full path, or empty on Cancel.
    QString chooseFile();

private:
    void useFilter(int row);
    void takeTypeRow();

    QComboBox *ComboBox1; // the file type list, showing each filter's own text
};

// The filters the program's choosers offer, worded alike everywhere.
namespace FileFilters {
inline const TFileChooser::Filter Documents{QStringLiteral("dokumenty *.html, *.htm"),
                                            QStringLiteral("*.html;*.htm")};
inline const TFileChooser::Filter Pictures{
    QStringLiteral("rysunki *.png, *.jpg, *.jpeg, *.gif, *.svg, *.webp"),
    QStringLiteral("*.png;*.jpg;*.jpeg;*.gif;*.svg;*.webp")};
inline const TFileChooser::Filter AllFiles{QStringLiteral("wszystkie pliki"), QStringLiteral("*.*")};
} // namespace FileFilters
