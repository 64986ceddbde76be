// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/SiteHit.h"

#include <QDockWidget>

class QLabel;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;

// The panel below the editor that fills with a search across a folder as it
// goes: a group per page (its path from the folder, its set, its count) with
// a row "line: text" per hit, the hit marked. Enter or a double click on a
// hit asks to open its page there; Esc cancels a running search, else
// closes the panel.
class SiteResultsPanel : public QDockWidget
{
    Q_OBJECT
public:
    // At most this many hits get a row; the rest are counted.
    static constexpr int MaxShownHits = 10000;

    explicit SiteResultsPanel(QWidget *parent = nullptr);

    // A new search into folder: the list empties, the progress bar shows.
    void begin(const QString &folder);
    void addPage(const SitePage &page);
    void showProgress(int done, int total);
    void finish(const SiteSummary &summary);
    // A new search took the worker before this one ended.
    void abandon();
    // Whether the search it shows is still running.
    bool isRunning() const { return m_running; }

    QTreeWidget &list() const { return *m_list; }
    QLabel &summaryLabel() const { return *m_summary; }
    QProgressBar &progressBar() const { return *m_progress; }

signals:
    // 0-based line and column of the hit, in characters of its decoded line.
    void hitChosen(const QString &path, int line, int column, int length);
    void cancelRequested();
    void closedByKey();

private:
    void activated(QTreeWidgetItem *item);
    void escapePressed();
    void addHit(QTreeWidgetItem *group, const QString &path, const SiteHit &hit);

    QLabel *m_summary;
    QProgressBar *m_progress;
    QTreeWidget *m_list;
    QString m_folder;
    int m_shownHits = 0;
    qint64 m_hiddenHits = 0;
    QTreeWidgetItem *m_more = nullptr;
    bool m_running = false;
};
