// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PageTools.h"

#include "session/DocumentManager.h"
#include "tools/OutlinePanel.h"
#include "tools/Preview.h"
#include "tools/SpellingMenu.h"
#include "tools/ValidationPanel.h"
#include "tools/ValidationRun.h"
#include "checks/HtmlValidator.h"
#include "checks/SpellingMarks.h"
#include "editor/EditorText.h"
#include "editor/HTMLCodeEdit.h"
#include "text/CodePage.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

PageTools::PageTools(QMainWindow &window, THTMLCodeEdit &editor, DocumentManager &document)
    : QObject(&window), m_window(window), m_editor(editor), m_document(document)
{
}

PageTools::~PageTools() = default;

ValidationRun &PageTools::validationRun()
{
    if (!m_validation) {
        m_validation = new ValidationRun(&m_window);
        connect(m_validation, &ValidationRun::finished, this, &PageTools::validationFinished);
        // An edit makes the running check's report stale.
        connect(&m_editor.page(), &PageDocument::contentsChange, this, &PageTools::cancelValidation);
    }
    return *m_validation;
}

void PageTools::check()
{
    // The text is read once, here; the check works on its bytes elsewhere.
    const QByteArray bytes = m_editor.codePage().encode(EditorText::wholeText(m_editor));
    m_validatedRevision = m_editor.page().revision();
    // Before the start: a check that cannot start says so at once.
    m_window.statusBar()->showMessage(tr("Sprawdzanie poprawności strony..."));
    validationRun().start(bytes, m_editor.codePage());
}

void PageTools::cancelValidation()
{
    // Laying out a line touches the document without changing its text.
    if (!m_validation || !m_validation->isRunning() || m_editor.page().revision() == m_validatedRevision)
        return;
    m_validation->cancel();
    m_window.statusBar()->showMessage(tr("Strona zmieniła się: sprawdzenie przerwane."), 5000);
}

void PageTools::validationFinished(const HtmlValidator::Report &report)
{
    if (!m_validationPanel) {
        m_validationPanel = new ValidationPanel(&m_window);
        m_window.addDockWidget(Qt::BottomDockWidgetArea, m_validationPanel);
        connect(m_validationPanel, &ValidationPanel::placeChosen, this, &PageTools::goToPlace);
        connect(m_validationPanel, &ValidationPanel::closedByKey, &m_editor, [this] { m_editor.setFocus(); });
        m_validationPanel->closesOnEscapeIn(m_editor);
        keepCheckSummary();
    }
    showCheckSummary(ValidationPanel::summary(report));
    if (report.messages.isEmpty() && report.failure.isEmpty()) {
        m_validationPanel->hide();
        return;
    }
    m_validationPanel->showReport(report);
}

// The counts stay until the next edit: a menu's tips or a passing note
// take the status bar's line only for their while.
void PageTools::keepCheckSummary()
{
    QStatusBar *bar = m_window.statusBar();
    connect(bar, &QStatusBar::messageChanged, this, [this, bar](const QString &message) {
        if (message.isEmpty() && !m_checkSummary.isEmpty())
            bar->showMessage(m_checkSummary);
    });
    connect(&m_editor.page(), &PageDocument::contentsChange, this, [this, bar] {
        // Laying out a line touches the document without changing its text.
        if (m_checkSummary.isEmpty() || m_editor.page().revision() == m_checkedRevision)
            return;
        const bool shown = bar->currentMessage() == m_checkSummary;
        m_checkSummary.clear();
        if (shown)
            bar->clearMessage();
    });
}

void PageTools::showCheckSummary(const QString &summary)
{
    m_checkSummary = summary;
    m_checkedRevision = m_validatedRevision;
    m_window.statusBar()->showMessage(summary);
}

void PageTools::goToPlace(int line, int column)
{
    m_editor.setCaretInLine(line - 1, column - 1);
    m_editor.centerCursor();
    m_editor.setFocus();
}

SpellingMarks &PageTools::spelling()
{
    if (!m_spelling) {
        m_spelling = new SpellingMarks(m_editor, m_editor.colouring());
        m_spellingMenu = new SpellingMenu(m_editor, *m_spelling);
    }
    return *m_spelling;
}

void PageTools::switchSpelling(QAction &item)
{
    const bool on = item.isChecked();
    // The dictionary is read the first time, which takes a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool enabled = spelling().setEnabled(on);
    QApplication::restoreOverrideCursor();
    if (enabled == on)
        return;
    // The dictionary went missing after the menu was built.
    item.setChecked(false);
    m_window.statusBar()->showMessage(tr("Nie ma polskiego słownika (pakiet hunspell-pl)."), 5000);
}

void PageTools::switchOutline(QAction &item)
{
    if (!m_outline) {
        m_outline = new OutlinePanel(m_editor.page(), &m_window);
        m_window.addDockWidget(Qt::BottomDockWidgetArea, m_outline);
        connect(m_outline, &OutlinePanel::placeChosen, this, &PageTools::goToPlace);
        connect(m_outline, &OutlinePanel::escapePressed, &m_editor, [this] { m_editor.setFocus(); });
        connect(m_outline, &OutlinePanel::closedByUser, &item, [&item] { item.setChecked(false); });
    }
    if (item.isChecked()) {
        m_outline->showAndFocus();
        return;
    }
    const bool hadFocus = m_outline->isAncestorOf(QApplication::focusWidget());
    m_outline->hide();
    if (hadFocus)
        m_editor.setFocus();
}

void PageTools::preview()
{
    // The bytes a save would write, as the editor holds them now, but for
    // the line breaks: CR LF whatever the page's, which a browser reads alike.
    if (!m_preview)
        m_preview = std::make_unique<Preview>();
    const FileResult<QString, PreviewError> written
        = m_preview->write(m_editor.codePage().encode(EditorText::wholeText(m_editor)), m_document.CurrentFileName);
    if (!written.ok()) {
        m_document.showError(written.error().message());
        return;
    }
    if (!Preview::open(written.value()))
        m_document.showError(PreviewError{PreviewError::Cause::NoBrowser, {}}.message());
}
