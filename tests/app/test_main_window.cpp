// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include "app/MenuIcons.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>

#include <algorithm>

namespace {

// Checks the main window as the user meets it: its menus and their pictures, the rules that enable
// items, and the basic editing keys. The table of captions and shortcuts reads one window shared
// by its rows, while the other tests run on the main form fixture and may change their form
// freely. Enabling rules are run either by calling the handler of the parent menu or by pressing a
// shortcut, and the test then looks at the item or the text. Clipboard and palette belong to the
// whole application, so tests that depend on them set them first.
struct ItemCase {
    const char *name;
    const char16_t *caption;
    const char *shortcut;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same one as ItemCase. A failing row is then shown by its item name.
void PrintTo(const ItemCase &c, std::ostream *os)
{
    *os << c.name;
}

// The table only reads the menu tree: its rows share one window.
class MenuItems : public testing::TestWithParam<ItemCase>
{
protected:
    // GoogleTest calls this once before the first row, without a test object, which is why the
    // form is a static member. A row that changed the form would change it for the rows after it.
    static void SetUpTestSuite() { form = new TForm1; }
    static void TearDownTestSuite()
    {
        delete form;
        form = nullptr;
    }

    static TForm1 *form;
};

// A static data member that is not inline needs this one definition outside the class.
TForm1 *MenuItems::form = nullptr;

} // namespace

TEST_P(MenuItems, HaveTheirCaptionAndShortcut)
{
    const ItemCase c = GetParam();
    QAction *a = form->item(c.name);
    // Stops here on an unknown name, since the next lines go through the pointer.
    ASSERT_NE(a, nullptr) << c.name;
    // The text is compared with its "&" marks, so a moved access key fails as well as a changed
    // word. A doubled "&&" is one visible ampersand.
    EXPECT_EQ(a->text(), QString::fromUtf16(c.caption));
    // An empty string gives an empty key sequence, so a row with "" states that the item has no
    // shortcut.
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
}

// Captions as shown: an item without an access key has been given one,
// but in the "&Znaki specjalne" and "&Format" menus.
INSTANTIATE_TEST_SUITE_P(
    Tree, MenuItems,
    testing::Values(
        ItemCase{"Plik1", u"&Plik", ""}, ItemCase{"Nowy1", u"&Nowy...", "Ctrl+N"},
        ItemCase{"Otwrz1", u"&Otwórz...", "Ctrl+O"}, ItemCase{"Zapisz1", u"&Zapisz", "Ctrl+S"},
        ItemCase{"Zapiszjako1", u"Zapisz j&ako...", ""},
        ItemCase{"Podgldwprzegldarce1", u"Podgląd w &przeglądarce", "F9"},
        ItemCase{"Koniec1", u"&Koniec", "Alt+F4"},
        ItemCase{"Edycja1", u"&Edycja", ""}, ItemCase{"Wytnij1", u"&Wytnij", "Ctrl+X"},
        ItemCase{"Kopiuj1", u"&Kopiuj", "Ctrl+C"}, ItemCase{"Wklej1", u"Wkl&ej", "Ctrl+V"},
        ItemCase{"Usu1", u"&Usuń", ""}, ItemCase{"Zaznaczwszystko1", u"Z&aznacz wszystko", "Ctrl+A"},
        ItemCase{"Znajdz1", u"&Znajdź...", "Ctrl+F"}, ItemCase{"Oprogramie1", u"&O programie", ""},
        ItemCase{"Cofnij1", u"&Cofnij", "Ctrl+Z"}, ItemCase{"Ponw1", u"&Ponów", "Ctrl+Y"},
        ItemCase{"Znajdznastepny1", u"Znajdź &następny", "F3"},
        ItemCase{"Zamien1", u"Za&mień...", "Ctrl+H"},
        ItemCase{"Przejdzdowiersza1", u"Przejdź &do wiersza...", "Ctrl+G"},
        ItemCase{"Przejdzdopary1", u"Przejdź do pa&ry znaczników", "Ctrl+M"},
        ItemCase{"Uzupenij1", u"Uzupełni&j", "Ctrl+J"},
        ItemCase{"Oprogramie2", u"&O programie...", ""}, ItemCase{"HTML1", u"&Dokument HTML", ""},
        ItemCase{"Zwykly1", u"&Zwykły...", ""}, ItemCase{"Ramki1", u"&Ramki...", ""},
        ItemCase{"RamkiZwyk1", u"R&amki + Zwykły...", ""}, ItemCase{"HEAD1", u"&HEAD", ""},
        ItemCase{"Tytustrony1", u"&Tytuł strony...", "Ctrl+T"},
        ItemCase{"Wersjastrony1", u"&Wersja strony...", ""},
        ItemCase{"Podstawaadrdsowania1", u"&Podstawa adresowania <BASE>...", ""},
        ItemCase{"metaISO1", u"&Strona kodowa ISO-8859-2", ""},
        ItemCase{"EdytorStylw1", u"&Edytor Stylów...", ""},
        ItemCase{"Polskieznaki1", u"Po&lskie znaki", ""},
        ItemCase{"Znakispecjalne1", u"&Znaki specjalne", ""},
        ItemCase{"nbsp1", u"niełamliwa spacja", "Ctrl+Space"}, ItemCase{"N33", u"&&", "Ctrl+Shift+7"},
        ItemCase{"N31", u"<", "Ctrl+Shift+,"}, ItemCase{"N32", u">", "Ctrl+Shift+."},
        ItemCase{"TM1", u"TM", "Ctrl+Shift+T"}, ItemCase{"R1", u"(R)", "Ctrl+Shift+R"},
        ItemCase{"C1", u"(C)", "Ctrl+Shift+C"}, ItemCase{"Format1", u"&Format", ""},
        ItemCase{"Pogrubienie1", u"Pogru&bienie", "Ctrl+B"}, ItemCase{"Kursywa1", u"&Kursywa", "Ctrl+I"},
        ItemCase{"Podkrelenie1", u"&Podkreślenie", "Ctrl+U"},
        ItemCase{"Przekrelenie1", u"Przekreślenie", "Ctrl+Shift+U"}, ItemCase{"Inne1", u"&Inne", ""},
        ItemCase{"powikszenieo11", u"powiększenie o 1", ""},
        ItemCase{"pomniejszenieo11", u"pomniejszenie o 1", ""},
        ItemCase{"indeksgrny1", u"indeks górny", ""}, ItemCase{"indeksdolny1", u"indeks dolny", ""},
        ItemCase{"Czcionka1", u"&Czcionka...", ""}, ItemCase{"Nagwek1", u"&Nagłówek", ""},
        ItemCase{"H1", u"1 stopnia", ""}, ItemCase{"H2", u"2 stopnia", ""}, ItemCase{"H6", u"6 stopnia", ""},
        ItemCase{"Akapit1", u"&Akapit...", ""}, ItemCase{"Tekstnieamany1", u"&Tekst niełamany", ""},
        ItemCase{"Zezwolenienaamanie1", u"&Zezwolenie na łamanie", ""},
        ItemCase{"Liniapozioma1", u"&Linia pozioma", "Ctrl+Return"},
        ItemCase{"koniecliniiprzejciedonowej1", u"Koniec linii   (enter)", "Alt+Return"},
        ItemCase{"Formatspecjalny1", u"Format &specjalny", ""},
        ItemCase{"Tekstsformatowany1", u"&Tekst sformatowany", ""},
        ItemCase{"Numerowanie1", u"&Numerowanie", ""}, ItemCase{"Wypunktowanie1", u"&Wypunktowanie", ""},
        ItemCase{"Listaopisowa1", u"&Lista opisowa...", ""},
        ItemCase{"Zamknijznacznik1", u"&Zamknij znacznik", "Ctrl+Shift+E"}, ItemCase{"Wstaw1", u"&Wstaw", ""},
        ItemCase{"Narzdzia1", u"&Narzędzia", ""}, ItemCase{"Sprawdpoprawno1", u"Sprawdź &poprawność", "F7"},
        ItemCase{"Pisownia1", u"P&isownia", ""}, ItemCase{"Wymiaryobrazka1", u"&Wymiary obrazka", ""},
        ItemCase{"Strukturastrony1", u"&Struktura strony", ""},
        ItemCase{"Rysunek1", u"&Rysunek...", ""}, ItemCase{"Odsyacz1", u"&Odsyłacz...", ""},
        ItemCase{"Tabel1", u"&Tabelę...", ""}, ItemCase{"Formularz1", u"&Formularz", ""},
        ItemCase{"Formularz2", u"&Formularz", ""}, ItemCase{"Submit1", u"&Submit...", ""},
        ItemCase{"Radio1", u"Ra&dio...", ""}, ItemCase{"Hidden1", u"&Hidden...", ""},
        ItemCase{"Polewyboruopcji1", u"&Pole wyboru opcji", ""},
        ItemCase{"Wielowierszowepoletekstowe1", u"&Wielowierszowe pole tekstowe...", ""},
        ItemCase{"Skrypt1", u"&Skrypt...", ""}, ItemCase{"Applet1", u"&Applet...", ""}),
    PrintedName());

TEST_F(MainFormFixture, StartsEmptyWithItsCaptionAndPanels)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Nowy dokument – HTML Editor"));
    EXPECT_EQ(form->size(), QSize(680, 503));
    EXPECT_EQ(text(), QString());
    EXPECT_EQ(statusText("StatusPanel0"), QStringLiteral("1: 1"));
    EXPECT_EQ(statusText("StatusPanel1"), QString());
    EXPECT_EQ(statusText("StatusPanel2"), QStringLiteral("ISO-8859-2"));
    EXPECT_FALSE(form->document().Modified);
    EXPECT_TRUE(form->document().CurrentFileName.isEmpty());
    EXPECT_TRUE(form->htmlCode()->hasFocus());
    EXPECT_FALSE(form->item("EdytorStylw1")->isVisible());
}

TEST_F(MainFormFixture, MenusStandInTwoRows)
{
    const QStringList expected[] = {{"&Plik", "&Edycja", "&Narzędzia", "&O programie"},
                                    {"&Dokument HTML", "Po&lskie znaki", "&Znaki specjalne", "&Format",
                                     "Format &specjalny", "&Wstaw"}};
    const QList<QMenuBar *> rows = form->menuWidget()->findChildren<QMenuBar *>();
    // The loop below indexes both lists by row, so a different number of bars has to end the test
    // here.
    ASSERT_EQ(rows.size(), 2);
    for (int r = 0; r < 2; ++r) {
        QStringList captions;
        for (const QAction *a : rows[r]->actions())
            captions << a->text();
        EXPECT_EQ(captions, expected[r]);
    }
}

// However narrow the window, every menu stands whole in a bar: the row
// goes on in a further bar below rather than hide its last menus, and
// comes back to one bar when the window is wide again.
TEST_F(MainFormFixture, NarrowWindowWrapsTheRowsAndHidesNoMenu)
{
    // The captions at the starting width are the reference, so this test needs no change when a
    // menu is added or renamed.
    QStringList all;
    for (const QMenuBar *bar : form->menuWidget()->findChildren<QMenuBar *>()) {
        for (const QAction *menu : bar->actions())
            all << menu->text();
    }
    // The row has to break at 420, break further or stay broken at 260, and join up again at 680,
    // the width the window starts with.
    for (const int width : {420, 260, 680}) {
        form->resize(width, 500);
        // The new size reaches the bars through posted events, so these must run before any
        // geometry is read.
        QApplication::processEvents();
        QStringList shown;
        // Asked for again at each width, because wrapping may add or remove bars and an older list
        // could hold deleted ones.
        QList<QMenuBar *> bars = form->menuWidget()->findChildren<QMenuBar *>();
        // Top to bottom, as the user reads them.
        std::sort(bars.begin(), bars.end(), [](QMenuBar *a, QMenuBar *b) { return a->y() < b->y(); });
        for (QMenuBar *bar : bars) {
            // A bar that is not shown adds nothing to the list, so a menu left in one makes the
            // comparison below fail.
            if (!bar->isVisible())
                continue;
            for (QAction *menu : bar->actions()) {
                const QRect place = bar->actionGeometry(menu);
                // The whole rectangle has to lie inside its bar; a caption cut off at the edge
                // does not pass.
                EXPECT_TRUE(bar->rect().contains(place)) << width << " " << menu->text().toStdString();
                EXPECT_FALSE(place.isEmpty()) << width << " " << menu->text().toStdString();
                shown << menu->text();
            }
        }
        // The same captions in the same order: none lost, none doubled, and none moved ahead of
        // another by the wrapping.
        EXPECT_EQ(shown, all) << width;
    }
    // The last width was the wide one, so bars added for the narrow widths must be gone here and
    // not merely hidden, as findChildren also returns hidden widgets.
    EXPECT_EQ(form->menuWidget()->findChildren<QMenuBar *>().size(), 2);
    // Alt with a letter still opens a menu that went to the further bar.
    form->resize(260, 500);
    // Lets the menus settle in their further bars before the key is sent.
    QApplication::processEvents();
    key(Qt::Key_W, Qt::AltModifier);
    // The menu opens while events are processed, so this polls for it instead of looking once. The
    // menu is looked up anew at each try, and a missing one counts as not open yet.
    EXPECT_TRUE(QTest::qWaitFor([this] {
        auto *insert = form->findChild<QMenu *>(QStringLiteral("Wstaw1"));
        return insert && insert->isVisible();
    }));
    // Closes the menu again, as an open popup would hold the keyboard when the form is torn down.
    key(Qt::Key_Escape);
}

TEST_F(MainFormFixture, PolishLettersCarryTheirCodes)
{
    // The number is the letter's code in ISO-8859-2: "ą" is 177, or 0xB1. The rows stand in menu
    // order, which is not the order of the item names: N4 comes before N3.
    const std::tuple<const char *, int, const char16_t *> tags[] = {
        {"N2", 177, u"ą"},  {"N4", 230, u"ć"},  {"N3", 234, u"ę"},  {"N6", 179, u"ł"},  {"N7", 241, u"ń"},
        {"N5", 243, u"ó"},  {"N8", 182, u"ś"},  {"N9", 191, u"ż"},  {"N10", 188, u"ź"}, {"N11", 161, u"Ą"},
        {"N12", 198, u"Ć"}, {"N13", 202, u"Ę"}, {"N14", 163, u"Ł"}, {"N15", 209, u"Ń"}, {"N16", 211, u"Ó"},
        {"N17", 166, u"Ś"}, {"N18", 175, u"Ż"}, {"N19", 172, u"Ź"}};
    QStringList order;
    const QMenu *menu = form->findChild<QMenu *>(QStringLiteral("Polskieznaki1"));
    for (const QAction *a : menu->actions()) {
        // Separators are actions too, and would put extra names into the order.
        if (!a->isSeparator())
            order << a->objectName();
    }
    QStringList expectedOrder;
    for (const auto &[name, tag, letter] : tags) {
        expectedOrder << QString::fromLatin1(name);
        QAction *a = form->item(name);
        // The code travels as the action's data, apart from the visible text, so the two can go
        // wrong independently and both are checked.
        EXPECT_EQ(a->data().toInt(), tag) << name;
        EXPECT_EQ(a->text(), QString::fromUtf16(letter));
        EXPECT_FALSE(a->icon().isNull());
    }
    // The loop above looks items up by name and would pass in any order; this comparison fixes the
    // order.
    EXPECT_EQ(order, expectedOrder);
}

// A screen reader names each item by its letter.
TEST_F(MainFormFixture, PolishLettersHaveTheirLetterAsAccessibleName)
{
    auto *menu = form->findChild<QMenu *>(QStringLiteral("Polskieznaki1"));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(menu);
    // Qt returns null for an object it has no accessible interface for, and the loop below needs
    // one.
    ASSERT_TRUE(list);
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *item = list->child(i);
        // A child may be null, and separators carry no letter, so both are passed over.
        if (item && item->role() != QAccessible::Separator)
            names << item->text(QAccessible::Name);
    }
    // Splitting by an empty string cuts between all characters and also yields an empty piece at
    // each end, which SkipEmptyParts drops.
    EXPECT_EQ(names, QString::fromUtf16(u"ąćęłńóśżźĄĆĘŁŃÓŚŻŹ").split(QString(), Qt::SkipEmptyParts));
}

// The letters are drawn in the menu's text colour, on a light desktop and
// a dark one alike, and in the highlighted text colour on the chosen row.
TEST_F(MainFormFixture, PolishLettersAreDrawnInTheMenusTextColour)
{
    // The palette is shared by the whole application, so it is kept here and put back at the end
    // for the tests that follow.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    // Yellow differs from the plain text colour, so an icon that drew its chosen state in the
    // normal colour would be found out.
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 0));
    for (const QPalette &palette : {before, dark}) {
        QApplication::setPalette(palette);
        // Taken after the palette change, so the icon is asked for its pixels under the new
        // colours.
        const QIcon icon = form->item("N14")->icon();
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Selected}) {
            const QImage pixels = icon.pixmap(QSize(16, 16), mode).toImage();
            const QColor expected = MenuIcons::letterColor(mode);
            int strongest = 0;
            QColor seen;
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    const QColor c = pixels.pixelColor(x, y);
                    // Edges of a letter are smoothed and partly transparent, and their colour can
                    // be off by rounding. The most opaque pixel shows the ink itself.
                    if (c.alpha() > strongest) {
                        strongest = c.alpha();
                        seen = c;
                    }
                }
            }
            // At least one pixel has to be fully opaque, otherwise the colour read from it would
            // not be exact.
            EXPECT_EQ(strongest, 255);
            seen.setAlpha(255);
            EXPECT_EQ(seen, expected) << mode;
        }
    }
    // The dark palette is still set here, so this ties the letter colour to the menu's own text
    // colour on a dark desktop. It has to come before the palette is put back.
    EXPECT_EQ(MenuIcons::letterColor(QIcon::Normal), QApplication::palette("QMenu").color(QPalette::Text));
    QApplication::setPalette(before);
}

TEST_F(MainFormFixture, FormItemsShowPictures)
{
    for (const char *name : {"Submit1", "Reset1", "Button1", "Text1", "Password1", "Checkbox1", "Radio1",
                             "Image1", "Hidden1"})
        EXPECT_FALSE(form->item(name)->icon().isNull()) << name;
}

// Pictures are drawn at the size a menu shows them, once: a second showing
// gets the same pixels, and a disabled item a greyed copy of them.
TEST_F(MainFormFixture, MenuPicturesAreDrawnOnceAtTheirSmallSize)
{
    // The first and last Polish letters of the menu and two of the form items stand in for both
    // kinds of picture.
    for (const char *name : {"N2", "N19", "Submit1", "Hidden1"}) {
        const QIcon icon = form->item(name)->icon();
        const QPixmap shown = icon.pixmap(QSize(16, 16));
        EXPECT_EQ(shown.size(), QSize(16, 16)) << name;
        // Two pixmaps have the same cache key when they share their pixel data. A picture drawn a
        // second time would get a new key even if it looked the same.
        EXPECT_EQ(icon.pixmap(QSize(16, 16)).cacheKey(), shown.cacheKey()) << name;
        const QImage pixels = shown.toImage();
        // A blank pixmap of the right size would pass the checks above, so the loops look for one
        // pixel that is not fully transparent and stop at the first.
        bool painted = false;
        for (int y = 0; y < 16 && !painted; ++y)
            for (int x = 0; x < 16 && !painted; ++x)
                painted = qAlpha(pixels.pixel(x, y)) > 0;
        EXPECT_TRUE(painted) << name;
        const QPixmap greyed = icon.pixmap(QSize(16, 16), QIcon::Disabled);
        EXPECT_EQ(greyed.size(), QSize(16, 16)) << name;
        // The disabled picture has to differ from the normal one, or a disabled item would look as
        // if it could be chosen.
        EXPECT_NE(greyed.toImage(), pixels) << name;
    }
    EXPECT_EQ(form->windowIcon().availableSizes(),
              (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
}

TEST_F(MainFormFixture, EditRuleFollowsSelectionAndClipboard)
{
    setText(QStringLiteral("abc"));
    // Without this, text left on the clipboard by an earlier test or program would enable Paste.
    QApplication::clipboard()->clear();
    // Runs the enabling rule of the Edit menu directly, without opening the menu.
    form->Edycja1Click();
    EXPECT_FALSE(form->item("Wytnij1")->isEnabled());
    EXPECT_FALSE(form->item("Kopiuj1")->isEnabled());
    EXPECT_FALSE(form->item("Usu1")->isEnabled());
    EXPECT_FALSE(form->item("Wklej1")->isEnabled());
    select(0, 2);
    QApplication::clipboard()->setText(QStringLiteral("x"));
    // The selection and the clipboard have both changed since the last call, so the rule is run
    // again before the items are read.
    form->Edycja1Click();
    EXPECT_TRUE(form->item("Wytnij1")->isEnabled());
    EXPECT_TRUE(form->item("Usu1")->isEnabled());
    EXPECT_TRUE(form->item("Wklej1")->isEnabled());
}

TEST_F(MainFormFixture, CutKeyWithoutSelectionDoesNothing)
{
    setText(QStringLiteral("abc"));
    form->htmlCode()->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("abc"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_FALSE(form->document().Modified);
}

TEST_F(MainFormFixture, CutAndPasteKeysGoThroughTheMenu)
{
    setText(QStringLiteral("abcd"));
    // Takes "bc", the two characters from position 1, and leaves "ad".
    select(1, 2);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("ad"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("bc"));
    // The cut leaves the caret between "a" and "d". Moving it to the end makes the paste give
    // "adbc", which cannot be mistaken for the text before the cut.
    key(Qt::Key_End);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("adbc"));
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selLength(), 4);
}

TEST_F(MainFormFixture, PasteKeyWithEmptyClipboardTypesNothing)
{
    setText(QStringLiteral("ab"));
    QApplication::clipboard()->clear();
    // The key must neither paste nor fall through to the editor as a typed letter.
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("ab"));
}

TEST_F(MainFormFixture, HeadRuleIgnoresLetterCase)
{
    // Lower-case tags, with a line break after the opening one, still count as a head.
    setText(QStringLiteral("<html><head>\n<title>x</title></head>"));
    form->HEAD1Click();
    EXPECT_TRUE(form->item("Tytustrony1")->isEnabled());
    EXPECT_TRUE(form->item("metaISO1")->isEnabled());
    // An opening tag with no closing one does not make a head, so the items that write into it are
    // switched off.
    setText(QStringLiteral("<HEAD> only"));
    form->HEAD1Click();
    EXPECT_FALSE(form->item("Tytustrony1")->isEnabled());
    EXPECT_FALSE(form->item("Wersjastrony1")->isEnabled());
    EXPECT_FALSE(form->item("EdytorStylw1")->isEnabled());
}

TEST_F(MainFormFixture, TitleKeyInDocumentWithoutHeadTypesNothing)
{
    setText(QStringLiteral("<HEAD>"));
    form->htmlCode()->moveCursor(QTextCursor::End);
    key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(form->item("Tytustrony1")->isEnabled());
    EXPECT_EQ(text(), QStringLiteral("<HEAD>"));
}

TEST_F(MainFormFixture, TypingMarksTheDocumentModified)
{
    key(Qt::Key_A);
    EXPECT_EQ(text(), QStringLiteral("a"));
    EXPECT_TRUE(form->document().Modified);
    EXPECT_EQ(statusText("StatusPanel0"), QStringLiteral("1: 2"));
}

TEST_F(MainFormFixture, AltWithALetterTypesNothing)
{
    setText(QStringLiteral("ab"));
    form->htmlCode()->moveCursor(QTextCursor::End);
    QTest::keyClick(form->htmlCode(), Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(text(), QStringLiteral("ab"));
    EXPECT_FALSE(form->document().Modified);
}
