// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinDescriptor.h"
#include "addins/AddinDialogTable.h"
#include "addins/AddinLoader.h"
#include "addins/AddinRun.h"

#include "AddinTestFiles.h"
#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using AddinTestFiles::write;

namespace {

class LoadAddinsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QStringLiteral("/adds/");
        menu.addAction(QStringLiteral("&Rysunek..."));
        menu.addAction(QStringLiteral("&Applet..."));
    }

    void file(const QString &name, const QByteArray &bytes) { write(folder + name, bytes); }

    QString load(const QString &from = {})
    {
        AddinLoader::Host host;
        host.window = &window;
        host.insertMenu = &menu;
        host.templates = &templates;
        host.dialogs = &dialogs;
        host.clicked = [this](QAction *item) { clicked << item->data().toInt(); };
        const std::optional<AddinError> error = AddinLoader::LoadAddins(from.isEmpty() ? folder : from, host);
        return error ? error->message() : QString();
    }

    // The add-in items: the menu's own two come first.
    QList<QAction *> items() const { return menu.actions().mid(2); }
    QStringList captions() const
    {
        QStringList out;
        for (const QAction *a : items())
            out << a->text();
        return out;
    }
    // Add-in numbers start at 1 and the list at 0, so add-in 16 is read from index 15.
    QString entry(int n) const { return templates.at(n - 1); }

    QTemporaryDir dir;
    QString folder;
    // Declared before the menu and the dialog table, so it is destroyed after them. Dialogs built
    // by the table are children of this window.
    QWidget window;
    QMenu menu;
    QStringList templates;
    AddinDialogTable dialogs{};
    QList<int> clicked;
};

} // namespace

// The number in a descriptor's name is hexadecimal: add10.hep is add-in 16 and add16.hep is add-in
// 22. The files are written out of order, so the order of the captions has to come from the
// numbers.
TEST_F(LoadAddinsTest, ItemsFollowTheMenuInNumberOrder)
{
    file(QStringLiteral("add03.hep"), "Trzy\r\nnull\r\nt3.tpl\r\n");
    file(QStringLiteral("add01.hep"), "Jeden\r\nnull\r\nt1.tpl\r\n");
    file(QStringLiteral("add10.hep"), "Szesnascie\r\nnull\r\nsub/t16.tpl\r\n");
    file(QStringLiteral("add16.hep"), "Nie ten\r\nnull\r\n\r\n");
    file(QStringLiteral("t1.tpl"), "<one>");
    // The line break before the text and one of the two after it are dropped on loading, which
    // leaves "<three>" with a single break.
    file(QStringLiteral("t3.tpl"), "\r\n<three>\r\n\r\n");
    file(QStringLiteral("sub/t16.tpl"), "<x16>");
    EXPECT_EQ(load(), QString());
    EXPECT_EQ(captions(), QStringList({"Jeden", "Trzy", "Szesnascie", "Nie ten"}));
    EXPECT_EQ(items().at(2)->data().toInt(), 16);
    // The list has a place for every number up to 255, whether or not a descriptor exists, so a
    // lookup by number needs no search. Number 2 has no file here and reads as empty.
    ASSERT_EQ(templates.size(), 255);
    EXPECT_EQ(entry(1), QStringLiteral("<one>"));
    EXPECT_EQ(entry(2), QString());
    EXPECT_EQ(entry(3), QStringLiteral("<three>\r\n"));
    EXPECT_EQ(entry(16), QStringLiteral("<x16>"));
    EXPECT_EQ(entry(22), QString());
    for (int n = 0; n < AddinDialogTable::Slots; ++n)
        EXPECT_EQ(dialogs.dialog(n), nullptr) << n;
    // The item at position 2 carries 16 as its data, so the callback reports the add-in's number
    // and not its place in the menu.
    items().at(2)->trigger();
    EXPECT_EQ(clicked, QList<int>({16}));
}

// Nothing is written, so the adds folder does not exist. That counts as success, and the template
// list still gets its full length.
TEST_F(LoadAddinsTest, NoFolderMeansNoAddins)
{
    EXPECT_EQ(load(), QString());
    EXPECT_TRUE(items().isEmpty());
    EXPECT_EQ(templates.size(), 255);
}

TEST_F(LoadAddinsTest, DialogMakesTheCaptionAskAndFillsTheSlot)
{
    // A descriptor holds the caption, the dialog file and the template file, one to a line. The
    // second line of add02.hep is null, meaning no dialog, so its caption gets no dots; neither
    // file has a third line, so both templates stay empty.
    file(QStringLiteral("add01.hep"), "Z &dialogiem\r\nd.dlg\r\n");
    file(QStringLiteral("add02.hep"), "Bez\r\nnull\r\n");
    file(QStringLiteral("d.dlg"), AddinTestFiles::Examples);
    EXPECT_EQ(load(), QString());
    EXPECT_EQ(captions(), QStringList({"Z &dialogiem...", "Bez"}));
    ASSERT_TRUE(dialogs.dialog(1));
    EXPECT_EQ(dialogs.dialog(1)->parentWidget(), &window);
    EXPECT_EQ(dialogs.dialog(1)->windowTitle(), QStringLiteral("Rysunek"));
    EXPECT_EQ(dialogs.dialog(2), nullptr);
    EXPECT_EQ(entry(1), QString());
}

// Loading reads and checks each dialog; its window is built when first
// asked for, once.
TEST_F(LoadAddinsTest, DialogsAreBuiltAtTheirFirstUse)
{
    file(QStringLiteral("add01.hep"), "Jeden\r\nd.dlg\r\n");
    file(QStringLiteral("add02.hep"), "Dwa\r\nd.dlg\r\n");
    file(QStringLiteral("add03.hep"), "Trzy\r\nnull\r\n");
    file(QStringLiteral("d.dlg"), AddinTestFiles::Examples);
    EXPECT_EQ(load(), QString());
    // This has to be checked before the first call to dialog(), which is what builds a window.
    // hasDialog() answers without building one.
    EXPECT_TRUE(window.findChildren<TAddinDialog *>().isEmpty());
    EXPECT_TRUE(dialogs.hasDialog(1));
    EXPECT_TRUE(dialogs.hasDialog(2));
    EXPECT_FALSE(dialogs.hasDialog(3));
    TAddinDialog *first = dialogs.dialog(2);
    ASSERT_TRUE(first);
    // Both descriptors name the same d.dlg, yet asking for number 2 builds one window and leaves
    // number 1 unbuilt.
    EXPECT_EQ(window.findChildren<TAddinDialog *>(), QList<TAddinDialog *>({first}));
    EXPECT_EQ(dialogs.dialog(2), first);
    EXPECT_EQ(window.findChildren<TAddinDialog *>().size(), 1);
}

namespace {

// One way for add-in 2 to fail. descriptor2 becomes add02.hep and dialog2 becomes d2.dlg, which is
// not written when empty; mentions is text the error must contain. itemStays tells whether the
// menu item of add-in 2 remains: the cases with a bad template keep it, those with a bad dialog do
// not.
struct FailureCase {
    const char *label;
    QByteArray descriptor2;
    QByteArray dialog2;
    bool itemStays;
    QString mentions;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailureCase.
void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.label;
}

class LoadFailureTable : public LoadAddinsTest, public testing::WithParamInterface<FailureCase>
{
};

} // namespace

// Add-in 2 fails: the error names the file, add-in 1 works, 3 is absent.
TEST_P(LoadFailureTable, StopsAtTheFailingAddin)
{
    const FailureCase &c = GetParam();
    file(QStringLiteral("add01.hep"), "Jeden\r\nnull\r\nt1.tpl\r\n");
    file(QStringLiteral("t1.tpl"), "<one>");
    file(QStringLiteral("add02.hep"), c.descriptor2);
    if (!c.dialog2.isEmpty())
        file(QStringLiteral("d2.dlg"), c.dialog2);
    // This descriptor is valid, so its absence from the menu shows that loading stopped at add-in
    // 2 and did not just skip it.
    file(QStringLiteral("add03.hep"), "Trzy\r\nnull\r\nt1.tpl\r\n");
    const QString error = load();
    EXPECT_TRUE(error.contains(c.mentions)) << error.toStdString();
    EXPECT_EQ(captions(), c.itemStays ? QStringList({"Jeden", "Dwa"}) : QStringList({"Jeden"}));
    // Even after a failure the list has its full length, with empty text for the failed add-in and
    // for those not reached.
    ASSERT_EQ(templates.size(), 255);
    EXPECT_EQ(entry(1), QStringLiteral("<one>"));
    EXPECT_EQ(entry(2), QString());
    EXPECT_EQ(entry(3), QString());
    EXPECT_EQ(dialogs.dialog(2), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, LoadFailureTable,
    testing::Values(
        FailureCase{"missing template", "Dwa\r\nnull\r\nbrak.tpl\r\n", {}, true, "brak.tpl"},
        FailureCase{"missing dialog", "Dwa\r\nbrak.dlg\r\n", {}, false, "brak.dlg"},
        FailureCase{"Null names a file", "Dwa\r\nNull\r\n", {}, false, "Null"},
        FailureCase{"template is a folder", "Dwa\r\nnull\r\nsub\r\n", {}, true, "sub"},
        FailureCase{"taken control name", "Dwa\r\nd2.dlg\r\n", "W\r\neditA;1;1;1;1;\r\neditA;1;1;1;1;\r\n", false,
                    QStringLiteral("d2.dlg, wiersz 3")},
        FailureCase{"kind field without id", "Dwa\r\nd2.dlg\r\n", "W\r\n\r\nn;1;1;1;1;\r\n", false,
                    QStringLiteral("wiersz 3")}), PrintedName());

TEST_F(LoadAddinsTest, PolishFileNamesComeThroughTheCodePage)
{
    // Byte B3 is ł in the add-ins' code page and is not valid UTF-8 on its own. The template's
    // name must be decoded before the file is opened, or it would not match the Unicode name
    // written below.
    file(QStringLiteral("add01.hep"), "S\xb3owa\r\nnull\r\ns\xb3owa.tpl\r\n");
    file(QStringLiteral("słowa.tpl"), "<meta>");
    EXPECT_EQ(load(), QString());
    EXPECT_EQ(captions(), QStringList({QStringLiteral("Słowa")}));
    EXPECT_EQ(entry(1), QStringLiteral("<meta>"));
}

TEST_F(LoadAddinsTest, DescriptorThatCannotBeReadStopsLoading)
{
    file(QStringLiteral("add01.hep"), "Jeden\r\nnull\r\n");
    // A folder with a descriptor's name exists but cannot be read as a file. Unlike a gap in the
    // numbers, which is passed over, this is an error and keeps add-in 3 from loading.
    QDir().mkpath(folder + QStringLiteral("add02.hep"));
    file(QStringLiteral("add03.hep"), "Trzy\r\nnull\r\n");
    EXPECT_TRUE(load().contains(QStringLiteral("add02.hep")));
    EXPECT_EQ(captions(), QStringList({"Jeden"}));
    EXPECT_EQ(templates.size(), 255);
}

TEST_F(LoadAddinsTest, OversizedTemplateIsRefused)
{
    file(QStringLiteral("add01.hep"), "Duzy\r\nnull\r\nbig.tpl\r\n");
    // One byte over the limit is enough to be refused. As with a missing template, the menu item
    // is already there and only the text stays empty.
    file(QStringLiteral("big.tpl"), QByteArray(AddinLoader::MaxFileBytes + 1, 'x'));
    EXPECT_TRUE(load().contains(QStringLiteral("big.tpl")));
    EXPECT_EQ(captions(), QStringList({"Duzy"}));
    EXPECT_EQ(entry(1), QString());
}

TEST_F(LoadAddinsTest, AllDescriptorsLoad)
{
    file(QStringLiteral("t.tpl"), "<t>");
    // Covers the whole range of numbers; the last one, 255, must land in the last place of the
    // list.
    for (int n = 1; n <= 255; ++n)
        file(AddinDescriptor::fileName(n), "A" + QByteArray::number(n) + "\r\nnull\r\nt.tpl\r\n");
    EXPECT_EQ(load(), QString());
    ASSERT_EQ(items().size(), 255);
    EXPECT_EQ(items().last()->text(), QStringLiteral("A255"));
    EXPECT_EQ(templates.size(), 255);
    EXPECT_EQ(entry(255), QStringLiteral("<t>"));
}

// The add-ins shipped with the program, read where they live in the sources.
TEST_F(LoadAddinsTest, ShippedAddinsUseEveryKindAndFreeAccessKeys)
{
    EXPECT_EQ(load(QStringLiteral(VELTRANE_SOURCE_DIR "/adds/")), QString());
    // The first four have dialogs and so end in dots; the fifth inserts its text at once.
    EXPECT_EQ(captions(), QStringList({QStringLiteral("Opis i słowa &kluczowe..."),
                                       QStringLiteral("Odsyłacz &e-mail..."),
                                       QStringLiteral("&Grafika z opisem..."),
                                       QStringLiteral("&Barwny tekst..."), QStringLiteral("Ko&mentarz")}));
    QSet<QChar> keys;
    for (const QString &caption : captions()) {
        // The access key is the letter after the ampersand, compared without regard to case:
        // "Ko&mentarz" gives m. The letters refused below include r and a, the keys of the two
        // items the fixture puts in the menu itself.
        const QChar key = caption.at(caption.indexOf(u'&') + 1).toLower();
        EXPECT_FALSE(QStringLiteral("rotfsa").contains(key)) << caption.toStdString();
        keys.insert(key);
    }
    // A set drops repeats, so five entries for five captions means no two share a key.
    EXPECT_EQ(keys.size(), 5);
    QSet<QString> kinds;
    for (int n = 1; n <= 4; ++n) {
        ASSERT_TRUE(dialogs.dialog(n)) << n;
        // Only direct children count, which keeps out the inner parts of compound widgets such as
        // the line edit of a combo box. A field's kind is the first letter of its object name, so
        // comboBoxC gives c and plikA gives p; labels are told by their class, and names starting
        // with btn are skipped.
        for (const QWidget *w : dialogs.dialog(n)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<const QLabel *>(w))
                kinds << QStringLiteral("l");
            else if (!w->objectName().startsWith(QLatin1String("btn")))
                kinds << w->objectName().left(1);
        }
        EXPECT_FALSE(entry(n).isEmpty()) << n;
        EXPECT_FALSE(entry(n).contains(QLatin1String("<!--"))) << n;
    }
    EXPECT_EQ(kinds, QSet<QString>({"c", "e", "k", "l", "n", "p"}));
    EXPECT_EQ(dialogs.dialog(5), nullptr);
    EXPECT_EQ(entry(5), QStringLiteral("<!--  -->"));
}

namespace {

class ShippedAddinTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        AddinLoader::Host host;
        host.window = &edit;
        host.insertMenu = &menu;
        host.templates = &templates;
        host.dialogs = &dialogs;
        ASSERT_FALSE(AddinLoader::LoadAddins(QStringLiteral(VELTRANE_SOURCE_DIR "/adds/"), host));
    }
    // Add-in n's dialog, reset and answered by work; after OK the add-in
    // runs with the fields the dialog hands over.
    void run(int n, const Modal::Answer &work)
    {
        TAddinDialog *dialog = dialogs.dialog(n);
        ASSERT_NE(dialog, nullptr);
        dialog->resetControls();
        if (Modal::execAnswered(*dialog, work) == QDialog::Accepted)
            AddinRun::PluginClicked(edit.road(), templates.value(n - 1), dialog->fields());
    }

    QMenu menu;
    QStringList templates;
    AddinDialogTable dialogs{};
};

} // namespace

// The same window comes back at the place the user left it.
TEST_F(ShippedAddinTest, DialogKeepsItsPlaceBetweenShowings)
{
    EXPECT_TRUE(edit.findChildren<TAddinDialog *>().isEmpty());
    QWidget *shown = nullptr;
    QPoint moved;
    run(2, [&](QWidget *modal) {
        shown = modal;
        // The position is read back after the move, in case the platform adjusts it. Neither
        // showing is accepted, so the place is kept after a cancel too.
        modal->move(modal->pos() + QPoint(37, 21));
        moved = modal->pos();
    });
    run(2, [&](QWidget *modal) {
        EXPECT_EQ(modal, shown);
        EXPECT_EQ(modal->pos(), moved);
    });
    EXPECT_EQ(edit.findChildren<TAddinDialog *>().size(), 1);
}

TEST_F(ShippedAddinTest, MailLinkAndImageFillTheirTemplates)
{
    load(QStringLiteral("  <P>"), 5);
    run(2, [](QWidget *modal) {
        EXPECT_EQ(modal->windowTitle(), QStringLiteral("Odsyłacz e-mail"));
        // By keyboard alone: the dialog opens in its first field.
        for (const QString &keys : {QStringLiteral("jan@example.pl"), QStringLiteral("Napisz")}) {
            QTest::keyClicks(Modal::focused(modal), keys);
            QTest::keyClick(Modal::focused(modal), keys == u"Napisz" ? Qt::Key_Return : Qt::Key_Tab);
        }
    });
    EXPECT_EQ(text(), QStringLiteral("  <P><A href=\"mailto:jan@example.pl\">Napisz</A>"));

    load(QString());
    run(3, [](QWidget *modal) {
        Modal::child<QComboBox>(modal, "plikA")->setEditText(QStringLiteral("/img/kot.gif"));
        Modal::type(modal, "editB", QStringLiteral("Kot"));
        // The number field drops what is not a digit, so "120px" becomes 120. The height is left
        // blank and its attribute comes out empty.
        Modal::type(modal, "nEdit1", QStringLiteral("120px"));
        Modal::selectItem(modal, "comboBoxC", QStringLiteral("left"));
        QTest::keyClick(Modal::focused(modal), Qt::Key_Return);
    });
    EXPECT_EQ(text(), QStringLiteral("<IMG src=\"/img/kot.gif\" alt=\"Kot\" width=\"120\" height=\"\" "
                                     "align=\"left\">"));
}
