// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QSpinBox;

// Asks for the number of the line to go to, from 1 to the document's count
// of lines, which the dialog shows.
class TGoToLineDialog : public QDialog
{
    Q_OBJECT
public:
    struct Fields {
        int line = 1;
        int lineCount = 1;
    };

    explicit TGoToLineDialog(QWidget *parent = nullptr);

    void setFields(const Fields &fields);
    Fields fields() const;

private:
    QLabel *Label1;     // names the range of line numbers
    QSpinBox *SpinEdit1; // the line number
    int m_lineCount = 1;
};
