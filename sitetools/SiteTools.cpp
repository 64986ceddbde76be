// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitetools/SiteTools.h"

#include "sitetools/SiteDialog.h"
#include "sitetools/SiteToolMessages.h"
#include "sitetools/SiteWriteRun.h"
#include "sitetools/SiteReplacePreview.h"
#include "sitetools/SiteReport.h"
#include "sitetools/SiteResultsPanel.h"
#include "sitetools/SiteSearchRun.h"
#include "session/DocumentManager.h"
#include "session/InterruptedSaves.h"
#include "session/RecoveryFiles.h"
#include "search/SearchFields.h"
#include "search/TextSearch.h"
#include "prompts/UserPrompts.h"
#include "editor/HTMLCodeEdit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QTemporaryDir>

#include <optional>
#include <utility>

namespace {

// Why query cannot run, in words; nothing when it can.
std::optional<QString> problemOf(const SiteQuery &query)
{
    if (query.text.isEmpty())
        return SiteToolMessages::noText();
    if (!query.isValid())
        return query.error();
    if (query.folder.isEmpty() || !QFileInfo(query.folder).isDir())
        return SiteToolMessages::noFolder(query.folder);
    if (query.patterns.isEmpty())
        return SiteToolMessages::noPatterns();
    return std::nullopt;
}

TSiteReport::Line lineOf(const SiteReplace::Outcome &outcome, bool undoing)
{
    using Kind = SiteReplace::Outcome::Kind;
    TSiteReport::Line line;
    line.path = outcome.path;
    switch (outcome.kind) {
    case Kind::Written:
        line.kind = undoing ? TSiteReport::Line::Kind::Restored : TSiteReport::Line::Kind::Written;
        line.text = undoing ? SiteToolMessages::restored() : SiteToolMessages::written(outcome.count);
        break;
    case Kind::Skipped:
        line.kind = TSiteReport::Line::Kind::Skipped;
        line.text = SiteToolMessages::skipped(outcome.reason);
        break;
    case Kind::Failed:
        line.kind = TSiteReport::Line::Kind::Failed;
        line.text = SiteToolMessages::failed(outcome.reason);
        break;
    case Kind::Cancelled:
        line.kind = TSiteReport::Line::Kind::Skipped;
        line.text = SiteToolMessages::notWrittenCancelled();
        break;
    }
    return line;
}

} // namespace

SiteTools::SiteTools(QMainWindow &window, THTMLCodeEdit &editor, DocumentManager &document)
    : QObject(&window), m_window(window), m_editor(editor), m_document(document)
{
}

// A clean end takes the undo copies with it: they serve this run only.
SiteTools::~SiteTools()
{
    delete m_run;
    delete m_writer;
    for (const QString &folder : m_madeFolders)
        QDir(folder).removeRecursively();
}

SiteSearchRun &SiteTools::run()
{
    if (!m_run) {
        m_run = new SiteSearchRun;
        connect(m_run, &SiteSearchRun::pageFound, this, &SiteTools::pageFound);
        connect(m_run, &SiteSearchRun::progressed, this, &SiteTools::progressed);
        connect(m_run, &SiteSearchRun::finished, this, &SiteTools::finished);
    }
    return *m_run;
}

TSiteDialog &SiteTools::findDialog()
{
    if (!m_findDialog) {
        m_findDialog = new TSiteDialog(TSiteDialog::Mode::Find, &m_window);
        connect(m_findDialog, &TSiteDialog::startRequested, this, [this] { startFrom(*m_findDialog); });
        connect(m_findDialog, &TSiteDialog::cancelRequested, this, &SiteTools::cancel);
    }
    return *m_findDialog;
}

TSiteDialog &SiteTools::replaceDialog()
{
    if (!m_replaceDialog) {
        m_replaceDialog = new TSiteDialog(TSiteDialog::Mode::Replace, &m_window);
        connect(m_replaceDialog, &TSiteDialog::startRequested, this, [this] { startFrom(*m_replaceDialog); });
        connect(m_replaceDialog, &TSiteDialog::cancelRequested, this, &SiteTools::cancel);
    }
    return *m_replaceDialog;
}

SiteResultsPanel &SiteTools::resultsPanel()
{
    if (!m_panel) {
        m_panel = new SiteResultsPanel(&m_window);
        m_window.addDockWidget(Qt::BottomDockWidgetArea, m_panel);
        connect(m_panel, &SiteResultsPanel::hitChosen, this, &SiteTools::openHit);
        connect(m_panel, &SiteResultsPanel::cancelRequested, this, &SiteTools::cancel);
        connect(m_panel, &SiteResultsPanel::closedByKey, &m_editor, [this] { m_editor.setFocus(); });
    }
    return *m_panel;
}

TSiteReplacePreview &SiteTools::preview()
{
    if (!m_preview) {
        m_preview = new TSiteReplacePreview(&m_window);
        connect(m_preview, &TSiteReplacePreview::writeRequested, this, &SiteTools::writeTicked);
        connect(m_preview, &TSiteReplacePreview::cancelRequested, this, &SiteTools::cancel);
        connect(m_preview, &TSiteReplacePreview::writeCancelRequested, this, [this] { writer().cancel(); });
    }
    return *m_preview;
}

TSiteReport &SiteTools::report()
{
    if (!m_report) {
        m_report = new TSiteReport(&m_window);
        connect(m_report, &TSiteReport::undoRequested, this, &SiteTools::Cofnijzamianewplikach);
    }
    return *m_report;
}

void SiteTools::Znajdzwplikach()
{
    showDialog(findDialog());
}

void SiteTools::Zamienwplikach()
{
    showDialog(replaceDialog());
}

// The page's folder, or the working folder for an untitled page.
void SiteTools::showDialog(TSiteDialog &dialog)
{
    const QString page = m_document.CurrentFileName;
    dialog.proposeFolder(page.isEmpty() ? QDir::currentPath() : QFileInfo(page).absolutePath());
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void SiteTools::startFrom(TSiteDialog &dialog)
{
    const SiteQuery query = dialog.query();
    if (const std::optional<QString> problem = problemOf(query)) {
        UserPrompts(&dialog).error(*problem);
        return;
    }
    // A search still running gives way; what it showed says so.
    if (m_run && m_run->isRunning()) {
        if (m_target == Target::Panel)
            resultsPanel().abandon();
        else
            preview().abandon();
    }
    if (m_running)
        m_running->setRunning(false);
    m_running = &dialog;
    dialog.setRunning(true);
    if (dialog.mode() == TSiteDialog::Mode::Find) {
        m_target = Target::Panel;
        resultsPanel().begin(query.folder);
    } else {
        m_target = Target::Preview;
        preview().begin(query);
        m_preview->show();
        m_preview->raise();
    }
    run().start(query);
}

void SiteTools::pageFound(const SitePage &page)
{
    if (m_target == Target::Panel)
        resultsPanel().addPage(page);
    // A page with nothing to replace (its lines too complex) is for the panel only.
    else if (!page.hits.isEmpty())
        preview().addPage(page);
}

void SiteTools::progressed(int done, int total)
{
    if (m_running)
        m_running->showProgress(done, total);
    if (m_target == Target::Panel)
        resultsPanel().showProgress(done, total);
    else
        preview().showProgress(done, total);
}

void SiteTools::finished(const SiteSummary &summary)
{
    if (m_running)
        std::exchange(m_running, nullptr)->setRunning(false);
    if (m_target == Target::Panel) {
        resultsPanel().finish(summary);
    } else {
        preview().finish(summary);
        m_preview->activateWindow();
    }
}

void SiteTools::cancel()
{
    if (m_run)
        m_run->cancel();
}

void SiteTools::openHit(const QString &path, int line, int column, int length)
{
    if (!m_document.openAt(path, line, column, length))
        return;
    m_window.activateWindow();
    m_editor.setFocus();
}

bool SiteTools::isOpenPage(const QString &path) const
{
    const QString open = m_document.CurrentFileName;
    if (open.isEmpty())
        return false;
    if (QDir::cleanPath(open) == QDir::cleanPath(path))
        return true;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(open).canonicalFilePath();
}

int SiteTools::replaceInEditor(const SiteQuery &query)
{
    SearchFields fields;
    fields.findText = query.text;
    fields.replaceText = query.replacement;
    fields.matchCase = query.matchCase;
    fields.wholeWord = query.wholeWord;
    fields.regex = query.regex;
    // The editor's own Replace all: one undo step, the page's set kept as typing keeps it.
    return TextSearch::replaceAll(m_editor, fields).replaced;
}

QString SiteTools::newUndoFolder()
{
    RecoveryFiles::makeFolder();
    // Made for the user alone, as the recovery folder is.
    QTemporaryDir folder(RecoveryFiles::folder() + QStringLiteral("/zamiana-XXXXXX"));
    if (!folder.isValid())
        return {};
    folder.setAutoRemove(false);
    // Names this run, so that a later start may take it away once the run is gone.
    RecoveryFiles::markOwner(folder.path());
    m_madeFolders.append(folder.path());
    return folder.path();
}

SiteWriteRun &SiteTools::writer()
{
    if (!m_writer) {
        m_writer = new SiteWriteRun;
        connect(m_writer, &SiteWriteRun::progressed, this, [this](int done, int total) {
            if (!m_writing.undo)
                preview().showWriting(done, total);
        });
        connect(m_writer, &SiteWriteRun::finished, this, &SiteTools::writingDone);
    }
    return *m_writer;
}

void SiteTools::writeTicked()
{
    TSiteReplacePreview &shown = preview();
    if (writer().isRunning())
        return;
    const QList<SitePage> pages = shown.tickedPages();
    if (pages.isEmpty()) {
        UserPrompts(&shown).error(SiteToolMessages::nothingTicked());
        return;
    }
    const SiteQuery query = shown.query();
    m_writing = {false, query.folder, {}, {}};
    QList<SitePage> onDisk;
    for (const SitePage &page : pages) {
        if (isOpenPage(page.path))
            m_writing.lines.append({TSiteReport::Line::Kind::InEditor, page.path,
                                    SiteToolMessages::changedInEditor(replaceInEditor(query))});
        else
            onDisk.append(page);
    }
    m_writing.copies = onDisk.isEmpty() ? QString() : newUndoFolder();
    shown.showWriting(0, int(onDisk.size()));
    writer().start([onDisk, query, copies = m_writing.copies](const SiteWriteRun::Progress &progress,
                                                              const std::atomic_bool &cancelled) {
        const FileSave::Journal journal = InterruptedSaves::journal();
        return SiteReplace::writeAll(onDisk, query, copies, &journal, cancelled, progress);
    });
}

void SiteTools::Cofnijzamianewplikach()
{
    if (m_undoFolders.isEmpty() || writer().isRunning())
        return;
    const Undo undo = m_undoFolders.takeLast();
    emit undoableChanged(canUndo());
    m_writing = {true, undo.site, undo.copies, {}};
    // Putting pages back is not stopped halfway: a half-undone replace helps no one.
    writer().start([copies = undo.copies](const SiteWriteRun::Progress &, const std::atomic_bool &) {
        const FileSave::Journal journal = InterruptedSaves::journal();
        return SiteReplace::undo(copies, &journal);
    });
}

void SiteTools::writingDone(const QList<SiteReplace::Outcome> &outcomes)
{
    QList<TSiteReport::Line> lines = m_writing.lines;
    bool anyWritten = false;
    for (const SiteReplace::Outcome &outcome : outcomes) {
        lines.append(lineOf(outcome, m_writing.undo));
        anyWritten = anyWritten || outcome.kind == SiteReplace::Outcome::Kind::Written;
    }
    if (m_writing.undo) {
        report().showUndo(lines, m_writing.site);
        return;
    }
    if (anyWritten) {
        m_undoFolders.append({m_writing.copies, m_writing.site});
        emit undoableChanged(true);
    }
    preview().writingDone();
    report().showReplace(lines, m_writing.site, anyWritten);
}
