// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/SiteHit.h"
#include "site/SiteQuery.h"

#include <QDialog>
#include <QList>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// What "Zamień w plikach" would change, before anything is written: each
// page with its count and a tick, filled as the search goes; a page's lines
// before and after come on request (opening its row, or "Pokaż wiersze").
// Esc cancels a running search or write ("Przerwij" while writing), else
// closes the preview.
class TSiteReplacePreview : public QDialog
{
    Q_OBJECT
public:
    explicit TSiteReplacePreview(QWidget *parent = nullptr);

    void begin(const SiteQuery &query);
    void addPage(const SitePage &page);
    void showProgress(int done, int total);
    void finish(const SiteSummary &summary);
    // A new search took the worker before this one ended.
    void abandon();
    // The ticked pages are being written: done of total; then it closes.
    void showWriting(int done, int total);
    void writingDone();
    bool isRunning() const { return m_running; }

    // The pages ticked, in the list's order.
    QList<SitePage> tickedPages() const;
    const SiteQuery &query() const { return m_query; }
    QTreeWidget &list() const { return *m_list; }

signals:
    // "Zamień w zaznaczonych": write the ticked pages.
    void writeRequested();
    void cancelRequested();
    // Esc, "Przerwij" or closing while the pages are written.
    void writeCancelRequested();

public slots:
    // Closing it ends its search too.
    void reject() override;

protected:
    // Esc stops a running search and keeps what it found.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void showLines(QTreeWidgetItem *item);
    void showCurrentLines();
    void updateButtons();
    void closeOrStop();

    SiteQuery m_query;
    QList<SitePage> m_pages;
    QLabel *m_summary;
    QProgressBar *m_progress;
    QTreeWidget *m_list;
    QPushButton *Button1; // write the ticked pages
    QPushButton *Button3; // show the current page's lines
    QPushButton *Button2; // close
    bool m_running = false;
    bool m_writing = false;
};
