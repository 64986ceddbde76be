// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LinkTools.h"

#include "session/DocumentManager.h"
#include "tools/LinkCheckDialog.h"
#include "tools/LinkCheckRun.h"
#include "tools/LinkPanel.h"
#include "links/LinkChecker.h"
#include "links/LinkReader.h"
#include "links/LinkReason.h"
#include "editor/HTMLCodeEdit.h"
#include "files/FilePath.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

namespace {

// One spelling of a file's path, so that the page of a finding and the
// editor's file compare equal.
QString samePath(const QString &path)
{
    return path.isEmpty() ? path : QDir::cleanPath(FilePath::absolute(path));
}

} // namespace

LinkTools::LinkTools(QMainWindow &window, THTMLCodeEdit &editor, DocumentManager &document)
    : QObject(&window), m_window(window), m_editor(editor), m_document(document)
{
    setObjectName(QStringLiteral("LinkTools1"));
}

LinkTools::~LinkTools() = default;

LinkTools &LinkTools::of(QMainWindow &window, THTMLCodeEdit &editor, DocumentManager &document)
{
    if (auto *tools = window.findChild<LinkTools *>(QStringLiteral("LinkTools1"), Qt::FindDirectChildrenOnly))
        return *tools;
    return *new LinkTools(window, editor, document);
}

LinkCheckRun &LinkTools::run()
{
    if (!m_run) {
        m_run = new LinkCheckRun(this);
        connect(m_run, &LinkCheckRun::finished, this, &LinkTools::runFinished);
    }
    return *m_run;
}

QString LinkTools::pageFolder() const
{
    if (m_document.CurrentFileName.isEmpty())
        return QDir::currentPath();
    return FilePath::folderOf(samePath(m_document.CurrentFileName));
}

void LinkTools::Sprawdzodnosniki()
{
    if (!m_dialog)
        m_dialog = new LinkCheckDialog(&m_window);
    m_dialog->reset(FilePath::shown(pageFolder()));
    if (m_dialog->exec() != QDialog::Accepted)
        return;
    const LinkCheckDialog::Fields fields = m_dialog->fields();
    const QString folder = fields.folder.isEmpty() ? pageFolder() : FilePath::fromQtName(fields.folder);
    if (fields.wholeSite)
        checkSite(folder);
    else
        checkPage(folder);
}

void LinkTools::checkPage(const QString &root)
{
    // The text as the editor holds it, saved or not, copied line by line;
    // it is read and its targets looked up on the run's thread.
    QStringList lines;
    lines.reserve(m_editor.page().lineCount());
    for (PageDocument::Line line = m_editor.page().firstLine(); line.isValid(); line = line.next())
        lines.append(line.text());
    const QString page = samePath(m_document.CurrentFileName);
    m_window.statusBar()->showMessage(tr("Sprawdzanie odnośników strony..."));
    m_startRevision = m_editor.page().revision();
    run().start(
        [lines = std::move(lines), page, root](const std::atomic<bool> &) {
            LinkReader reader;
            for (const QString &line : lines)
                reader.addLine(line);
            return std::vector<LinkReport>{LinkChecker(root).check(page, reader.take())};
        },
        page.isEmpty() ? QString() : FilePath::folderOf(page));
}

void LinkTools::checkSite(const QString &folder)
{
    if (!QFileInfo(FilePath::absolute(folder)).isDir()) {
        m_document.showError(LinkReason::noFolder(folder));
        return;
    }
    m_window.statusBar()->showMessage(tr("Sprawdzanie odnośników w %1...").arg(FilePath::shown(folder)));
    m_startRevision = m_editor.page().revision();
    run().startSite(samePath(folder));
}

void LinkTools::runFinished(bool cancelled)
{
    // Keys typed into the page meanwhile stay there: the list takes the
    // focus only from a page left as it was.
    show(m_run->reports(), m_run->folder(), m_editor.page().revision() == m_startRevision);
    if (cancelled)
        m_window.statusBar()->showMessage(tr("Sprawdzanie odnośników przerwane. %1").arg(m_panel->countText()));
}

void LinkTools::show(const std::vector<LinkReport> &reports, const QString &folder, bool takeFocus)
{
    if (!m_panel) {
        m_panel = new LinkPanel(&m_window);
        m_window.addDockWidget(Qt::BottomDockWidgetArea, m_panel);
        connect(m_panel, &LinkPanel::placeChosen, this, &LinkTools::goToPlace);
        connect(m_panel, &LinkPanel::closedByKey, &m_editor, [this] { m_editor.setFocus(); });
    }
    m_panel->showReports(reports, folder, takeFocus);
    m_window.statusBar()->showMessage(m_panel->countText());
}

void LinkTools::goToPlace(const QString &page, int line, int column)
{
    if (!page.isEmpty() && samePath(page) != samePath(m_document.CurrentFileName)) {
        if (!m_document.openAt(page, line - 1, column - 1, 0))
            return;
    } else {
        m_editor.setCaretInLine(line - 1, column - 1);
    }
    m_editor.centerCursor();
    m_editor.setFocus();
}
