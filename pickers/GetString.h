#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

// The one-line question window: the caller's question is the caption, the
// answer is Edit1's text after OK; the two address questions get a file button.
class TGetStringForm : public QDialog
{
    Q_OBJECT
public:
    explicit TGetStringForm(QWidget *parent = nullptr);

    // 1 documents, 2 pictures, 3 all files; kept between showings.
    void setFilterIndex(int index);
    // The current document's path, for "ścieżka względna" (empty: untitled).
    void setDocumentPath(const QString &path);

    QString answer() const;
};
