// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/LinkFinding.h"

#include <QDockWidget>
#include <QString>

#include <vector>

class QLabel;
class QTreeWidget;

// The panel below the editor that lists what the link check found: the
// page, line, column and reason of each link, and the count at its foot;
// Enter or a double click asks to go to the link, Esc returns to the editor.
class LinkPanel : public QDockWidget
{
    Q_OBJECT
public:
    explicit LinkPanel(QWidget *parent = nullptr);

    // Lists reports, their pages named relative to folder, the first
    // finding current, and takes the focus when asked.
    void showReports(const std::vector<LinkReport> &reports, const QString &folder, bool takeFocus = true);
    QTreeWidget &list() const { return *m_list; }
    // "Odnośniki: N, błędne: M" of the last reports.
    QString countText() const;

signals:
    // The page's file (empty for an untitled page) and the link's 1-based
    // line and column.
    void placeChosen(const QString &page, int line, int column);
    void closedByKey();

private:
    void activated();
    void closeByKey();

    QTreeWidget *m_list;
    QLabel *m_count;
};
