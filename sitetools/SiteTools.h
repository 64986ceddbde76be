// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sitetools/SiteReport.h"
#include "site/SiteQuery.h"
#include "site/SiteReplace.h"

#include <QList>
#include <QObject>
#include <QString>

class DocumentManager;
class QMainWindow;
class SiteResultsPanel;
class SiteSearchRun;
class SiteWriteRun;
class TSiteDialog;
class TSiteReplacePreview;
class TSiteReport;
class THTMLCodeEdit;
struct SitePage;
struct SiteSummary;

// Narzędzia's search and replace across a folder: the two dialogs, the
// search's worker, the panel of hits, the replace's preview and report, and
// the copies that undo the replaces of this run. Each part is built at its
// first use; the copies' folders go when the window does.
class SiteTools : public QObject
{
    Q_OBJECT
public:
    SiteTools(QMainWindow &window, THTMLCodeEdit &editor, DocumentManager &document);
    ~SiteTools() override;

    // "Znajdź w plikach...", "Zamień w plikach...".
    void Znajdzwplikach();
    void Zamienwplikach();
    // "Cofnij zamianę w plikach": the last replace not yet undone.
    void Cofnijzamianewplikach();
    bool canUndo() const { return !m_undoFolders.isEmpty(); }

    // The parts, built when first asked for.
    TSiteDialog &findDialog();
    TSiteDialog &replaceDialog();
    SiteResultsPanel &resultsPanel();
    TSiteReplacePreview &preview();
    TSiteReport &report();
    SiteSearchRun &run();
    // Writes and undoes on its own thread.
    SiteWriteRun &writer();

    // Writes the preview's ticked pages; the open page changes in the editor.
    // The report comes once the worker has written them.
    void writeTicked();

signals:
    // canUndo() changed.
    void undoableChanged(bool undoable);

private:
    enum class Target { Panel, Preview };

    void showDialog(TSiteDialog &dialog);
    void startFrom(TSiteDialog &dialog);
    void pageFound(const SitePage &page);
    void progressed(int done, int total);
    void finished(const SiteSummary &summary);
    void cancel();
    void writingDone(const QList<SiteReplace::Outcome> &outcomes);
    void openHit(const QString &path, int line, int column, int length);
    // Replaces in the editor's text, one undo step; the count replaced.
    int replaceInEditor(const SiteQuery &query);
    bool isOpenPage(const QString &path) const;
    QString newUndoFolder();

    QMainWindow &m_window;
    THTMLCodeEdit &m_editor;
    DocumentManager &m_document;
    TSiteDialog *m_findDialog = nullptr;
    TSiteDialog *m_replaceDialog = nullptr;
    SiteResultsPanel *m_panel = nullptr;
    TSiteReplacePreview *m_preview = nullptr;
    TSiteReport *m_report = nullptr;
    SiteSearchRun *m_run = nullptr;
    SiteWriteRun *m_writer = nullptr;
    // What the worker's outcomes are reported with.
    struct Writing {
        bool undo = false;
        QString site;
        QString copies;
        // The pages changed in the editor, before those on disk.
        QList<TSiteReport::Line> lines;
    };
    Writing m_writing;
    Target m_target = Target::Panel;
    TSiteDialog *m_running = nullptr;
    // Each replace of this run that wrote a page, the last one last: the
    // folder of its undo copies and the folder it replaced in.
    struct Undo {
        QString copies;
        QString site;
    };
    QList<Undo> m_undoFolders;
    // Every folder made for copies.
    QList<QString> m_madeFolders;
};
