#include "MainFormFixture.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

struct ItemCase {
    const char *name;
    const char16_t *caption;
    const char *shortcut;
};

void PrintTo(const ItemCase &c, std::ostream *os)
{
    *os << c.name;
}

// The table only reads the menu tree: its rows share one window.
class MenuItems : public testing::TestWithParam<ItemCase>
{
protected:
    static void SetUpTestSuite() { form = new TForm1; }
    static void TearDownTestSuite()
    {
        delete form;
        form = nullptr;
    }

    static TForm1 *form;
};

TForm1 *MenuItems::form = nullptr;

} // namespace

TEST_P(MenuItems, HaveTheirCaptionAndShortcut)
{
    const ItemCase c = GetParam();
    QAction *a = form->item(c.name);
    ASSERT_NE(a, nullptr) << c.name;
    EXPECT_EQ(a->text(), QString::fromUtf16(c.caption));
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
        ItemCase{"H1", u"1 stopnia", ""}, ItemCase{"H2", u"2 stonpia", ""}, ItemCase{"H6", u"6 stonpia", ""},
        ItemCase{"Akapit1", u"&Akapit...", ""}, ItemCase{"Tekstnieamany1", u"&Tekst niełamany", ""},
        ItemCase{"Zezwolenienaamanie1", u"&Zezwolenie na łamanie", ""},
        ItemCase{"Liniapozioma1", u"&Linia pozioma", "Ctrl+Return"},
        ItemCase{"koniecliniiprzejciedonowej1", u"Koniec linii   (enter)", "Alt+Return"},
        ItemCase{"Formatspecjalny1", u"Format &specjalny", ""},
        ItemCase{"Tekstsformatowany1", u"&Tekst sformatowany", ""},
        ItemCase{"Numerowanie1", u"&Numerowanie", ""}, ItemCase{"Wypunktowanie1", u"&Wypunktowanie", ""},
        ItemCase{"Listaopisowa1", u"&Lista opisowa...", ""}, ItemCase{"Wstaw1", u"&Wstaw", ""},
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
    EXPECT_EQ(form->windowTitle(), QStringLiteral("HTML Editor"));
    EXPECT_EQ(form->size(), QSize(680, 503));
    EXPECT_EQ(text(), QString());
    EXPECT_EQ(form->statusPanel0->text(), QStringLiteral("1: 1"));
    EXPECT_EQ(form->statusPanel1->text(), QString());
    EXPECT_EQ(form->statusPanel2->text(), QStringLiteral("ISO-8859-2"));
    EXPECT_FALSE(form->Modified);
    EXPECT_TRUE(form->CurrentFileName.isEmpty());
    EXPECT_TRUE(form->HTMLCode->hasFocus());
    EXPECT_FALSE(form->item("EdytorStylw1")->isVisible());
}

TEST_F(MainFormFixture, MenusStandInTwoRows)
{
    const QStringList expected[] = {{"&Plik", "&Edycja", "&O programie"},
                                    {"&Dokument HTML", "Po&lskie znaki", "&Znaki specjalne", "&Format",
                                     "Format &specjalny", "&Wstaw"}};
    const QList<QMenuBar *> rows = form->menuWidget()->findChildren<QMenuBar *>();
    ASSERT_EQ(rows.size(), 2);
    for (int r = 0; r < 2; ++r) {
        QStringList captions;
        for (const QAction *a : rows[r]->actions())
            captions << a->text();
        EXPECT_EQ(captions, expected[r]);
    }
}

TEST_F(MainFormFixture, PolishLettersCarryTheirCodes)
{
    const std::pair<const char *, int> tags[] = {
        {"N2", 177}, {"N4", 230}, {"N3", 234}, {"N6", 179}, {"N7", 241}, {"N5", 243},
        {"N8", 182}, {"N9", 191}, {"N10", 188}, {"N11", 161}, {"N12", 198}, {"N13", 202},
        {"N14", 163}, {"N15", 209}, {"N16", 211}, {"N17", 166}, {"N18", 175}, {"N19", 172}};
    QStringList order;
    const QMenu *menu = form->findChild<QMenu *>(QStringLiteral("Polskieznaki1"));
    for (const QAction *a : menu->actions()) {
        if (!a->isSeparator())
            order << a->objectName();
    }
    QStringList expectedOrder;
    for (const auto &[name, tag] : tags) {
        expectedOrder << QString::fromLatin1(name);
        QAction *a = form->item(name);
        EXPECT_EQ(a->data().toInt(), tag) << name;
        EXPECT_EQ(a->text(), QStringLiteral(" "));
        EXPECT_FALSE(a->icon().isNull());
    }
    EXPECT_EQ(order, expectedOrder);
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
    for (const char *name : {"N2", "N19", "Submit1", "Hidden1"}) {
        const QIcon icon = form->item(name)->icon();
        const QPixmap shown = icon.pixmap(QSize(16, 16));
        EXPECT_EQ(shown.size(), QSize(16, 16)) << name;
        EXPECT_EQ(icon.pixmap(QSize(16, 16)).cacheKey(), shown.cacheKey()) << name;
        const QImage pixels = shown.toImage();
        bool painted = false;
        for (int y = 0; y < 16 && !painted; ++y)
            for (int x = 0; x < 16 && !painted; ++x)
                painted = qAlpha(pixels.pixel(x, y)) > 0;
        EXPECT_TRUE(painted) << name;
        const QPixmap greyed = icon.pixmap(QSize(16, 16), QIcon::Disabled);
        EXPECT_EQ(greyed.size(), QSize(16, 16)) << name;
        EXPECT_NE(greyed.toImage(), pixels) << name;
    }
    EXPECT_EQ(form->windowIcon().availableSizes(),
              (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
}

TEST_F(MainFormFixture, EditRuleFollowsSelectionAndClipboard)
{
    setText(QStringLiteral("abc"));
    QApplication::clipboard()->clear();
    form->Edycja1Click();
    EXPECT_FALSE(form->item("Wytnij1")->isEnabled());
    EXPECT_FALSE(form->item("Kopiuj1")->isEnabled());
    EXPECT_FALSE(form->item("Usu1")->isEnabled());
    EXPECT_FALSE(form->item("Wklej1")->isEnabled());
    select(0, 2);
    QApplication::clipboard()->setText(QStringLiteral("x"));
    form->Edycja1Click();
    EXPECT_TRUE(form->item("Wytnij1")->isEnabled());
    EXPECT_TRUE(form->item("Usu1")->isEnabled());
    EXPECT_TRUE(form->item("Wklej1")->isEnabled());
}

TEST_F(MainFormFixture, CutKeyWithoutSelectionDoesNothing)
{
    setText(QStringLiteral("abc"));
    form->HTMLCode->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("abc"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_FALSE(form->Modified);
}

TEST_F(MainFormFixture, CutAndPasteKeysGoThroughTheMenu)
{
    setText(QStringLiteral("abcd"));
    select(1, 2);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("ad"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("bc"));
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
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("ab"));
}

TEST_F(MainFormFixture, HeadRuleIgnoresLetterCase)
{
    setText(QStringLiteral("<html><head>\n<title>x</title></head>"));
    form->HEAD1Click();
    EXPECT_TRUE(form->item("Tytustrony1")->isEnabled());
    EXPECT_TRUE(form->item("metaISO1")->isEnabled());
    setText(QStringLiteral("<HEAD> only"));
    form->HEAD1Click();
    EXPECT_FALSE(form->item("Tytustrony1")->isEnabled());
    EXPECT_FALSE(form->item("Wersjastrony1")->isEnabled());
    EXPECT_FALSE(form->item("EdytorStylw1")->isEnabled());
}

TEST_F(MainFormFixture, TitleKeyInDocumentWithoutHeadTypesNothing)
{
    setText(QStringLiteral("<HEAD>"));
    form->HTMLCode->moveCursor(QTextCursor::End);
    key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(form->item("Tytustrony1")->isEnabled());
    EXPECT_EQ(text(), QStringLiteral("<HEAD>"));
}

TEST_F(MainFormFixture, TypingMarksTheDocumentModified)
{
    key(Qt::Key_A);
    EXPECT_EQ(text(), QStringLiteral("a"));
    EXPECT_TRUE(form->Modified);
    EXPECT_EQ(form->statusPanel0->text(), QStringLiteral("1: 2"));
}

TEST_F(MainFormFixture, AltWithALetterTypesNothing)
{
    setText(QStringLiteral("ab"));
    form->HTMLCode->moveCursor(QTextCursor::End);
    QTest::keyClick(form->HTMLCode, Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(text(), QStringLiteral("ab"));
    EXPECT_FALSE(form->Modified);
}
