// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "addins/AddinDialogTable.h"
#include "app/CommandAsker.h"
#include "session/DocumentManager.h"
#include "app/MainDialogs.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QTimer;
class DeferredMenuItems;
class EditCommands;
class InsertionRoad;
class MenuTree;
class Preview;
class ShortcutRules;
class SpellingMarks;
class SpellingMenu;
class THTMLCodeEdit;
class ValidationPanel;
class ValidationRun;
namespace HtmlValidator {
struct Report;
}

// The main window: the editor, the two-row menu tree and the status bar; it
// wires them together and each menu handler hands its work on to the
// document, the enabling rules or its command.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    using Go = DocumentManager::Go;

    // Runs the creation steps; the menu items and the add-ins come right
    // after the first paint, the command-line document when the window first
    // shows, and the dialogs at their first use.
    explicit TForm1(const QStringList &arguments = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    THTMLCodeEdit *HTMLCode;
    // The 255 add-in templates, entry N-1 for add-in N.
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

private:
    DocumentManager *m_document;
    MainDialogs m_dialogs;
    CommandAsker m_asker;

public:
    // The document's file state, kept by the document manager.
    DocumentManager &document() { return *m_document; }
    QString &CurrentFileName = m_document->CurrentFileName;
    bool &Modified = m_document->Modified;

    InsertionRoad &road();
    // The menu item or menu of this object name, the items built first; for
    // tests, never for running a command.
    QAction *item(const char *name);
    // Builds the menus' items now if the window has not yet done so after
    // its first paint.
    void completeMenus();
    // The dialog windows, each built when first asked for.
    MainDialogs &dialogs();

    // Document files.
    void Nowy1Click();
    void Otwrz1Click();
    void Odzyskajtekst1Click();
    bool Zapisz1Click();
    bool Zapiszjako1Click();
    void Podgldwprzegldarce1Click();
    // The file read again in the set the item names; the page converted.
    void Otwrzponownie1Click(QAction *item);
    void KonwertujUTF1Click();
    void KonwertujISO1Click();
    // The line breaks the item names, for the page's next save.
    void Koncewierszy1Click(QAction *item);
    Go AskSaveChanges();
    // Opens path into the editor; false (after the error box) when it failed.
    bool openDocument(const QString &path, bool changeFolder);
    void Koniec1Click();

    // Dokument HTML menu.
    void Zwykly1Click();
    void Ramki1Click();
    void RamkiZwyk1Click();
    void Tytustrony1Click();
    void Wersjastrony1Click();
    void Podstawaadrdsowania1Click();
    void META1Click();

    // Enabling rules of the File and Edit menus and of the HEAD submenu.
    void Plik1Click();
    void Edycja1Click();
    void HEAD1Click();

    // Edit menu.
    void Cofnij1Click();
    void Ponw1Click();
    void Wytnij1Click();
    void Kopiuj1Click();
    void Wklej1Click();
    void Usu1Click();
    void Zaznaczwszystko1Click();

    void Znajdz1Click();
    void FindDialog1Find();
    // F3 and Shift+F3: the last search again, down or up.
    void Znajdznastepny1Click();
    void Znajdzpoprzedni1Click();
    void Zamien1Click();
    void Przejdzdowiersza1Click();
    EditCommands &editCommands();

    // Polish letters and special characters.
    void PolZnakClick(QAction *item);
    void SpecZnak1Click(QAction *item);

    // Format menu.
    void wrapInline(const QString &open, const QString &close);
    void singleTag(const QString &tag);
    void Czcionka1Click();
    void H1Click(QAction *item);
    void Akapit1Click();

    // Special format menu.
    void Tekstsformatowany1Click();
    void Numerowanie1Click();
    void Wypunktowanie1Click();
    void Listaopisowa1Click();
    void Zamknijznacznik1Click();

    // Narzędzia menu: validation of the page and spelling.
    void Sprawdpoprawno1Click();
    void Pisownia1Click(bool on);
    // The panel of the last check's messages, built at the first check.
    ValidationPanel *validationPanel() const { return m_validationPanel; }
    ValidationRun &validationRun();
    SpellingMarks &spelling();

    // Insert menu.
    void Rysunek1Click();
    void Odsyacz1Click();
    void Skrypt1Click();
    void Tabel1Click();
    void Formularz2Click();
    void Submit1Click(QAction *item);
    void Polewyboruopcji1Click();
    void Wielowierszowepoletekstowe1Click();
    void Applet1Click();
    void Oprogramie2Click();

    // Dokument HTML, HEAD submenu.
    void EdytorStylw1Click();

    // Add-ins: their items at the end of the Insert menu, the "..." buttons
    // of their colour and file fields.
    void LoadAddins();
    void PluginClicked(QAction *item);
    void kolory(QComboBox &field);
    void Pliki(QComboBox &field);
    AddinDialogTable AddinDialogs;

    // Application title for error boxes.
    static QString applicationTitle();
    void showError(const QString &message);

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    void createStatusBar();
    void validationFinished(const HtmlValidator::Report &report);
    void keepCheckSummary();
    void showCheckSummary(const QString &summary);
    void goToPlace(int line, int column);
    void cancelValidation();
    void FormCreate(const QStringList &arguments);
    void buildMenuItems();
    void showCaption();
    void showNote(const QString &text);

    std::unique_ptr<MenuTree> m_menus;
    std::unique_ptr<ShortcutRules> m_rules;
    // After the menus it builds, so that it is destroyed first.
    std::unique_ptr<DeferredMenuItems> m_menuItems;
    std::unique_ptr<Preview> m_preview;
    ValidationRun *m_validation = nullptr;
    ValidationPanel *m_validationPanel = nullptr;
    int m_validatedRevision = -1;
    // The last check's counts while the text is what was checked.
    QString m_checkSummary;
    int m_checkedRevision = -1;
    SpellingMarks *m_spelling = nullptr;
    SpellingMenu *m_spellingMenu = nullptr;
    EditCommands *m_edit;
    QTimer *m_noteTimer;
    // The command line, read when the window first shows.
    QStringList m_commandLine;
};
