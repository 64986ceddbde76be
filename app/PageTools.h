// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class DocumentManager;
class OutlinePanel;
class Preview;
class QAction;
class QMainWindow;
class SpellingMarks;
class SpellingMenu;
class THTMLCodeEdit;
class ValidationPanel;
class ValidationRun;
namespace HtmlValidator {
struct Report;
}

// The tools that look at the whole page: its check (with the panel of its
// messages and the counts in the status bar), its spelling and its preview
// in a browser, its outline. Each part is built at its first use.
class PageTools : public QObject
{
    Q_OBJECT
public:
    PageTools(QMainWindow &window, THTMLCodeEdit &editor, DocumentManager &document);
    ~PageTools() override;

    // Checks the page in the background; the report comes to the panel.
    void check();
    ValidationRun &validationRun();
    // The panel of the last check's messages, built at the first check.
    ValidationPanel *validationPanel() const { return m_validationPanel; }

    // The spelling marks on or off as item's check says; without a
    // dictionary, item is unchecked again and the status bar says why.
    void switchSpelling(QAction &item);
    SpellingMarks &spelling();

    // The panel of the page's outline shown or hidden as item's check says.
    void switchOutline(QAction &item);
    OutlinePanel *outlinePanel() const { return m_outline; }

    // The bytes a save would write, shown in the browser.
    void preview();

private:
    void validationFinished(const HtmlValidator::Report &report);
    void keepCheckSummary();
    void showCheckSummary(const QString &summary);
    void goToPlace(int line, int column);
    void cancelValidation();

    QMainWindow &m_window;
    THTMLCodeEdit &m_editor;
    DocumentManager &m_document;
    std::unique_ptr<Preview> m_preview;
    ValidationRun *m_validation = nullptr;
    ValidationPanel *m_validationPanel = nullptr;
    int m_validatedRevision = -1;
    // The last check's counts while the text is what was checked.
    QString m_checkSummary;
    int m_checkedRevision = -1;
    SpellingMarks *m_spelling = nullptr;
    SpellingMenu *m_spellingMenu = nullptr;
    OutlinePanel *m_outline = nullptr;
};
