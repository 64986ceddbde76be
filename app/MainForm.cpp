#include "app/MainForm.h"

#include "app/BusyNotice.h"
#include "app/DocumentFile.h"
#include "app/FindDialog.h"
#include "app/MenuIcons.h"
#include "app/Preview.h"
#include "app/SaveDialog.h"
#include "app/TextSearch.h"
#include "commands/AboutForm.h"
#include "commands/AppletCommand.h"
#include "commands/AppletForm.h"
#include "commands/DListForm.h"
#include "commands/FontForm.h"
#include "commands/FormCommands.h"
#include "commands/FormInputForm.h"
#include "commands/FormatCommands.h"
#include "commands/InlineTags.h"
#include "commands/ListCommands.h"
#include "commands/NewDListItemForm.h"
#include "commands/ParagrafForm.h"
#include "commands/PromptCommands.h"
#include "commands/SpecialChars.h"
#include "commands/TableCommand.h"
#include "commands/TableForm.h"
#include "commands/TextareaForm.h"
#include "document/BodyForm.h"
#include "document/FramesForm.h"
#include "document/HeadElements.h"
#include "document/NewFrameForm.h"
#include "document/PageCommands.h"
#include "document/StyleCommand.h"
#include "document/StyleForm.h"
#include "engine/CodePage.h"
#include "engine/EditorText.h"
#include "engine/HTMLCodeEdit.h"
#include "pickers/GetString.h"
#include "pickers/Kolory.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <type_traits>

namespace {

QList<QKeySequence> keys(const QKeySequence &key)
{
    // Ctrl+Enter and Alt+Enter answer both the main and the keypad Enter.
    const QString text = key.toString(QKeySequence::PortableText);
    if (text.endsWith(QLatin1String("+Return")))
        return {key, QKeySequence(text.chopped(6) + QStringLiteral("Enter"))};
    return {key};
}

} // namespace

TForm1::TForm1(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("HTML Editor"));
    setWindowIcon(MenuIcons::program());
    resize(680, 503);

    HTMLCode = new THTMLCodeEdit(this);
    setCentralWidget(HTMLCode);
    PluginText = new QListWidget(this);
    PluginText->setObjectName(QStringLiteral("PluginText"));
    PluginText->hide();

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusPanel0 = new QLabel(QStringLiteral("1: 1"), this);
    statusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    statusPanel0->setAlignment(Qt::AlignCenter);
    statusPanel0->setMinimumWidth(70);
    statusPanel1 = new QLabel(this);
    statusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    statusPanel2 = new QLabel(HTMLCode->codePage().name(), this);
    statusPanel2->setObjectName(QStringLiteral("StatusPanel2"));
    statusBar()->addWidget(statusPanel0);
    statusBar()->addWidget(statusPanel1, 1);
    statusBar()->addWidget(statusPanel2);

    buildMenus();
    reserveMenuShortcuts();
    setAcceptDrops(true);

    connect(HTMLCode, &QPlainTextEdit::textChanged, this, &TForm1::HTMLCodeChange);
    connect(HTMLCode, &THTMLCodeEdit::caretPositionShown, statusPanel0, &QLabel::setText);
    connect(HTMLCode, &THTMLCodeEdit::characterSetShown, statusPanel2, &QLabel::setText);
    qApp->installEventFilter(this);

    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->canClose = [this](const QString &path) { return SaveDialog1CanClose(path); };

    FormCreate(arguments);
    createDialogs();
    HTMLCode->setFocus();
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
}

QString TForm1::applicationTitle()
{
    return QStringLiteral("HTML Veltrane");
}

InsertionRoad &TForm1::road()
{
    return HTMLCode->road();
}

QAction *TForm1::item(const char *name) const
{
    return findChild<QAction *>(QString::fromLatin1(name));
}

void TForm1::FormCreate(const QStringList &arguments)
{
    CurrentFileName.clear();
    if (!arguments.isEmpty())
        openDocument(QFileInfo(arguments.first()).absoluteFilePath(), true);
    // Start-up goes on after a document that could not be opened.
    Modified = false;
}

void TForm1::createDialogs()
{
    // A dialog that another one shows comes before it.
    GetStringForm = new TGetStringForm(this);
    ColorDialog = new TColorDialog(this);
    NewFrameOptions = new TNewFrameOptions(*ColorDialog, this);
    BodyOptions = new TBodyOptions(*ColorDialog, this);
    FramesOptions = new TFramesOptions(*ColorDialog, *NewFrameOptions, this);
    FontDialog = new TFontDialog(*ColorDialog, this);
    ParagrafDialog = new TParagrafDialog(this);
    NewDListItem = new TNewDListItem(this);
    DListDialog = new TDListDialog(*NewDListItem, this);
    TableDialog = new TTableDialog(*ColorDialog, this);
    FormInputDialog = new TFormInputDialog(this);
    AppletDialog = new TAppletDialog(this);
    AboutBox = new TAboutBox(MenuIcons::program(), this);
    TextareaDialog = new TTextareaDialog(this);
    StyleDialog = new TStyleDialog(*ColorDialog, *GetStringForm, this);
    FindDialog1 = new TFindDialog(this);
    connect(FindDialog1, &TFindDialog::findNext, this, &TForm1::FindDialog1Find);
}

// ---- menus

QMenu *TForm1::addMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setParent(this);
    return menu;
}

QMenu *TForm1::addSubmenu(QMenu *parentMenu, const char *name, const QString &caption)
{
    QMenu *menu = parentMenu->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction *TForm1::addItem(QMenu *menu, const char *name, const QString &caption,
                         const QKeySequence &key)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        action->setShortcuts(keys(key));
    menu->addAction(action);
    return action;
}

template <typename Handler>
QAction *TForm1::addItem(QMenu *menu, const char *name, const QString &caption,
                         const QKeySequence &key, Handler handler)
{
    QAction *action = addItem(menu, name, caption, key);
    // Shared handlers are told which item was clicked.
    if constexpr (std::is_invocable_v<Handler, TForm1 *, QAction *>)
        connect(action, &QAction::triggered, this, [this, handler, action] { (this->*handler)(action); });
    else
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return action;
}

void TForm1::addSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

void TForm1::buildMenus()
{
    auto *rows = new QWidget(this);
    auto *layout = new QVBoxLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *first = new QMenuBar(rows);
    auto *second = new QMenuBar(rows);
    first->setObjectName(QStringLiteral("MainMenu1"));
    second->setObjectName(QStringLiteral("MainMenu1Row2"));
    layout->addWidget(first);
    layout->addWidget(second);
    setMenuWidget(rows);

    buildFileMenu(first);
    buildEditMenu(first);
    buildAboutMenu(first);
    buildDocumentMenu(second);
    buildPolishMenu(second);
    buildSpecialCharsMenu(second);
    buildFormatMenu(second);
    buildSpecialFormatMenu(second);
    buildInsertMenu(second);
}

void TForm1::buildFileMenu(QMenuBar *bar)
{
    QMenu *m = addMenu(bar, "Plik1", QStringLiteral("&Plik"));
    addItem(m, "Nowy1", QStringLiteral("&Nowy..."), QKeySequence(QStringLiteral("Ctrl+N")), &TForm1::Nowy1Click);
    addItem(m, "Otwrz1", QStringLiteral("&Otwórz..."), QKeySequence(QStringLiteral("Ctrl+O")), &TForm1::Otwrz1Click);
    addItem(m, "Zapisz1", QStringLiteral("&Zapisz"), QKeySequence(QStringLiteral("Ctrl+S")),
            &TForm1::Zapisz1Click);
    addItem(m, "Zapiszjako1", QStringLiteral("Zapisz j&ako..."), {}, &TForm1::Zapiszjako1Click);
    addItem(m, "Podgldwprzegldarce1", QStringLiteral("Podgląd w &przeglądarce"), QKeySequence(Qt::Key_F9),
            &TForm1::Podgldwprzegldarce1Click);
    addSeparator(m, "N20");
    addItem(m, "Koniec1", QStringLiteral("&Koniec"), QKeySequence(QStringLiteral("Alt+F4")), &TForm1::Koniec1Click);
}

void TForm1::buildEditMenu(QMenuBar *bar)
{
    QMenu *m = addMenu(bar, "Edycja1", QStringLiteral("&Edycja"));
    m_editMenu = m;
    connect(m, &QMenu::aboutToShow, this, &TForm1::Edycja1Click);
    addItem(m, "Wytnij1", QStringLiteral("&Wytnij"), QKeySequence(QStringLiteral("Ctrl+X")), &TForm1::Wytnij1Click);
    addItem(m, "Kopiuj1", QStringLiteral("&Kopiuj"), QKeySequence(QStringLiteral("Ctrl+C")), &TForm1::Kopiuj1Click);
    addItem(m, "Wklej1", QStringLiteral("Wkl&ej"), QKeySequence(QStringLiteral("Ctrl+V")), &TForm1::Wklej1Click);
    addItem(m, "Usu1", QStringLiteral("&Usuń"), {}, &TForm1::Usu1Click);
    addSeparator(m, "N1");
    addItem(m, "Zaznaczwszystko1", QStringLiteral("Z&aznacz wszystko"), QKeySequence(QStringLiteral("Ctrl+A")),
            &TForm1::Zaznaczwszystko1Click);
    addSeparator(m, "N30");
    addItem(m, "Znajdz1", QStringLiteral("&Znajdź..."), QKeySequence(QStringLiteral("Ctrl+F")), &TForm1::Znajdz1Click);
}

void TForm1::buildAboutMenu(QMenuBar *bar)
{
    QMenu *m = addMenu(bar, "Oprogramie1", QStringLiteral("&O programie"));
    addItem(m, "Oprogramie2", QStringLiteral("&O programie..."), {}, &TForm1::Oprogramie2Click);
}

void TForm1::buildDocumentMenu(QMenuBar *bar)
{
    QMenu *m = addMenu(bar, "HTML1", QStringLiteral("&Dokument HTML"));
    addItem(m, "Zwykly1", QStringLiteral("&Zwykły..."), {}, &TForm1::Zwykly1Click);
    addItem(m, "Ramki1", QStringLiteral("&Ramki..."), {}, &TForm1::Ramki1Click);
    addItem(m, "RamkiZwyk1", QStringLiteral("Ramki + Zwykły..."), {}, &TForm1::RamkiZwyk1Click);
    addSeparator(m, "N21");
    QMenu *head = addSubmenu(m, "HEAD1", QStringLiteral("&HEAD"));
    m_headMenu = head;
    connect(head, &QMenu::aboutToShow, this, &TForm1::HEAD1Click);
    addItem(head, "Tytustrony1", QStringLiteral("&Tytuł strony..."), QKeySequence(QStringLiteral("Ctrl+T")),
            &TForm1::Tytustrony1Click);
    addItem(head, "Wersjastrony1", QStringLiteral("&Wersja strony..."), {}, &TForm1::Wersjastrony1Click);
    addItem(head, "Podstawaadrdsowania1", QStringLiteral("&Podstawa adresowania <BASE>..."), {},
            &TForm1::Podstawaadrdsowania1Click);
    addItem(head, "metaISO1", QStringLiteral("&Strona kodowa ISO-8859-2"), {}, &TForm1::META1Click);
    addSeparator(head, "N34");
    addItem(head, "EdytorStylw1", QStringLiteral("&Edytor Stylów..."), {}, &TForm1::EdytorStylw1Click)
        ->setVisible(false);
}

void TForm1::buildPolishMenu(QMenuBar *bar)
{
    struct Letter {
        const char *name;
        int tag;
        const char16_t *letter;
    };
    static const Letter letters[] = {
        {"N2", 177, u"ą"},  {"N4", 230, u"ć"},  {"N3", 234, u"ę"},  {"N6", 179, u"ł"},
        {"N7", 241, u"ń"},  {"N5", 243, u"ó"},  {"N8", 182, u"ś"},  {"N9", 191, u"ż"},
        {"N10", 188, u"ź"}, {"N11", 161, u"Ą"}, {"N12", 198, u"Ć"}, {"N13", 202, u"Ę"},
        {"N14", 163, u"Ł"}, {"N15", 209, u"Ń"}, {"N16", 211, u"Ó"}, {"N17", 166, u"Ś"},
        {"N18", 175, u"Ż"}, {"N19", 172, u"Ź"},
    };
    QMenu *m = addMenu(bar, "Polskieznaki1", QStringLiteral("Po&lskie znaki"));
    for (const Letter &l : letters) {
        // Capitals stand apart from the small letters.
        if (l.tag == 161)
            m->addSeparator();
        QAction *a = addItem(m, l.name, QStringLiteral(" "), {}, &TForm1::PolZnakClick);
        a->setIcon(MenuIcons::letter(QString::fromUtf16(l.letter)));
        a->setIconVisibleInMenu(true);
        a->setData(l.tag);
        a->setToolTip(QString::fromUtf16(l.letter));
    }
}

void TForm1::buildSpecialCharsMenu(QMenuBar *bar)
{
    QMenu *m = addMenu(bar, "Znakispecjalne1", QStringLiteral("&Znaki specjalne"));
    addItem(m, "nbsp1", QStringLiteral("niełamliwa spacja"), QKeySequence(QStringLiteral("Ctrl+Space")), &TForm1::SpecZnak1Click);
    addItem(m, "N33", QStringLiteral("&&"), QKeySequence(QStringLiteral("Ctrl+Shift+7")), &TForm1::SpecZnak1Click);
    addItem(m, "N31", QStringLiteral("<"), QKeySequence(QStringLiteral("Ctrl+Shift+,")), &TForm1::SpecZnak1Click);
    addItem(m, "N32", QStringLiteral(">"), QKeySequence(QStringLiteral("Ctrl+Shift+.")), &TForm1::SpecZnak1Click);
    addItem(m, "TM1", QStringLiteral("TM"), QKeySequence(QStringLiteral("Ctrl+Shift+T")), &TForm1::SpecZnak1Click);
    addItem(m, "R1", QStringLiteral("(R)"), QKeySequence(QStringLiteral("Ctrl+Shift+R")), &TForm1::SpecZnak1Click);
    addItem(m, "C1", QStringLiteral("(C)"), QKeySequence(QStringLiteral("Ctrl+Shift+C")), &TForm1::SpecZnak1Click);
}

void TForm1::buildFormatMenu(QMenuBar *bar)
{
    struct Wrap {
        const char *name;
        const char16_t *caption;
        const char *key;
        const char *open;
        const char *close;
    };
    static const Wrap mainWraps[] = {
        {"Pogrubienie1", u"Pogru&bienie", "Ctrl+B", "<B>", "</B>"},
        {"Kursywa1", u"&Kursywa", "Ctrl+I", "<I>", "</I>"},
        {"Podkrelenie1", u"&Podkreślenie", "Ctrl+U", "<U>", "</U>"},
        {"Przekrelenie1", u"Przekreślenie", "Ctrl+Shift+U", "<S>", "</S>"},
    };
    static const Wrap otherWraps[] = {
        {"powikszenieo11", u"powiększenie o 1", "", "<BIG>", "</BIG>"},
        {"pomniejszenieo11", u"pomniejszenie o 1", "", "<SMALL>", "</SMALL>"},
        {"indeksgrny1", u"indeks górny", "", "<SUP>", "</SUP>"},
        {"indeksdolny1", u"indeks dolny", "", "<SUB>", "</SUB>"},
    };
    const auto addWrap = [this](QMenu *menu, const Wrap &w) {
        QAction *a = addItem(menu, w.name, QString::fromUtf16(w.caption),
                             QKeySequence(QString::fromLatin1(w.key)));
        const QString open = QString::fromLatin1(w.open);
        const QString close = QString::fromLatin1(w.close);
        connect(a, &QAction::triggered, this, [this, open, close] { wrapInline(open, close); });
    };
    const auto addSingle = [this](QMenu *menu, const char *name, const QString &caption,
                                  const char *key, const QString &tag) {
        QAction *a = addItem(menu, name, caption, QKeySequence(QString::fromLatin1(key)));
        connect(a, &QAction::triggered, this, [this, tag] { singleTag(tag); });
    };

    QMenu *m = addMenu(bar, "Format1", QStringLiteral("&Format"));
    for (const Wrap &w : mainWraps)
        addWrap(m, w);
    addSeparator(m, "N23");
    QMenu *other = addSubmenu(m, "Inne1", QStringLiteral("&Inne"));
    for (const Wrap &w : otherWraps)
        addWrap(other, w);
    addItem(m, "Czcionka1", QStringLiteral("&Czcionka..."), {}, &TForm1::Czcionka1Click);
    addSeparator(m, "N22");
    QMenu *headings = addSubmenu(m, "Nagwek1", QStringLiteral("&Nagłówek"));
    addItem(headings, "H1", QStringLiteral("1 stopnia"), {}, &TForm1::H1Click);
    for (int level = 2; level <= 6; ++level) {
        const QByteArray name = "H" + QByteArray::number(level);
        addItem(headings, name.constData(), QString::number(level) + QStringLiteral(" stonpia"), {}, &TForm1::H1Click);
    }
    addItem(m, "Akapit1", QStringLiteral("&Akapit..."), {}, &TForm1::Akapit1Click);
    addWrap(m, {"Tekstnieamany1", u"&Tekst niełamany", "", "<NOBR>", "</NOBR>"});
    addSingle(m, "Zezwolenienaamanie1", QStringLiteral("&Zezwolenie na łamanie"), "", QStringLiteral("<WBR>"));
    addSeparator(m, "N24");
    addSingle(m, "Liniapozioma1", QStringLiteral("&Linia pozioma"), "Ctrl+Return", QStringLiteral("<HR>"));
    addSingle(m, "koniecliniiprzejciedonowej1", QStringLiteral("Koniec linii   (enter)"), "Alt+Return",
              QStringLiteral("<BR>"));
}

void TForm1::buildSpecialFormatMenu(QMenuBar *bar)
{
    QMenu *m = addMenu(bar, "Formatspecjalny1", QStringLiteral("Format &specjalny"));
    addItem(m, "Tekstsformatowany1", QStringLiteral("&Tekst sformatowany"), {}, &TForm1::Tekstsformatowany1Click);
    addSeparator(m, "N25");
    addItem(m, "Numerowanie1", QStringLiteral("&Numerowanie"), {}, &TForm1::Numerowanie1Click);
    addItem(m, "Wypunktowanie1", QStringLiteral("&Wypunktowanie"), {}, &TForm1::Wypunktowanie1Click);
    addSeparator(m, "N26");
    addItem(m, "Listaopisowa1", QStringLiteral("&Lista opisowa..."), {}, &TForm1::Listaopisowa1Click);
}

void TForm1::buildInsertMenu(QMenuBar *bar)
{
    QMenu *m = addMenu(bar, "Wstaw1", QStringLiteral("&Wstaw"));
    addItem(m, "Rysunek1", QStringLiteral("&Rysunek..."), {}, &TForm1::Rysunek1Click);
    addItem(m, "Odsyacz1", QStringLiteral("&Odsyłacz..."), {}, &TForm1::Odsyacz1Click);
    addItem(m, "Tabel1", QStringLiteral("&Tabelę..."), {}, &TForm1::Tabel1Click);
    addSeparator(m, "N28");
    QMenu *form = addSubmenu(m, "Formularz1", QStringLiteral("&Formularz"));
    addItem(form, "Formularz2", QStringLiteral("&Formularz"), {}, &TForm1::Formularz2Click);
    addSeparator(form, "N27");
    static const char *const inputs[][2] = {
        {"Submit1", "&Submit..."}, {"Reset1", "&Reset..."},       {"Button1", "&Button..."},
        {"Text1", "&Text..."},     {"Password1", "&Password..."}, {"Checkbox1", "&Checkbox..."},
        {"Radio1", "Ra&dio..."},   {"Image1", "&Image..."},       {"Hidden1", "&Hidden..."},
    };
    int picture = 0;
    for (const auto &input : inputs) {
        QAction *a = addItem(form, input[0], QString::fromLatin1(input[1]), {}, &TForm1::Submit1Click);
        a->setIcon(MenuIcons::formControl(picture++));
        a->setIconVisibleInMenu(true);
    }
    addItem(m, "Polewyboruopcji1", QStringLiteral("Pole wyboru opcji"), {}, &TForm1::Polewyboruopcji1Click);
    addItem(m, "Wielowierszowepoletekstowe1", QStringLiteral("Wielowierszowe pole tekstowe..."), {},
            &TForm1::Wielowierszowepoletekstowe1Click);
    addSeparator(m, "N29");
    addItem(m, "Skrypt1", QStringLiteral("&Skrypt..."), {}, &TForm1::Skrypt1Click);
    addItem(m, "Applet1", QStringLiteral("&Applet..."), {}, &TForm1::Applet1Click);
}

void TForm1::reserveMenuShortcuts()
{
    QList<QKeySequence> reserved;
    for (const QAction *a : findChildren<QAction *>()) {
        for (const QKeySequence &k : a->shortcuts())
            reserved.append(k);
    }
    HTMLCode->setReservedShortcuts(reserved);
}

// ---- enabling rules

bool TForm1::matchesItemOf(const QMenu *menu, const QKeyEvent &key) const
{
    const QKeySequence pressed(key.keyCombination());
    for (const QAction *a : menu->actions()) {
        for (const QKeySequence &k : a->shortcuts()) {
            if (k.matches(pressed) == QKeySequence::ExactMatch)
                return true;
        }
    }
    return false;
}

bool TForm1::eventFilter(QObject *watched, QEvent *e)
{
    // A closed dialog gives the activation back to the window it was shown
    // over, also where no window manager does it.
    if (e->type() == QEvent::Hide && watched->isWidgetType()) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->isWindow() && dialog->parentWidget())
            reactivateAfter(dialog);
    }
    // The rules run before an item is carried out by its shortcut, so that a
    // disabled item's key does nothing; only the keys of their items count.
    if (e->type() == QEvent::ShortcutOverride && watched == QApplication::focusWidget()
        && QApplication::activeModalWidget() == nullptr) {
        const auto &key = *static_cast<QKeyEvent *>(e);
        if (matchesItemOf(m_editMenu, key))
            Edycja1Click();
        if (matchesItemOf(m_headMenu, key))
            HEAD1Click();
    }
    return QMainWindow::eventFilter(watched, e);
}

void TForm1::reactivateAfter(QDialog *dialog)
{
    QWidget *owner = dialog->parentWidget()->window();
    QTimer::singleShot(0, owner, [owner] {
        if (owner->isVisible() && QApplication::activeWindow() == nullptr)
            owner->activateWindow();
    });
}

void TForm1::Edycja1Click()
{
    const bool selected = HTMLCode->textCursor().hasSelection();
    item("Wytnij1")->setEnabled(selected);
    item("Kopiuj1")->setEnabled(selected);
    item("Usu1")->setEnabled(selected);
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
    item("Wklej1")->setEnabled(clip && clip->hasText());
}

void TForm1::HEAD1Click()
{
    const bool hasHead = HeadElements::HeadCondition(HTMLCode->headMarks());
    for (const char *name : {"Tytustrony1", "Wersjastrony1", "Podstawaadrdsowania1", "metaISO1",
                             "EdytorStylw1"})
        item(name)->setEnabled(hasHead);
}

// ---- document structure

void TForm1::Zwykly1Click()
{
    PageCommands::Zwykly(road(), *BodyOptions);
}

void TForm1::Ramki1Click()
{
    PageCommands::Ramki(road(), *FramesOptions);
}

void TForm1::RamkiZwyk1Click()
{
    PageCommands::RamkiZwyk(road(), *FramesOptions, *BodyOptions);
}

void TForm1::Tytustrony1Click()
{
    HeadElements::Tytustrony(road(), *GetStringForm);
}

void TForm1::Wersjastrony1Click()
{
    HeadElements::Wersjastrony(road(), *GetStringForm);
}

void TForm1::Podstawaadrdsowania1Click()
{
    HeadElements::Podstawaadresowania(road(), *GetStringForm);
}

void TForm1::META1Click()
{
    HeadElements::MetaISO(road());
}

// ---- edit commands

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
    FindDialog1->show();
    FindDialog1->raise();
    FindDialog1->activateWindow();
}

void TForm1::FindDialog1Find()
{
    TextSearch::FindNext(*HTMLCode, *FindDialog1);
}

// ---- characters

void TForm1::PolZnakClick(QAction *item)
{
    SpecialChars::PolZnak(road(), HTMLCode->headMarks(), item->data().toInt());
}

void TForm1::SpecZnak1Click(QAction *item)
{
    SpecialChars::SpecZnak(road(), item->text());
}

// ---- format commands

void TForm1::wrapInline(const QString &open, const QString &close)
{
    InlineTags::Wrap(road(), open, close);
}

void TForm1::singleTag(const QString &tag)
{
    InlineTags::SingleTag(road(), tag);
}

void TForm1::Czcionka1Click()
{
    FormatCommands::Czcionka(road(), *FontDialog);
}

void TForm1::H1Click(QAction *item)
{
    FormatCommands::Heading(road(), item->objectName());
}

void TForm1::Akapit1Click()
{
    FormatCommands::Akapit(road(), *ParagrafDialog);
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
    ListCommands::Listaopisowa(road(), *DListDialog);
}

// ---- insert commands

void TForm1::Rysunek1Click()
{
    GetStringForm->setDocumentPath(CurrentFileName);
    PromptCommands::Rysunek(road(), *GetStringForm);
}

void TForm1::Odsyacz1Click()
{
    GetStringForm->setDocumentPath(CurrentFileName);
    PromptCommands::Odsyacz(road(), *GetStringForm);
}

void TForm1::Skrypt1Click()
{
    PromptCommands::Skrypt(road(), *GetStringForm);
}

void TForm1::Tabel1Click()
{
    TableCommand::Tabel(road(), *TableDialog);
}

void TForm1::Formularz2Click()
{
    FormCommands::Formularz(road());
}

void TForm1::Submit1Click(QAction *item)
{
    FormCommands::Submit(road(), *FormInputDialog, item->text());
}

void TForm1::Polewyboruopcji1Click()
{
    FormCommands::Polewyboruopcji(road());
}

void TForm1::Wielowierszowepoletekstowe1Click()
{
    FormCommands::Wielowierszowepoletekstowe(road(), *TextareaDialog);
}

void TForm1::Applet1Click()
{
    AppletCommand::Applet(road(), *AppletDialog, CurrentFileName);
}

void TForm1::EdytorStylw1Click()
{
    GetStringForm->setDocumentPath(CurrentFileName);
    StyleCommand::EdytorStylw1(road(), *StyleDialog);
}

void TForm1::Oprogramie2Click()
{
    AboutBox->exec();
}

// ---- document files

void TForm1::HTMLCodeChange()
{
    Modified = true;
}

void TForm1::setFileName(const QString &path)
{
    CurrentFileName = path;
    statusPanel1->setText(path);
}

void TForm1::showError(const QString &message)
{
    QMessageBox::critical(this, applicationTitle(), message);
}

bool TForm1::openDocument(const QString &path, bool changeFolder)
{
    if (changeFolder) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir::setCurrent(folder)) {
            showError(tr("Nie można przejść do folderu %1.").arg(folder));
            return false;
        }
    }
    BusyNotice busy(*statusBar(), QFileInfo(path).size(), tr("Otwieranie pliku %1...").arg(path));
    const DocumentFile::ReadResult read = DocumentFile::read(path);
    if (!read.error.isEmpty()) {
        busy.end();
        showError(read.error);
        return false;
    }
    HTMLCode->loadText(read.text, read.codePage);
    setFileName(path);
    Modified = false;
    return true;
}

TForm1::Go TForm1::AskSaveChanges()
{
    const auto answer = QMessageBox::question(this, QStringLiteral("Uwaga!"),
                                              QStringLiteral("Czy chcesz zapisać zmiany?"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return Go::Stop;
    if (answer == QMessageBox::Yes)
        return Zapisz1Click() ? Go::On : Go::Stop;
    return Go::On;
}

void TForm1::Nowy1Click()
{
    if (Modified && AskSaveChanges() == Go::Stop)
        return;
    HTMLCode->loadText(QString());
    Modified = false;
    setFileName(QString());
}

void TForm1::Otwrz1Click()
{
    if (Modified && AskSaveChanges() == Go::Stop)
        return;
    QFileDialog dialog(this, QStringLiteral("Otwórz plik..."));
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("strony html (*.htm; *.html) (*.htm *.html)"),
                           QStringLiteral("wszystkie pliki (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openDocument(dialog.selectedFiles().first(), false);
}

bool TForm1::Zapisz1Click()
{
    if (CurrentFileName.isEmpty())
        return Zapiszjako1Click();
    BusyNotice busy(*statusBar(), HTMLCode->document()->characterCount(),
                    tr("Zapisywanie pliku %1...").arg(CurrentFileName));
    const QString error = DocumentFile::write(CurrentFileName, EditorText::wholeText(*HTMLCode), HTMLCode->codePage());
    busy.end();
    if (!error.isEmpty()) {
        showError(error);
        return false;
    }
    Modified = false;
    return true;
}

bool TForm1::Zapiszjako1Click()
{
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
        return false;
    const QString path = SaveDialog1->selectedFiles().first();
    BusyNotice busy(*statusBar(), HTMLCode->document()->characterCount(),
                    tr("Zapisywanie pliku %1...").arg(path));
    const QString error = DocumentFile::write(path, EditorText::wholeText(*HTMLCode), HTMLCode->codePage());
    busy.end();
    if (!error.isEmpty()) {
        showError(error);
        return false;
    }
    QDir::setCurrent(QFileInfo(path).absolutePath());
    Modified = false;
    setFileName(path);
    return true;
}

void TForm1::Podgldwprzegldarce1Click()
{
    // The bytes a save would write, as the editor holds them now.
    if (!m_preview)
        m_preview = std::make_unique<Preview>();
    const Preview::Written written
        = m_preview->write(HTMLCode->codePage().encode(EditorText::wholeText(*HTMLCode)), CurrentFileName);
    if (!written.error.isEmpty()) {
        showError(written.error);
        return;
    }
    if (!Preview::open(written.file))
        showError(tr("Nie udało się uruchomić przeglądarki, aby pokazać podgląd strony."));
}

bool TForm1::SaveDialog1CanClose(const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    const QString text = QStringLiteral("Plik \"") + QDir::toNativeSeparators(path)
                         + QStringLiteral("\" już istnieje.\r\nCzy aby napewno chcesz go zastąpić???");
    QMessageBox box(QMessageBox::Warning, QStringLiteral("UWAGA"), text,
                    QMessageBox::Yes | QMessageBox::No, SaveDialog1);
    return box.exec() == QMessageBox::Yes;
}

void TForm1::Koniec1Click()
{
    close();
}

void TForm1::closeEvent(QCloseEvent *e)
{
    if (Modified && AskSaveChanges() == Go::Stop)
        e->ignore();
    else
        e->accept();
    // The scratch file beside the program goes in every case.
    const QString scratch = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tmp.html"));
    if (QFileInfo::exists(scratch))
        QFile::remove(scratch);
}

void TForm1::dragEnterEvent(QDragEnterEvent *e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *e)
{
    const QList<QUrl> urls = e->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    e->acceptProposedAction();
    openDroppedFile(urls.first().toLocalFile());
}

void TForm1::openDroppedFile(const QString &path)
{
    if (Modified && AskSaveChanges() == Go::Stop)
        return;
    openDocument(path, true);
}
