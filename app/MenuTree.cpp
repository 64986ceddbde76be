// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MenuTree.h"

#include "app/MainForm.h"
#include "app/MenuIcons.h"
#include "app/MenuRows.h"
#include "text/CodePage.h"
#include "editor/HTMLCodeEdit.h"
#include "text/LineEnds.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include <type_traits>
#include <utility>

namespace {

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
    menu->menuAction()->setParent(&m_form);
    return menu;
}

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
    auto *action = new QAction(caption, &m_form);
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        action->setShortcuts(keys(key));
    menu->addAction(action);
    m_items.append(action);
    return action;
}

template <typename Handler>
QAction *MenuTree::addItem(QMenu *menu, const char *name, const QString &caption,
                         const QKeySequence &key, Handler handler)
{
    QAction *action = addItem(menu, name, caption, key);
    TForm1 *form = &m_form;
    if constexpr (std::is_invocable_v<Handler, TForm1 *, QAction *>)
        QObject::connect(action, &QAction::triggered, form, [form, handler, action] { (form->*handler)(action); });
    else
        QObject::connect(action, &QAction::triggered, form, handler);
    return action;
}

void MenuTree::addSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

MenuTree::MenuTree(TForm1 &form)
    : m_form(form)
{
    auto *rows = new MenuRows(&form);
    QMenuBar *first = rows->addRow("MainMenu1");
    QMenuBar *second = rows->addRow("MainMenu1Row2");
    form.setMenuWidget(rows);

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
    QObject::connect(Plik1, &QMenu::aboutToShow, &m_form, &TForm1::Plik1Click);
    QObject::connect(Edycja1, &QMenu::aboutToShow, &m_form, &TForm1::Edycja1Click);
}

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
    addItem(m, "Nowy1", QStringLiteral("&Nowy..."), QKeySequence(Qt::CTRL | Qt::Key_N), &TForm1::Nowy1Click);
    addItem(m, "Otwrz1", QStringLiteral("&Otwórz..."), QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::Otwrz1Click);
    // Their access keys are chosen among the letters the items above leave.
    Otwrzponownie1 = addSubmenu(m, "Otwrzponownie1", QStringLiteral("Otwórz ponownie jako"));
    const std::pair<const char *, CodePage::Set> sets[] = {
        {"PonownieISO1", CodePage::Set::Iso8859_2},
        {"PonownieWindows1", CodePage::Set::Windows1250},
        {"PonownieUTF1", CodePage::Set::Utf8},
    };
    for (const auto &[name, set] : sets) {
        QAction *again = addItem(Otwrzponownie1, name, CodePage(set).name(), {}, &TForm1::Otwrzponownie1Click);
        again->setData(int(set));
    }
    Odzyskajtekst1 = addItem(m, "Odzyskajtekst1", QStringLiteral("Odzyskaj &tekst..."), {},
                             &TForm1::Odzyskajtekst1Click);
    addItem(m, "Zapisz1", QStringLiteral("&Zapisz"), QKeySequence(Qt::CTRL | Qt::Key_S),
            &TForm1::Zapisz1Click);
    addItem(m, "Zapiszjako1", QStringLiteral("Zapisz j&ako..."), {}, &TForm1::Zapiszjako1Click);
    addSeparator(m, "Konwersja1");
    KonwertujUTF1 = addItem(m, "KonwertujUTF1", QStringLiteral("Konwertuj na UTF-8"), {}, &TForm1::KonwertujUTF1Click);
    KonwertujISO1
        = addItem(m, "KonwertujISO1", QStringLiteral("Konwertuj na ISO-8859-2"), {}, &TForm1::KonwertujISO1Click);
    buildLineBreakMenu(m);
    addSeparator(m, "Podgld1");
    addItem(m, "Podgldwprzegldarce1", QStringLiteral("Podgląd w &przeglądarce"), QKeySequence(Qt::Key_F9),
            &TForm1::Podgldwprzegldarce1Click);
    addSeparator(m, "N20");
    addItem(m, "Koniec1", QStringLiteral("&Koniec"), QKeySequence(Qt::ALT | Qt::Key_F4), &TForm1::Koniec1Click);
}

void MenuTree::buildLineBreakMenu(QMenu *m)
{
    Koncewierszy1 = addSubmenu(m, "Koncewierszy1", QStringLiteral("Końce &wierszy"));
    auto *group = new QActionGroup(Koncewierszy1);
    const std::pair<const char *, LineBreak> kinds[] = {
        {"WierszeWindows1", LineBreak::CrLf},
        {"WierszeUnix1", LineBreak::Lf},
    };
    const auto captionOf = [](LineBreak kind) {
        return kind == LineBreak::Lf ? QStringLiteral("Unix (LF)") : QStringLiteral("Windows (CR LF)");
    };
    for (const auto &[name, kind] : kinds) {
        QAction *item = addItem(Koncewierszy1, name, captionOf(kind), {}, &TForm1::Koncewierszy1Click);
        item->setData(int(kind));
        item->setCheckable(true);
        group->addAction(item);
    }
    // The check follows the page: a load, a reload and the choice itself.
    const auto showChecked = [group, editor = m_form.HTMLCode] {
        for (QAction *item : group->actions())
            item->setChecked(LineBreak(item->data().toInt()) == editor->lineBreak());
    };
    showChecked();
    QObject::connect(m_form.HTMLCode, &THTMLCodeEdit::lineBreakShown, group, showChecked);
}

void MenuTree::buildEditMenu(QMenu *m)
{
    Cofnij1 = addItem(m, "Cofnij1", QStringLiteral("&Cofnij"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                      &TForm1::Cofnij1Click);
    Ponw1 = addItem(m, "Ponw1", QStringLiteral("&Ponów"), QKeySequence(Qt::CTRL | Qt::Key_Y), &TForm1::Ponw1Click);
    Ponw1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addSeparator(m, "N35");
    Wytnij1 = addItem(m, "Wytnij1", QStringLiteral("&Wytnij"), QKeySequence(Qt::CTRL | Qt::Key_X),
                      &TForm1::Wytnij1Click);
    Kopiuj1 = addItem(m, "Kopiuj1", QStringLiteral("&Kopiuj"), QKeySequence(Qt::CTRL | Qt::Key_C),
                      &TForm1::Kopiuj1Click);
    Wklej1 = addItem(m, "Wklej1", QStringLiteral("Wkl&ej"), QKeySequence(Qt::CTRL | Qt::Key_V),
                     &TForm1::Wklej1Click);
    Usu1 = addItem(m, "Usu1", QStringLiteral("&Usuń"), {}, &TForm1::Usu1Click);
    addSeparator(m, "N1");
    Zaznaczwszystko1 = addItem(m, "Zaznaczwszystko1", QStringLiteral("Z&aznacz wszystko"),
                               QKeySequence(Qt::CTRL | Qt::Key_A), &TForm1::Zaznaczwszystko1Click);
    addSeparator(m, "N30");
    addItem(m, "Znajdz1", QStringLiteral("&Znajdź..."), QKeySequence(Qt::CTRL | Qt::Key_F), &TForm1::Znajdz1Click);
    addItem(m, "Znajdznastepny1", QStringLiteral("Znajdź &następny"), QKeySequence(Qt::Key_F3),
            &TForm1::Znajdznastepny1Click);
    // The captions' keys are left to the access key code: the ones written
    // for them belong to "&Znajdź..." and "&Ponów" already.
    addItem(m, "Zamien1", QStringLiteral("Zamień..."), QKeySequence(Qt::CTRL | Qt::Key_H), &TForm1::Zamien1Click);
    addItem(m, "Przejdzdowiersza1", QStringLiteral("Przejdź do wiersza..."), QKeySequence(Qt::CTRL | Qt::Key_G),
            &TForm1::Przejdzdowiersza1Click);
    // Shift+F3 searches up; a key of the window, not an item of its own.
    auto *previous = new QAction(&m_form);
    previous->setObjectName(QStringLiteral("Znajdzpoprzedni1"));
    previous->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    m_form.addAction(previous);
    m_items.append(previous);
    QObject::connect(previous, &QAction::triggered, &m_form, &TForm1::Znajdzpoprzedni1Click);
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
    addItem(m, "Sprawdpoprawno1", QStringLiteral("Sprawdź &poprawność"), QKeySequence(Qt::Key_F7),
            &TForm1::Sprawdpoprawno1Click);
    Pisownia1 = addItem(m, "Pisownia1", QStringLiteral("P&isownia"), {});
    Pisownia1->setCheckable(true);
    QObject::connect(Pisownia1, &QAction::toggled, &m_form, &TForm1::Pisownia1Click);
}

void MenuTree::buildAboutMenu(QMenu *m)
{
    addItem(m, "Oprogramie2", QStringLiteral("&O programie..."), {}, &TForm1::Oprogramie2Click);
}

void MenuTree::buildDocumentMenu(QMenu *m)
{
    addItem(m, "Zwykly1", QStringLiteral("&Zwykły..."), {}, &TForm1::Zwykly1Click);
    addItem(m, "Ramki1", QStringLiteral("&Ramki..."), {}, &TForm1::Ramki1Click);
    addItem(m, "RamkiZwyk1", QStringLiteral("Ramki + Zwykły..."), {}, &TForm1::RamkiZwyk1Click);
    addSeparator(m, "N21");
    QMenu *head = addSubmenu(m, "HEAD1", QStringLiteral("&HEAD"));
    HEAD1 = head;
    QObject::connect(head, &QMenu::aboutToShow, &m_form, &TForm1::HEAD1Click);
    headItems = {
        addItem(head, "Tytustrony1", QStringLiteral("&Tytuł strony..."), QKeySequence(Qt::CTRL | Qt::Key_T),
                &TForm1::Tytustrony1Click),
        addItem(head, "Wersjastrony1", QStringLiteral("&Wersja strony..."), {}, &TForm1::Wersjastrony1Click),
        addItem(head, "Podstawaadrdsowania1", QStringLiteral("&Podstawa adresowania <BASE>..."), {},
                &TForm1::Podstawaadrdsowania1Click),
        addItem(head, "metaISO1", QStringLiteral("&Strona kodowa ISO-8859-2"), {}, &TForm1::META1Click),
    };
    addSeparator(head, "N34");
    QAction *styles = addItem(head, "EdytorStylw1", QStringLiteral("&Edytor Stylów..."), {},
                              &TForm1::EdytorStylw1Click);
    styles->setVisible(false);
    headItems.append(styles);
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
        QAction *a = addItem(m, l.name, QString::fromUtf16(l.letter), {}, &TForm1::PolZnakClick);
        a->setIcon(MenuIcons::letter(QString::fromUtf16(l.letter)));
        a->setIconVisibleInMenu(true);
        a->setData(l.tag);
        a->setToolTip(QString::fromUtf16(l.letter));
    }
}

void MenuTree::buildSpecialCharsMenu(QMenu *m)
{
    addItem(m, "nbsp1", QStringLiteral("niełamliwa spacja"), QKeySequence(Qt::CTRL | Qt::Key_Space), &TForm1::SpecZnak1Click);
    addItem(m, "N33", QStringLiteral("&&"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_7), &TForm1::SpecZnak1Click);
    addItem(m, "N31", QStringLiteral("<"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Comma), &TForm1::SpecZnak1Click);
    addItem(m, "N32", QStringLiteral(">"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Period), &TForm1::SpecZnak1Click);
    addItem(m, "TM1", QStringLiteral("TM"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), &TForm1::SpecZnak1Click);
    addItem(m, "R1", QStringLiteral("(R)"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), &TForm1::SpecZnak1Click);
    addItem(m, "C1", QStringLiteral("(C)"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &TForm1::SpecZnak1Click);
}

void MenuTree::buildFormatMenu(QMenu *m)
{
    struct Wrap {
        const char *name;
        const char16_t *caption;
        QKeySequence key;
        const char *open;
        const char *close;
    };
    static const Wrap mainWraps[] = {
        {"Pogrubienie1", u"Pogru&bienie", QKeySequence(Qt::CTRL | Qt::Key_B), "<B>", "</B>"},
        {"Kursywa1", u"&Kursywa", QKeySequence(Qt::CTRL | Qt::Key_I), "<I>", "</I>"},
        {"Podkrelenie1", u"&Podkreślenie", QKeySequence(Qt::CTRL | Qt::Key_U), "<U>", "</U>"},
        {"Przekrelenie1", u"Przekreślenie", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U), "<S>", "</S>"},
    };
    static const Wrap otherWraps[] = {
        {"powikszenieo11", u"powiększenie o 1", QKeySequence(), "<BIG>", "</BIG>"},
        {"pomniejszenieo11", u"pomniejszenie o 1", QKeySequence(), "<SMALL>", "</SMALL>"},
        {"indeksgrny1", u"indeks górny", QKeySequence(), "<SUP>", "</SUP>"},
        {"indeksdolny1", u"indeks dolny", QKeySequence(), "<SUB>", "</SUB>"},
    };
    TForm1 *form = &m_form;
    const auto addWrap = [this, form](QMenu *menu, const Wrap &w) {
        QAction *a = addItem(menu, w.name, QString::fromUtf16(w.caption), w.key);
        const QString open = QString::fromLatin1(w.open);
        const QString close = QString::fromLatin1(w.close);
        QObject::connect(a, &QAction::triggered, form, [form, open, close] { form->wrapInline(open, close); });
    };
    const auto addSingle = [this, form](QMenu *menu, const char *name, const QString &caption,
                                  const QKeySequence &key, const QString &tag) {
        QAction *a = addItem(menu, name, caption, key);
        QObject::connect(a, &QAction::triggered, form, [form, tag] { form->singleTag(tag); });
    };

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
        addItem(headings, name.constData(), QString::number(level) + QStringLiteral(" stopnia"), {}, &TForm1::H1Click);
    }
    addItem(m, "Akapit1", QStringLiteral("&Akapit..."), {}, &TForm1::Akapit1Click);
    addWrap(m, {"Tekstnieamany1", u"&Tekst niełamany", QKeySequence(), "<NOBR>", "</NOBR>"});
    addSingle(m, "Zezwolenienaamanie1", QStringLiteral("&Zezwolenie na łamanie"), {}, QStringLiteral("<WBR>"));
    addSeparator(m, "N24");
    addSingle(m, "Liniapozioma1", QStringLiteral("&Linia pozioma"), QKeySequence(Qt::CTRL | Qt::Key_Return), QStringLiteral("<HR>"));
    addSingle(m, "koniecliniiprzejciedonowej1", QStringLiteral("Koniec linii   (enter)"), QKeySequence(Qt::ALT | Qt::Key_Return),
              QStringLiteral("<BR>"));
}

void MenuTree::buildSpecialFormatMenu(QMenu *m)
{
    addItem(m, "Tekstsformatowany1", QStringLiteral("&Tekst sformatowany"), {}, &TForm1::Tekstsformatowany1Click);
    addSeparator(m, "N25");
    addItem(m, "Numerowanie1", QStringLiteral("&Numerowanie"), {}, &TForm1::Numerowanie1Click);
    addItem(m, "Wypunktowanie1", QStringLiteral("&Wypunktowanie"), {}, &TForm1::Wypunktowanie1Click);
    addSeparator(m, "N26");
    addItem(m, "Listaopisowa1", QStringLiteral("&Lista opisowa..."), {}, &TForm1::Listaopisowa1Click);
    addSeparator(m, "N35");
    // Ctrl+Shift+. already writes "&gt;" (Znaki specjalne).
    addItem(m, "Zamknijznacznik1", QStringLiteral("&Zamknij znacznik"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
            &TForm1::Zamknijznacznik1Click);
}

void MenuTree::buildInsertMenu(QMenu *m)
{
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

QList<QMenu *> MenuTree::menus() const
{
    return m_menus;
}

QList<QKeySequence> MenuTree::shortcuts() const
{
    QList<QKeySequence> all;
    for (const QAction *a : m_items)
        all.append(a->shortcuts());
    return all;
}
