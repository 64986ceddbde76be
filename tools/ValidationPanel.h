// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checks/HtmlValidator.h"

#include <QDockWidget>

class QTreeWidget;

// The panel below the editor that lists a check's messages, errors first;
// Enter or a double click on one asks to go to its place, Esc closes it.
class ValidationPanel : public QDockWidget
{
    Q_OBJECT
public:
    explicit ValidationPanel(QWidget *parent = nullptr);

    // Shows the messages of report (first the failure of a check that ended
    // early), the first one current, and takes the focus.
    void showReport(const HtmlValidator::Report &report);
    QTreeWidget &list() const { return *m_list; }
    // Esc in editor closes the panel too, while the panel is shown.
    void closesOnEscapeIn(QWidget &editor);

    // The line of the status bar for report.
    static QString summary(const HtmlValidator::Report &report);

signals:
    // 1-based line and column of the chosen message.
    void placeChosen(int line, int column);
    void closedByKey();

private:
    void activated();
    void closeByKey();

    QTreeWidget *m_list;
};
