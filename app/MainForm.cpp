// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainForm.h"

#include "app/AccessKeys.h"
#include "app/AddinFolder.h"
#include "app/DeferredMenuItems.h"
#include "search/EditCommands.h"
#include "search/FindDialog.h"
#include "app/MenuIcons.h"
#include "app/MenuTree.h"
#include "tools/Preview.h"
#include "app/ShortcutRules.h"
#include "tools/SpellingMenu.h"
#include "tools/ValidationPanel.h"
#include "tools/ValidationRun.h"
#include "search/TextSearch.h"
#include "app/WindowCaption.h"
#include "addins/AddinLoader.h"
#include "addins/AddinRun.h"
#include "commands/AppletCommand.h"
#include "commands/CloseTagCommand.h"
#include "commands/FormCommands.h"
#include "commands/FormatCommands.h"
#include "commands/InlineTags.h"
#include "commands/ListCommands.h"
#include "commands/PromptCommands.h"
#include "commands/SpecialChars.h"
#include "commands/TableCommand.h"
#include "document/HeadElements.h"
#include "document/PageCommands.h"
#include "document/StyleCommand.h"
#include "editor/CaretGeometry.h"
#include "text/CodePage.h"
#include "editor/CurrentLineHighlight.h"
#include "editor/EditBlock.h"
#include "editor/EditorText.h"
#include "editor/HTMLCodeEdit.h"
#include "checks/HtmlValidator.h"
#include "text/LineEnds.h"
#include "editor/LineNumberGutter.h"
#include "editor/PageConversion.h"
#include "checks/SpellChecker.h"
#include "checks/SpellingMarks.h"
#include "forms/AboutForm.h"
#include "pickers/FileChooser.h"
#include "pickers/GetString.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <utility>

TForm1::TForm1(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent),
      HTMLCode(new THTMLCodeEdit(this)),
      statusPanel0(new QLabel(QStringLiteral("1: 1"), this)),
      statusPanel1(new QLabel(this)),
      statusPanel2(new QLabel(HTMLCode->codePage().name(), this)),
      statusLineBreaks(new QLabel(LineEnds::name(HTMLCode->lineBreak()), this)),
      statusPanel3(new QLabel(this)),
      statusNote(new QLabel(this)),
      m_document(new DocumentManager(*HTMLCode, this)),
      m_dialogs(this, [this] { FindDialog1Find(); }),
      m_asker(this, m_dialogs),
      m_edit(new EditCommands(*HTMLCode, *this)),
      m_noteTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("Form1"));
    showCaption();
    setWindowIcon(MenuIcons::program());
    resize(680, 503);

    setCentralWidget(HTMLCode);
    // Line numbers and the caret's line: only painted, never part of the text.
    new LineNumberGutter(*HTMLCode);
    new CurrentLineHighlight(*HTMLCode);
    createStatusBar();

    m_menus = std::make_unique<MenuTree>(*this);
    m_rules = std::make_unique<ShortcutRules>(*m_menus, *HTMLCode);
    m_menuItems = std::make_unique<DeferredMenuItems>(*HTMLCode->viewport(), [this] { buildMenuItems(); });
    // A menu opened before its items are built builds them first.
    for (QMenu *menu : m_menus->menus())
        connect(menu, &QMenu::aboutToShow, m_menuItems.get(), &DeferredMenuItems::buildNow);
    setAcceptDrops(true);

    connect(HTMLCode, &THTMLCodeEdit::caretPositionShown, statusPanel0, &QLabel::setText);
    // Also the caret's moves that no key or click of the editor makes: a
    // search from its dialog, a command, a new text.
    connect(HTMLCode, &QPlainTextEdit::cursorPositionChanged, statusPanel0,
            [this] { statusPanel0->setText(CaretGeometry::caretPositionText(*HTMLCode)); });
    connect(HTMLCode, &THTMLCodeEdit::characterSetShown, statusPanel2, &QLabel::setText);
    connect(HTMLCode, &THTMLCodeEdit::lineBreakShown, statusLineBreaks, &QLabel::setText);
    connect(m_document, &DocumentManager::fileNameChanged, statusPanel1, &QLabel::setText);
    connect(m_document, &DocumentManager::fileNameChanged, this, &TForm1::showCaption);
    connect(m_document, &DocumentManager::modifiedChanged, this, &TForm1::showCaption);
    connect(m_edit, &EditCommands::noted, this, &TForm1::showNote);
    connect(m_document, &DocumentManager::noted, this, &TForm1::showNote);
    m_noteTimer->setSingleShot(true);
    m_noteTimer->setInterval(8000);
    connect(m_noteTimer, &QTimer::timeout, statusNote, &QLabel::clear);

    // Every file chooser, whenever it is built, first opens in the folder
    // that was current when the program started.
    TFileChooser::setFirstFolder(QDir::currentPath());
    FormCreate(arguments);
    HTMLCode->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::createStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    statusPanel0->setAlignment(Qt::AlignCenter);
    statusPanel0->setMinimumWidth(70);
    statusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    statusPanel2->setObjectName(QStringLiteral("StatusPanel2"));
    statusPanel3->setObjectName(QStringLiteral("StatusPanel3"));
    statusLineBreaks->setObjectName(QStringLiteral("StatusLineBreaks"));
    statusNote->setObjectName(QStringLiteral("StatusNote"));
    statusBar()->addWidget(statusPanel0);
    statusBar()->addWidget(statusPanel1, 1);
    statusBar()->addWidget(statusNote);
    statusBar()->addWidget(statusPanel3);
    statusBar()->addWidget(statusPanel2);
    statusBar()->addWidget(statusLineBreaks);
}

void TForm1::showCaption()
{
    setWindowTitle(WindowCaption::caption(CurrentFileName, Modified));
    statusPanel3->setText(Modified ? QStringLiteral("Zmieniony") : QString());
}

void TForm1::showNote(const QString &text)
{
    statusNote->setText(text);
    if (text.isEmpty())
        m_noteTimer->stop();
    else
        m_noteTimer->start();
}

// The creation steps that run before any dialog window exists.
void TForm1::FormCreate(const QStringList &arguments)
{
    m_commandLine = arguments;
}

void TForm1::completeMenus()
{
    m_menuItems->buildNow();
}

// The items, the add-ins' among them, and then the access keys of them all.
void TForm1::buildMenuItems()
{
    m_menus->buildItems();
    if (!SpellChecker::isInstalled(SpellChecker::systemDictionary())) {
        m_menus->Pisownia1->setText(tr("P&isownia (brak słownika hunspell-pl)"));
        m_menus->Pisownia1->setEnabled(false);
    }
    HTMLCode->setReservedShortcuts(m_menus->shortcuts());
    // The context menu holds Edycja's items, enabled by their rules.
    HTMLCode->setContextMenuMaker([this] {
        m_rules->updateEditItems();
        return m_menus->editingMenu(HTMLCode);
    });
    LoadAddins();
    AccessKeys::assignAccessKeys(menuWidget()->findChildren<QMenuBar *>());
}

QString TForm1::applicationTitle()
{
    return DocumentManager::applicationTitle();
}

void TForm1::showError(const QString &message)
{
    m_document->showError(message);
}

InsertionRoad &TForm1::road()
{
    return HTMLCode->road();
}

MainDialogs &TForm1::dialogs()
{
    return m_dialogs;
}

QAction *TForm1::item(const char *name)
{
    completeMenus();
    return findChild<QAction *>(QString::fromLatin1(name));
}

// The File menu and the document it holds.

void TForm1::Nowy1Click()
{
    m_document->newDocument();
}

void TForm1::Otwrz1Click()
{
    m_document->openWithChooser();
}

void TForm1::Odzyskajtekst1Click()
{
    m_document->recoverLeftovers();
}

void TForm1::Otwrzponownie1Click(QAction *item)
{
    m_document->reopenAs(CodePage::Set(item->data().toInt()));
}

void TForm1::KonwertujUTF1Click()
{
    PageConversion::convert(*HTMLCode, CodePage::Set::Utf8);
}

void TForm1::KonwertujISO1Click()
{
    PageConversion::convert(*HTMLCode, CodePage::Set::Iso8859_2);
}

void TForm1::Koncewierszy1Click(QAction *item)
{
    HTMLCode->setLineBreak(LineBreak(item->data().toInt()));
}

bool TForm1::Zapisz1Click()
{
    return m_document->save();
}

bool TForm1::Zapiszjako1Click()
{
    return m_document->saveAs();
}

void TForm1::Podgldwprzegldarce1Click()
{
    // The bytes a save would write, as the editor holds them now, but for
    // the line breaks: CR LF whatever the page's, which a browser reads alike.
    if (!m_preview)
        m_preview = std::make_unique<Preview>();
    const FileResult<QString, PreviewError> written
        = m_preview->write(HTMLCode->codePage().encode(EditorText::wholeText(*HTMLCode)), CurrentFileName);
    if (!written.ok()) {
        showError(written.error().message());
        return;
    }
    if (!Preview::open(written.value()))
        showError(PreviewError{PreviewError::Cause::NoBrowser, {}}.message());
}

TForm1::Go TForm1::AskSaveChanges()
{
    return m_document->AskSaveChanges();
}

bool TForm1::openDocument(const QString &path, bool changeFolder)
{
    return m_document->openDocument(path, changeFolder);
}

void TForm1::Koniec1Click()
{
    close();
}

// The command line's document is read into an editor that already has its
// width: read before, every line of it would be laid out again when the
// window takes its size, which doubles the memory of a large page.
void TForm1::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // Without a document on the command line there is nothing to read: the
    // file state starts untitled and unmodified. The add-ins load before the
    // document is read, so that their messages come first.
    if (!m_commandLine.isEmpty()) {
        completeMenus();
        m_document->openCommandLine(std::exchange(m_commandLine, {}));
    }
    // Once the window is up, the text a crashed run left is offered.
    QTimer::singleShot(0, m_document, &DocumentManager::offerRecovery);
}

void TForm1::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    // Coming back from another program: was the file changed meanwhile? Asked
    // after the activation, not inside it.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, m_document, &DocumentManager::checkDisk);
}

void TForm1::closeEvent(QCloseEvent *e)
{
    m_document->guardClose(e);
}

void TForm1::dragEnterEvent(QDragEnterEvent *e)
{
    if (DocumentManager::acceptsDrop(*e->mimeData()))
        e->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *e)
{
    const QString path = DocumentManager::droppedFile(*e->mimeData());
    if (path.isEmpty())
        return;
    e->acceptProposedAction();
    m_document->openDropped(path);
}

// The Dokument HTML menu.

void TForm1::Zwykly1Click()
{
    if (const auto body = m_asker.body())
        PageCommands::Zwykly(road(), *body);
}

void TForm1::Ramki1Click()
{
    if (const auto frames = m_asker.frames())
        PageCommands::Ramki(road(), *frames);
}

void TForm1::RamkiZwyk1Click()
{
    // Cancelling either dialog inserts nothing.
    const auto frames = m_asker.frames();
    if (!frames)
        return;
    if (const auto body = m_asker.body())
        PageCommands::RamkiZwyk(road(), *frames, *body);
}

void TForm1::Tytustrony1Click()
{
    if (const auto title = m_asker.title())
        HeadElements::Tytustrony(road(), *title);
}

void TForm1::Wersjastrony1Click()
{
    if (const auto version = m_asker.version())
        HeadElements::Wersjastrony(road(), *version);
}

void TForm1::Podstawaadrdsowania1Click()
{
    if (const auto address = m_asker.baseAddress())
        HeadElements::Podstawaadresowania(road(), *address);
}

void TForm1::META1Click()
{
    HeadElements::metaISO(road());
}

// Enabling rules.

void TForm1::Plik1Click()
{
    completeMenus();
    m_rules->updateFileItems(!CurrentFileName.isEmpty());
}

void TForm1::Edycja1Click()
{
    // Connected before the menus' building, this rule may run first.
    completeMenus();
    m_rules->updateEditItems();
}

void TForm1::HEAD1Click()
{
    m_rules->updateHeadItems();
}

// The Edit menu and search.

void TForm1::Cofnij1Click()
{
    HTMLCode->undoStep();
}

void TForm1::Ponw1Click()
{
    HTMLCode->redoStep();
}

void TForm1::Wytnij1Click()
{
    HTMLCode->cut();
}

void TForm1::Kopiuj1Click()
{
    HTMLCode->copy();
}

void TForm1::Wklej1Click()
{
    HTMLCode->paste();
}

void TForm1::Usu1Click()
{
    road().SendEditorKey(InsertionRoad::Delete);
}

void TForm1::Zaznaczwszystko1Click()
{
    HTMLCode->selectAll();
}

void TForm1::Znajdz1Click()
{
    m_edit->showFind(m_dialogs.FindDialog1());
}

void TForm1::FindDialog1Find()
{
    TFindDialog &find = m_dialogs.FindDialog1();
    m_edit->rememberFind(find);
    TextSearch::findNext(*HTMLCode, find);
}

void TForm1::Znajdznastepny1Click()
{
    if (!m_edit->findAgain(false))
        Znajdz1Click();
}

void TForm1::Znajdzpoprzedni1Click()
{
    if (!m_edit->findAgain(true))
        Znajdz1Click();
}

void TForm1::Zamien1Click()
{
    m_edit->showReplace();
}

void TForm1::Przejdzdowiersza1Click()
{
    m_edit->goToLine();
}

EditCommands &TForm1::editCommands()
{
    return *m_edit;
}

// Polish letters and special characters.

void TForm1::PolZnakClick(QAction *item)
{
    SpecialChars::PolZnak(road(), HTMLCode->headMarks(), item->data().toInt());
}

void TForm1::SpecZnak1Click(QAction *item)
{
    SpecialChars::SpecZnak(road(), item->text());
}

// The Format and Format specjalny menus. A tag command's undo step opens
// before its dialog, as it always has: whatever the editor takes in while the
// dialog runs (an input method's text, committed as the focus leaves) is
// undone together with the command.

void TForm1::wrapInline(const QString &open, const QString &close)
{
    InlineTags::wrap(road(), open, close);
}

void TForm1::singleTag(const QString &tag)
{
    InlineTags::singleTag(road(), tag);
}

void TForm1::Czcionka1Click()
{
    EditBlock step(road());
    if (const auto fields = m_asker.font())
        FormatCommands::Czcionka(road(), *fields);
}

void TForm1::H1Click(QAction *item)
{
    FormatCommands::heading(road(), item->objectName());
}

void TForm1::Akapit1Click()
{
    EditBlock step(road());
    if (const auto fields = m_asker.paragraph())
        FormatCommands::Akapit(road(), *fields);
}

void TForm1::Tekstsformatowany1Click()
{
    ListCommands::Tekstsformatowany(road());
}

void TForm1::Numerowanie1Click()
{
    ListCommands::Numerowanie(road());
}

void TForm1::Wypunktowanie1Click()
{
    ListCommands::Wypunktowanie(road());
}

void TForm1::Listaopisowa1Click()
{
    EditBlock step(road());
    if (const auto fields = m_asker.definitionList())
        ListCommands::Listaopisowa(road(), *fields);
}

void TForm1::Zamknijznacznik1Click()
{
    if (!CloseTagCommand::Zamknijznacznik(road()))
        statusBar()->showMessage(tr("Przed kursorem nie ma otwartego znacznika."), 5000);
}

// The Narzędzia menu.

ValidationRun &TForm1::validationRun()
{
    if (!m_validation) {
        m_validation = new ValidationRun(this);
        connect(m_validation, &ValidationRun::finished, this, &TForm1::validationFinished);
        // An edit makes the running check's report stale.
        connect(HTMLCode->document(), &QTextDocument::contentsChange, this, &TForm1::cancelValidation);
    }
    return *m_validation;
}

void TForm1::Sprawdpoprawno1Click()
{
    // The text is read once, here; the check works on its bytes elsewhere.
    const QByteArray bytes = HTMLCode->codePage().encode(EditorText::wholeText(*HTMLCode));
    m_validatedRevision = HTMLCode->document()->revision();
    // Before the start: a check that cannot start says so at once.
    statusBar()->showMessage(tr("Sprawdzanie poprawności strony..."));
    validationRun().start(bytes, HTMLCode->codePage());
}

void TForm1::cancelValidation()
{
    // Laying out a line touches the document without changing its text.
    if (!m_validation || !m_validation->isRunning() || HTMLCode->document()->revision() == m_validatedRevision)
        return;
    m_validation->cancel();
    statusBar()->showMessage(tr("Strona zmieniła się: sprawdzenie przerwane."), 5000);
}

void TForm1::validationFinished(const HtmlValidator::Report &report)
{
    if (!m_validationPanel) {
        m_validationPanel = new ValidationPanel(this);
        addDockWidget(Qt::BottomDockWidgetArea, m_validationPanel);
        connect(m_validationPanel, &ValidationPanel::placeChosen, this, &TForm1::goToPlace);
        connect(m_validationPanel, &ValidationPanel::closedByKey, HTMLCode, [this] { HTMLCode->setFocus(); });
        m_validationPanel->closesOnEscapeIn(*HTMLCode);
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
void TForm1::keepCheckSummary()
{
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString &message) {
        if (message.isEmpty() && !m_checkSummary.isEmpty())
            statusBar()->showMessage(m_checkSummary);
    });
    connect(HTMLCode->document(), &QTextDocument::contentsChange, this, [this] {
        // Laying out a line touches the document without changing its text.
        if (m_checkSummary.isEmpty() || HTMLCode->document()->revision() == m_checkedRevision)
            return;
        const bool shown = statusBar()->currentMessage() == m_checkSummary;
        m_checkSummary.clear();
        if (shown)
            statusBar()->clearMessage();
    });
}

void TForm1::showCheckSummary(const QString &summary)
{
    m_checkSummary = summary;
    m_checkedRevision = m_validatedRevision;
    statusBar()->showMessage(summary);
}

void TForm1::goToPlace(int line, int column)
{
    QTextBlock block = HTMLCode->document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        block = HTMLCode->document()->lastBlock();
    QTextCursor c(block);
    c.setPosition(block.position() + qMin(column - 1, block.length() - 1));
    HTMLCode->setTextCursor(c);
    HTMLCode->centerCursor();
    HTMLCode->setFocus();
}

SpellingMarks &TForm1::spelling()
{
    if (!m_spelling) {
        m_spelling = new SpellingMarks(*HTMLCode, HTMLCode->colouring());
        m_spellingMenu = new SpellingMenu(*HTMLCode, *m_spelling);
    }
    return *m_spelling;
}

void TForm1::Pisownia1Click(bool on)
{
    // The dictionary is read the first time, which takes a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool enabled = spelling().setEnabled(on);
    QApplication::restoreOverrideCursor();
    if (enabled == on)
        return;
    // The dictionary went missing after the menu was built.
    m_menus->Pisownia1->setChecked(false);
    statusBar()->showMessage(tr("Nie ma polskiego słownika (pakiet hunspell-pl)."), 5000);
}

// The Wstaw menu and the About box; the steps open as in the Format menu.

void TForm1::Rysunek1Click()
{
    EditBlock step(road());
    if (const auto address = m_asker.imageAddress(CurrentFileName))
        PromptCommands::Rysunek(road(), *address);
}

void TForm1::Odsyacz1Click()
{
    EditBlock step(road());
    if (const auto address = m_asker.linkAddress(CurrentFileName))
        PromptCommands::Odsyacz(road(), *address);
}

void TForm1::Skrypt1Click()
{
    EditBlock step(road());
    if (const auto language = m_asker.scriptLanguage())
        PromptCommands::Skrypt(road(), *language);
}

void TForm1::Tabel1Click()
{
    EditBlock step(road());
    if (const auto fields = m_asker.table())
        TableCommand::Tabel(road(), *fields);
}

void TForm1::Formularz2Click()
{
    FormCommands::Formularz(road());
}

void TForm1::Submit1Click(QAction *item)
{
    EditBlock step(road());
    if (const auto fields = m_asker.input(item->text()))
        FormCommands::Submit(road(), *fields);
}

void TForm1::Polewyboruopcji1Click()
{
    FormCommands::Polewyboruopcji(road());
}

void TForm1::Wielowierszowepoletekstowe1Click()
{
    EditBlock step(road());
    if (const auto fields = m_asker.textarea())
        FormCommands::Wielowierszowepoletekstowe(road(), *fields);
}

void TForm1::Applet1Click()
{
    EditBlock step(road());
    if (const auto fields = m_asker.applet(CurrentFileName))
        AppletCommand::Applet(road(), *fields);
}

void TForm1::EdytorStylw1Click()
{
    const StyleBlock::Reading reading = StyleCommand::read(road());
    if (const auto fields = m_asker.style(reading, CurrentFileName))
        StyleCommand::EdytorStylw(road(), *fields, reading);
}

void TForm1::Oprogramie2Click()
{
    m_dialogs.AboutBox().exec();
}

// Add-ins.

void TForm1::LoadAddins()
{
    AddinLoader::Host host;
    host.window = this;
    host.insertMenu = m_menus->Wstaw1;
    host.templates = &PluginText;
    host.dialogs = &AddinDialogs;
    host.choosers = {[this](QComboBox &field) { kolory(field); }, [this](QComboBox &field) { Pliki(field); }};
    host.clicked = [this](QAction *item) { PluginClicked(item); };
    const std::optional<AddinError> error = AddinLoader::LoadAddins(addinFolder() + QLatin1Char('/'), host);
    if (error)
        showError(error->message());
}

void TForm1::PluginClicked(QAction *item)
{
    const int n = item->data().toInt();
    if (n < 1 || n >= AddinDialogTable::Slots)
        return;
    // The dialog comes first: a cancelled add-in leaves the text untouched.
    if (const auto fields = m_asker.addin(AddinDialogs.dialog(n)))
        AddinRun::PluginClicked(road(), PluginText.value(n - 1), *fields);
}

void TForm1::kolory(QComboBox &field)
{
    AddinRun::kolory(m_dialogs.ColorDialog(), field);
}

void TForm1::Pliki(QComboBox &field)
{
    AddinRun::Pliki(m_dialogs.OpenDialog2(), field);
}
