// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MenuTree.h"

#include "app/CommandContext.h"
#include "app/CommandTable.h"
#include "app/MenuIcons.h"
#include "app/MenuRows.h"
#include "sitetools/SiteTools.h"
#include "text/CodePage.h"
#include "editor/HTMLCodeEdit.h"
#include "text/LineEnds.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace {

// Expands one key into the list an item answers to. A single Return chord gains a keypad twin with
// the same modifiers, so Ctrl+Return yields Ctrl+Return and Ctrl+Enter. Other keys, and sequences
// of more than one chord, come back as a list of one.
QList<QKeySequence> keys(const QKeySequence &key)
{
    // Ctrl+Enter and Alt+Enter answer both the main and the keypad Enter.
    if (key.count() == 1 && key[0].key() == Qt::Key_Return)
        return {key, QKeySequence(key[0].keyboardModifiers() | Qt::Key_Enter)};
    return {key};
}

} // namespace

QMenu *MenuTree::addMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setParent(&m_context.window);
    return menu;
}

// Unlike addMenu, this leaves the submenu's action as a child of the submenu. The action is not
// entered in m_items, so shortcuts() would not report a key set on it.
QMenu *MenuTree::addSubmenu(QMenu *parentMenu, const char *name, const QString &caption)
{
    QMenu *menu = parentMenu->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction *MenuTree::addItem(QMenu *menu, const char *name, const QString &caption,
                         const QKeySequence &key)
{
    auto *action = new QAction(caption, &m_context.window);
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        action->setShortcuts(keys(key));
    menu->addAction(action);
    m_items.append(action);
    connectRow(action);
    return action;
}

void MenuTree::connectRow(QAction *action)
{
    const CommandRow *row = CommandTable::find(action->objectName().toLatin1().constData());
    if (!row || !row->run)
        return;
    const auto run = [context = &m_context, command = row->run, action] { command(*context, *action); };
    if (row->signal == CommandRow::Signal::Toggled)
        QObject::connect(action, &QAction::toggled, &m_context.window, run);
    else
        QObject::connect(action, &QAction::triggered, &m_context.window, run);
}

void MenuTree::addSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

MenuTree::MenuTree(CommandContext &context)
    : m_context(context)
{
    auto *rows = new MenuRows(&context.window);
    QMenuBar *first = rows->addRow("MainMenu1");
    QMenuBar *second = rows->addRow("MainMenu1Row2");
    context.window.setMenuWidget(rows);

    m_menus = {
        addMenu(first, "Plik1", QStringLiteral("&Plik")),
        addMenu(first, "Edycja1", QStringLiteral("&Edycja")),
        addMenu(first, "Narzdzia1", QStringLiteral("&Narzędzia")),
        addMenu(first, "Oprogramie1", QStringLiteral("&O programie")),
        addMenu(second, "HTML1", QStringLiteral("&Dokument HTML")),
        addMenu(second, "Polskieznaki1", QStringLiteral("Po&lskie znaki")),
        addMenu(second, "Znakispecjalne1", QStringLiteral("&Znaki specjalne")),
        addMenu(second, "Format1", QStringLiteral("&Format")),
        addMenu(second, "Formatspecjalny1", QStringLiteral("Format &specjalny")),
        addMenu(second, "Wstaw1", QStringLiteral("&Wstaw")),
    };
    Plik1 = m_menus[0];
    Edycja1 = m_menus[1];
    Wstaw1 = m_menus[9];
}

// Each builder must get the menu that stands at its index in m_menus. The builders append to what
// is there, so a second call would double the items and their shortcuts.
void MenuTree::buildItems()
{
    buildFileMenu(m_menus[0]);
    buildEditMenu(m_menus[1]);
    buildToolsMenu(m_menus[2]);
    buildAboutMenu(m_menus[3]);
    buildDocumentMenu(m_menus[4]);
    buildPolishMenu(m_menus[5]);
    buildSpecialCharsMenu(m_menus[6]);
    buildFormatMenu(m_menus[7]);
    buildSpecialFormatMenu(m_menus[8]);
    buildInsertMenu(m_menus[9]);
}

void MenuTree::buildFileMenu(QMenu *m)
{
    addItem(m, "Nowy1", QStringLiteral("&Nowy..."), QKeySequence(Qt::CTRL | Qt::Key_N));
    addItem(m, "Otwrz1", QStringLiteral("&Otwórz..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    // Their access keys are chosen among the letters the items above leave.
    QMenu *again = addSubmenu(m, "Otwrzponownie1", QStringLiteral("Otwórz ponownie jako"));
    const std::pair<const char *, CodePage::Set> sets[] = {
        {"PonownieISO1", CodePage::Set::Iso8859_2},
        {"PonownieWindows1", CodePage::Set::Windows1250},
        {"PonownieUTF1", CodePage::Set::Utf8},
    };
    for (const auto &[name, set] : sets) {
        addItem(again, name, CodePage(set).name())->setData(int(set));
    }
    addItem(m, "Odzyskajtekst1", QStringLiteral("Odzyskaj &tekst..."));
    addItem(m, "Zapisz1", QStringLiteral("&Zapisz"), QKeySequence(Qt::CTRL | Qt::Key_S));
    addItem(m, "Zapiszjako1", QStringLiteral("Zapisz j&ako..."));
    addSeparator(m, "Konwersja1");
    addItem(m, "KonwertujUTF1", QStringLiteral("Konwertuj na UTF-8"));
    addItem(m, "KonwertujISO1", QStringLiteral("Konwertuj na ISO-8859-2"));
    buildLineBreakMenu(m);
    addSeparator(m, "Podgld1");
    addItem(m, "Podgldwprzegldarce1", QStringLiteral("Podgląd w &przeglądarce"), QKeySequence(Qt::Key_F9));
    addSeparator(m, "N20");
    addItem(m, "Koniec1", QStringLiteral("&Koniec"), QKeySequence(Qt::ALT | Qt::Key_F4));
}

void MenuTree::buildLineBreakMenu(QMenu *m)
{
    QMenu *lineBreaks = addSubmenu(m, "Koncewierszy1", QStringLiteral("Końce &wierszy"));
    auto *group = new QActionGroup(lineBreaks);
    const std::pair<const char *, LineBreak> kinds[] = {
        {"WierszeWindows1", LineBreak::CrLf},
        {"WierszeUnix1", LineBreak::Lf},
    };
    const auto captionOf = [](LineBreak kind) {
        return kind == LineBreak::Lf ? QStringLiteral("Unix (LF)") : QStringLiteral("Windows (CR LF)");
    };
    for (const auto &[name, kind] : kinds) {
        QAction *item = addItem(lineBreaks, name, captionOf(kind));
        item->setData(int(kind));
        item->setCheckable(true);
        group->addAction(item);
    }
    // The check follows the page: a load, a reload and the choice itself.
    const auto showChecked = [group, editor = &m_context.editor] {
        for (QAction *item : group->actions())
            item->setChecked(LineBreak(item->data().toInt()) == editor->lineBreak());
    };
    showChecked();
    QObject::connect(&m_context.editor, &THTMLCodeEdit::lineBreakShown, group, showChecked);
}

void MenuTree::buildEditMenu(QMenu *m)
{
    Cofnij1 = addItem(m, "Cofnij1", QStringLiteral("&Cofnij"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Ponw1 = addItem(m, "Ponw1", QStringLiteral("&Ponów"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    Ponw1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addSeparator(m, "N35");
    Wytnij1 = addItem(m, "Wytnij1", QStringLiteral("&Wytnij"), QKeySequence(Qt::CTRL | Qt::Key_X));
    Kopiuj1 = addItem(m, "Kopiuj1", QStringLiteral("&Kopiuj"), QKeySequence(Qt::CTRL | Qt::Key_C));
    Wklej1 = addItem(m, "Wklej1", QStringLiteral("Wkl&ej"), QKeySequence(Qt::CTRL | Qt::Key_V));
    Usu1 = addItem(m, "Usu1", QStringLiteral("&Usuń"));
    addSeparator(m, "N1");
    Zaznaczwszystko1 = addItem(m, "Zaznaczwszystko1", QStringLiteral("Z&aznacz wszystko"),
                               QKeySequence(Qt::CTRL | Qt::Key_A));
    addSeparator(m, "N30");
    addItem(m, "Znajdz1", QStringLiteral("&Znajdź..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    addItem(m, "Znajdznastepny1", QStringLiteral("Znajdź &następny"), QKeySequence(Qt::Key_F3));
    // The captions' keys are left to the access key code: the ones written
    // for them belong to "&Znajdź..." and "&Ponów" already.
    addItem(m, "Zamien1", QStringLiteral("Zamień..."), QKeySequence(Qt::CTRL | Qt::Key_H));
    addItem(m, "Przejdzdowiersza1", QStringLiteral("Przejdź do wiersza..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    // "P" belongs to "&Ponów": the key is the first free letter of "pary".
    addItem(m, "Przejdzdopary1", QStringLiteral("Przejdź do pa&ry znaczników"), QKeySequence(Qt::CTRL | Qt::Key_M));
    // Ctrl+Space writes "&nbsp;" already.
    addItem(m, "Uzupenij1", QStringLiteral("Uzupełni&j"), QKeySequence(Qt::CTRL | Qt::Key_J));
    // Shift+F3 searches up; a key of the window, not an item of its own.
    auto *previous = new QAction(&m_context.window);
    previous->setObjectName(QStringLiteral("Znajdzpoprzedni1"));
    previous->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    m_context.window.addAction(previous);
    m_items.append(previous);
    connectRow(previous);
}

QMenu *MenuTree::editingMenu(QWidget *parent) const
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("EditorMenu1"));
    menu->addActions({Cofnij1, Ponw1});
    menu->addSeparator();
    menu->addActions({Wytnij1, Kopiuj1, Wklej1, Usu1});
    menu->addSeparator();
    menu->addAction(Zaznaczwszystko1);
    return menu;
}

void MenuTree::buildToolsMenu(QMenu *m)
{
    addItem(m, "Sprawdpoprawno1", QStringLiteral("Sprawdź &poprawność"), QKeySequence(Qt::Key_F7));
    Pisownia1 = addItem(m, "Pisownia1", QStringLiteral("P&isownia"));
    Pisownia1->setCheckable(true);
    addItem(m, "Wymiaryobrazka1", QStringLiteral("&Wymiary obrazka"));
    addItem(m, "Strukturastrony1", QStringLiteral("&Struktura strony"))->setCheckable(true);
    // "&p" is the check's: the first item takes "l".
    addItem(m, "Znajdzwplikach1", QStringLiteral("Znajdź w p&likach..."));
    addItem(m, "Zamienwplikach1", QStringLiteral("&Zamień w plikach..."));
    // Enabled while a replace of this run is left to undo (its row's rule).
    QAction *undo = addItem(m, "Cofnijzamianewplikach1", QStringLiteral("&Cofnij zamianę w plikach"));
    undo->setEnabled(m_context.site.canUndo());
    QObject::connect(&m_context.site, &SiteTools::undoableChanged, undo, &QAction::setEnabled);
    addItem(m, "Sprawdzodnosniki1", QStringLiteral("Sprawdź &odnośniki"));
}

void MenuTree::buildAboutMenu(QMenu *m)
{
    addItem(m, "Oprogramie2", QStringLiteral("&O programie..."));
}

void MenuTree::buildDocumentMenu(QMenu *m)
{
    addItem(m, "Zwykly1", QStringLiteral("&Zwykły..."));
    addItem(m, "Ramki1", QStringLiteral("&Ramki..."));
    addItem(m, "RamkiZwyk1", QStringLiteral("Ramki + Zwykły..."));
    addSeparator(m, "N21");
    QMenu *head = addSubmenu(m, "HEAD1", QStringLiteral("&HEAD"));
    HEAD1 = head;
    addItem(head, "Tytustrony1", QStringLiteral("&Tytuł strony..."), QKeySequence(Qt::CTRL | Qt::Key_T));
    addItem(head, "Wersjastrony1", QStringLiteral("&Wersja strony..."));
    addItem(head, "Podstawaadrdsowania1", QStringLiteral("&Podstawa adresowania <BASE>..."));
    addItem(head, "metaISO1", QStringLiteral("&Strona kodowa ISO-8859-2"));
    addSeparator(head, "N34");
    addItem(head, "EdytorStylw1", QStringLiteral("&Edytor Stylów..."))->setVisible(false);
}

void MenuTree::buildPolishMenu(QMenu *m)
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
    for (const Letter &l : letters) {
        // Capitals stand apart from the small letters.
        if (l.tag == 161)
            m->addSeparator();
        // The letter is the caption too, so a screen reader names the item;
        // it has no "&", so keys in the open menu work as before.
        QAction *a = addItem(m, l.name, QString::fromUtf16(l.letter));
        a->setIcon(MenuIcons::letter(QString::fromUtf16(l.letter)));
        a->setIconVisibleInMenu(true);
        a->setData(l.tag);
        a->setToolTip(QString::fromUtf16(l.letter));
    }
}

void MenuTree::buildSpecialCharsMenu(QMenu *m)
{
    addItem(m, "nbsp1", QStringLiteral("niełamliwa spacja"), QKeySequence(Qt::CTRL | Qt::Key_Space));
    addItem(m, "N33", QStringLiteral("&&"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_7));
    addItem(m, "N31", QStringLiteral("<"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Comma));
    addItem(m, "N32", QStringLiteral(">"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Period));
    addItem(m, "TM1", QStringLiteral("TM"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    addItem(m, "R1", QStringLiteral("(R)"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    addItem(m, "C1", QStringLiteral("(C)"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
}

void MenuTree::buildFormatMenu(QMenu *m)
{
    addItem(m, "Pogrubienie1", QStringLiteral("Pogru&bienie"), QKeySequence(Qt::CTRL | Qt::Key_B));
    addItem(m, "Kursywa1", QStringLiteral("&Kursywa"), QKeySequence(Qt::CTRL | Qt::Key_I));
    addItem(m, "Podkrelenie1", QStringLiteral("&Podkreślenie"), QKeySequence(Qt::CTRL | Qt::Key_U));
    addItem(m, "Przekrelenie1", QStringLiteral("Przekreślenie"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
    addSeparator(m, "N23");
    QMenu *other = addSubmenu(m, "Inne1", QStringLiteral("&Inne"));
    addItem(other, "powikszenieo11", QStringLiteral("powiększenie o 1"));
    addItem(other, "pomniejszenieo11", QStringLiteral("pomniejszenie o 1"));
    addItem(other, "indeksgrny1", QStringLiteral("indeks górny"));
    addItem(other, "indeksdolny1", QStringLiteral("indeks dolny"));
    addItem(m, "Czcionka1", QStringLiteral("&Czcionka..."));
    addSeparator(m, "N22");
    QMenu *headings = addSubmenu(m, "Nagwek1", QStringLiteral("&Nagłówek"));
    for (int level = 1; level <= 6; ++level) {
        const QByteArray name = "H" + QByteArray::number(level);
        addItem(headings, name.constData(), QString::number(level) + QStringLiteral(" stopnia"));
    }
    addItem(m, "Akapit1", QStringLiteral("&Akapit..."));
    addItem(m, "Tekstnieamany1", QStringLiteral("&Tekst niełamany"));
    addItem(m, "Zezwolenienaamanie1", QStringLiteral("&Zezwolenie na łamanie"));
    addSeparator(m, "N24");
    addItem(m, "Liniapozioma1", QStringLiteral("&Linia pozioma"), QKeySequence(Qt::CTRL | Qt::Key_Return));
    addItem(m, "koniecliniiprzejciedonowej1", QStringLiteral("Koniec linii   (enter)"),
            QKeySequence(Qt::ALT | Qt::Key_Return));
}

void MenuTree::buildSpecialFormatMenu(QMenu *m)
{
    addItem(m, "Tekstsformatowany1", QStringLiteral("&Tekst sformatowany"));
    addSeparator(m, "N25");
    addItem(m, "Numerowanie1", QStringLiteral("&Numerowanie"));
    addItem(m, "Wypunktowanie1", QStringLiteral("&Wypunktowanie"));
    addSeparator(m, "N26");
    addItem(m, "Listaopisowa1", QStringLiteral("&Lista opisowa..."));
    addSeparator(m, "N35");
    // Ctrl+Shift+. already writes "&gt;" (Znaki specjalne).
    addItem(m, "Zamknijznacznik1", QStringLiteral("&Zamknij znacznik"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
}

void MenuTree::buildInsertMenu(QMenu *m)
{
    addItem(m, "Rysunek1", QStringLiteral("&Rysunek..."));
    addItem(m, "Odsyacz1", QStringLiteral("&Odsyłacz..."));
    addItem(m, "Tabel1", QStringLiteral("&Tabelę..."));
    addSeparator(m, "N28");
    QMenu *form = addSubmenu(m, "Formularz1", QStringLiteral("&Formularz"));
    addItem(form, "Formularz2", QStringLiteral("&Formularz"));
    addSeparator(form, "N27");
    static const char *const inputs[][2] = {
        {"Submit1", "&Submit..."}, {"Reset1", "&Reset..."},       {"Button1", "&Button..."},
        {"Text1", "&Text..."},     {"Password1", "&Password..."}, {"Checkbox1", "&Checkbox..."},
        {"Radio1", "Ra&dio..."},   {"Image1", "&Image..."},       {"Hidden1", "&Hidden..."},
    };
    int picture = 0;
    for (const auto &input : inputs) {
        QAction *a = addItem(form, input[0], QString::fromLatin1(input[1]));
        a->setIcon(MenuIcons::formControl(picture++));
        a->setIconVisibleInMenu(true);
    }
    addItem(m, "Polewyboruopcji1", QStringLiteral("Pole wyboru opcji"));
    addItem(m, "Wielowierszowepoletekstowe1", QStringLiteral("Wielowierszowe pole tekstowe..."));
    addSeparator(m, "N29");
    addItem(m, "Skrypt1", QStringLiteral("&Skrypt..."));
    addItem(m, "Applet1", QStringLiteral("&Applet..."));
}

// Returns a copy of the list, though the pointers lead to the real menus, so callers can extend
// them. Submenus such as HEAD1 are not included.
QList<QMenu *> MenuTree::menus() const
{
    return m_menus;
}

// Collects every shortcut of an action, not just the primary one: redo contributes both Ctrl+Y and
// Ctrl+Shift+Z. Before buildItems() the result is empty, so it must be asked for afterwards.
QList<QKeySequence> MenuTree::shortcuts() const
{
    QList<QKeySequence> all;
    for (const QAction *a : m_items)
        all.append(a->shortcuts());
    return all;
}
