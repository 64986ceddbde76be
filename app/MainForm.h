// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "addins/AddinDialogTable.h"
#include "app/CommandAsker.h"
#include "app/CommandContext.h"
#include "session/DocumentManager.h"
#include "app/MainDialogs.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QLabel;
class QTimer;
class DeferredMenuItems;
class EditCommands;
class InsertionRoad;
class MenuTree;
class PageTools;
class ShortcutRules;
class SiteTools;
class SpellingMarks;
class TagPairMarks;
class THTMLCodeEdit;
class ValidationPanel;
class ValidationRun;

// The main window: the editor, the two-row menu tree built from the table of
// commands, and the status bar; it wires them to the document and the tools.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    // Runs the creation steps; the menu items and the add-ins come right
    // after the first paint, the command-line document when the window first
    // shows, and the dialogs at their first use.
    explicit TForm1(const QStringList &arguments = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    // The editor (object name "HTMLCode"); the status bar's labels are
    // found by their object names ("StatusPanel0" ...).
    THTMLCodeEdit *htmlCode() const { return HTMLCode; }
    // The 255 add-in templates, entry N-1 for add-in N.
    QStringList &pluginTexts() { return PluginText; }
    // The document's file state, kept by the document manager.
    DocumentManager &document() { return *m_document; }

    InsertionRoad &road();
    // The menu item or menu of this object name, the items built first; for
    // tests, never for running a command.
    QAction *item(const char *name);
    // Builds the menus' items now if the window has not yet done so after
    // its first paint.
    void completeMenus();
    // The dialog windows, each built when first asked for.
    MainDialogs &dialogs();
    EditCommands &editCommands();
    // The dialogs of add-ins 1 to 255, defined as the add-ins load.
    AddinDialogTable &addinDialogs();
    // The page check and the spelling, each built at its first use.
    ValidationPanel *validationPanel() const;
    ValidationRun &validationRun();
    SpellingMarks &spelling();
    // Opens path into the editor; false (after the error box) when it failed.
    bool openDocument(const QString &path, bool changeFolder);

    // The commands that tests and benchmarks run as the menu items would.
    void Nowy1Click();
    void Otwrz1Click();
    void Odzyskajtekst1Click();
    bool Zapisz1Click();
    bool Zapiszjako1Click();
    void Znajdz1Click();
    void Sprawdpoprawno1Click();
    // Add-in N of the item's data: its dialog, then its template.
    void PluginClicked(QAction *item);

    // The enabling rules of the File and Edit menus and of the HEAD submenu.
    void Plik1Click();
    void Edycja1Click();
    void HEAD1Click();

private:
    THTMLCodeEdit *HTMLCode;
    QStringList PluginText;
    QLabel *statusPanel0;
    QLabel *statusPanel1;
    // The document's character set.
    QLabel *statusPanel2;
    // The page's line breaks ("CR LF", "LF").
    QLabel *statusLineBreaks;
    // "Zmieniony" while the document is modified.
    QLabel *statusPanel3;
    // A search's note: a wrap round the text, the count replaced.
    QLabel *statusNote;
    // The line of the caret's tag's partner when it is off screen.
    QLabel *statusPair;
    DocumentManager *m_document;
    QString &CurrentFileName = m_document->CurrentFileName;
    bool &Modified = m_document->Modified;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    void createStatusBar();
    void connectStatusBar();
    void buildMenuItems();
    // Add-ins: their items at the end of the Insert menu.
    void LoadAddins();
    void showCaption();
    void showNote(const QString &text);

    MainDialogs m_dialogs;
    CommandAsker m_asker;
    EditCommands *m_edit;
    PageTools *m_tools;
    SiteTools *m_site;
    TagPairMarks *m_tagPairs = nullptr;
    QTimer *m_noteTimer;
    // After every service it names.
    CommandContext m_context;
    AddinDialogTable m_addinDialogs;
    std::unique_ptr<MenuTree> m_menus;
    std::unique_ptr<ShortcutRules> m_rules;
    // After the menus it builds, so that it is destroyed first.
    std::unique_ptr<DeferredMenuItems> m_menuItems;
    // The command line, read when the window first shows.
    QStringList m_commandLine;
};
