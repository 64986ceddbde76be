// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainForm.h"

#include "app/AccessKeys.h"
#include "startup/AddinFolder.h"
#include "startup/DeferredMenuItems.h"
#include "search/EditCommands.h"
#include "search/FindDialog.h"
#include "app/MenuIcons.h"
#include "app/MenuTree.h"
#include "app/PageTools.h"
#include "app/ShortcutRules.h"
#include "sitetools/SiteTools.h"
#include "search/TextSearch.h"
#include "app/WindowCaption.h"
#include "addins/AddinLoader.h"
#include "addins/AddinRun.h"
#include "editor/CaretGeometry.h"
#include "editor/CurrentLineHighlight.h"
#include "editor/HTMLCodeEdit.h"
#include "editor/LineNumberGutter.h"
#include "checks/SpellChecker.h"
#include "pickers/FileChooser.h"
#include "text/CodePage.h"
#include "text/LineEnds.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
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
      m_dialogs(this, [this] {
          TFindDialog &find = m_dialogs.FindDialog1();
          m_edit->rememberFind(find);
          TextSearch::findNext(*HTMLCode, find);
      }),
      m_asker(this, m_dialogs),
      m_edit(new EditCommands(*HTMLCode, *this)),
      m_tools(new PageTools(*this, *HTMLCode, *m_document)),
      m_site(new SiteTools(*this, *HTMLCode, *m_document)),
      m_noteTimer(new QTimer(this)),
      m_context{*this, *HTMLCode, HTMLCode->road(), *m_document, m_asker, m_dialogs, *m_edit, *m_tools, *m_site},
      m_commandLine(arguments)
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

    m_menus = std::make_unique<MenuTree>(m_context);
    m_rules = std::make_unique<ShortcutRules>(*m_menus, m_context);
    m_menuItems = std::make_unique<DeferredMenuItems>(*HTMLCode->viewport(), [this] { buildMenuItems(); });
    connect(m_menus->Plik1, &QMenu::aboutToShow, this, &TForm1::Plik1Click);
    connect(m_menus->Edycja1, &QMenu::aboutToShow, this, &TForm1::Edycja1Click);
    // A menu opened before its items are built builds them first.
    for (QMenu *menu : m_menus->menus())
        connect(menu, &QMenu::aboutToShow, m_menuItems.get(), &DeferredMenuItems::buildNow);
    setAcceptDrops(true);
    connectStatusBar();

    // Every file chooser, whenever it is built, first opens in the folder
    // that was current when the program started.
    TFileChooser::setFirstFolder(QDir::currentPath());
    HTMLCode->setFocus();
}

// Defaulted here and not in the header, because the unique_ptr members point to classes the header
// only forward-declares, and deleting them needs the full types.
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

void TForm1::connectStatusBar()
{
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
}

// Shows the file name and the modified state in the title, and repeats the modified state in its
// own panel. An unmodified document leaves that panel empty.
void TForm1::showCaption()
{
    setWindowTitle(WindowCaption::caption(CurrentFileName, Modified));
    statusPanel3->setText(Modified ? QStringLiteral("Zmieniony") : QString());
}

// Shows a note that clears itself. Starting a running timer restarts it, so a note set at 0 s and
// replaced at 5 s is cleared at 13 s, not at 8 s. An empty text stops the timer, as nothing is
// left to clear.
void TForm1::showNote(const QString &text)
{
    statusNote->setText(text);
    if (text.isEmpty())
        m_noteTimer->stop();
    else
        m_noteTimer->start();
}

void TForm1::completeMenus()
{
    // Goes through m_menuItems instead of calling buildMenuItems() directly, so that every request
    // for the items takes the same way as the deferred build.
    m_menuItems->buildNow();
}

// The items, the add-ins' among them, and then the access keys of them all.
void TForm1::buildMenuItems()
{
    m_menus->buildItems();
    connect(m_menus->HEAD1, &QMenu::aboutToShow, this, &TForm1::HEAD1Click);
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

InsertionRoad &TForm1::road()
{
    return HTMLCode->road();
}

MainDialogs &TForm1::dialogs()
{
    return m_dialogs;
}

EditCommands &TForm1::editCommands()
{
    return *m_edit;
}

AddinDialogTable &TForm1::addinDialogs()
{
    return m_addinDialogs;
}

ValidationPanel *TForm1::validationPanel() const
{
    return m_tools->validationPanel();
}

ValidationRun &TForm1::validationRun()
{
    return m_tools->validationRun();
}

SpellingMarks &TForm1::spelling()
{
    return m_tools->spelling();
}

// Returns null when no action has this object name. The items are built first, since before that
// an item could be missing only because it does not exist yet.
QAction *TForm1::item(const char *name)
{
    completeMenus();
    return findChild<QAction *>(QString::fromLatin1(name));
}

bool TForm1::openDocument(const QString &path, bool changeFolder)
{
    return m_document->openDocument(path, changeFolder);
}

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

bool TForm1::Zapisz1Click()
{
    return m_document->save();
}

bool TForm1::Zapiszjako1Click()
{
    return m_document->saveAs();
}

void TForm1::Znajdz1Click()
{
    m_edit->showFind(m_dialogs.FindDialog1());
}

void TForm1::Sprawdpoprawno1Click()
{
    m_tools->check();
}

void TForm1::Plik1Click()
{
    completeMenus();
    m_rules->updateFileItems();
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
        // The list is emptied in the same step that hands it over. A window can be shown more than
        // once, for instance after being hidden; the second time the list is empty and the
        // document is not opened again over the user's work.
        m_document->openCommandLine(std::exchange(m_commandLine, {}));
    }
    // Once the window is up, the text a crashed run left is offered.
    QTimer::singleShot(0, m_document, &DocumentManager::offerRecovery);
}

// The activation change arrives both when the window gains and when it loses the focus; the
// isActiveWindow() test keeps only the gain.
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
    // The base class is not called: the event itself goes to the document manager, which settles
    // whether the window may close.
    m_document->guardClose(e);
}

void TForm1::dragEnterEvent(QDragEnterEvent *e)
{
    // Qt delivers the drop only if the entering drag was accepted, so dropEvent() depends on this
    // test.
    if (DocumentManager::acceptsDrop(*e->mimeData()))
        e->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *e)
{
    // An empty path means there is nothing to open, and the drop is then left unaccepted.
    const QString path = DocumentManager::droppedFile(*e->mimeData());
    if (path.isEmpty())
        return;
    e->acceptProposedAction();
    m_document->openDropped(path);
}

void TForm1::LoadAddins()
{
    AddinLoader::Host host;
    host.window = this;
    host.insertMenu = m_menus->Wstaw1;
    host.templates = &PluginText;
    host.dialogs = &m_addinDialogs;
    // The "..." buttons of their colour and file fields.
    host.choosers = {[this](QComboBox &field) { AddinRun::kolory(m_dialogs.ColorDialog(), field); },
                     [this](QComboBox &field) { AddinRun::Pliki(m_dialogs.OpenDialog2(), field); }};
    host.clicked = [this](QAction *item) { PluginClicked(item); };
    const std::optional<AddinError> error = AddinLoader::LoadAddins(addinFolder() + QLatin1Char('/'), host);
    if (error)
        m_document->showError(error->message());
}

void TForm1::PluginClicked(QAction *item)
{
    const int n = item->data().toInt();
    if (n < 1 || n >= AddinDialogTable::Slots)
        return;
    // The dialog comes first: a cancelled add-in leaves the text untouched.
    if (const auto fields = m_asker.addin(m_addinDialogs.dialog(n)))
        AddinRun::PluginClicked(road(), PluginText.value(n - 1), *fields);
}
