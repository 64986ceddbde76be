// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandAsker.h"
#include "app/MainDialogs.h"
#include "pickers/FileChooser.h"
#include "pickers/GetString.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The window's dialogs, asked for one command's fields at a time.
class AskerTest : public testing::Test
{
protected:
    QWidget window;
    MainDialogs dialogs{&window, [] {}};
    CommandAsker asker{&window, dialogs};
};

struct AskCase {
    const char *name;
    // Asks; true when fields were handed over.
    std::function<bool(CommandAsker &)> ask;
};

void PrintTo(const AskCase &c, std::ostream *os)
{
    *os << c.name;
}

class EveryAsker : public AskerTest, public testing::WithParamInterface<AskCase>
{
};

const StyleBlock::Reading NoBlock{};

} // namespace

// Cancel (Anuluj, Esc) hands over nothing, so the command does not run:
// no text, no caret move, no undo step.
TEST_P(EveryAsker, CancelHandsOverNothingAndOkHandsOverTheFields)
{
    bool shown = false;
    {
        ModalAnswer esc([&shown](QWidget *modal) {
            shown = true;
            Modal::key(modal, Qt::Key_Escape);
        });
        EXPECT_FALSE(GetParam().ask(asker));
    }
    EXPECT_TRUE(shown);
    ModalAnswer ok([](QWidget *modal) {
        // A late activation of the window below would take the keys away.
        EXPECT_TRUE(Modal::activeAgain(modal));
        Modal::accept(modal);
    });
    EXPECT_TRUE(GetParam().ask(asker));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, EveryAsker,
    testing::Values(
        AskCase{"font", [](CommandAsker &a) { return a.font().has_value(); }},
        AskCase{"paragraph", [](CommandAsker &a) { return a.paragraph().has_value(); }},
        AskCase{"definition list", [](CommandAsker &a) { return a.definitionList().has_value(); }},
        AskCase{"table", [](CommandAsker &a) { return a.table().has_value(); }},
        AskCase{"input", [](CommandAsker &a) { return a.input(QStringLiteral("&Text...")).has_value(); }},
        AskCase{"textarea", [](CommandAsker &a) { return a.textarea().has_value(); }},
        AskCase{"applet", [](CommandAsker &a) { return a.applet(QString()).has_value(); }},
        AskCase{"body", [](CommandAsker &a) { return a.body().has_value(); }},
        AskCase{"frames", [](CommandAsker &a) { return a.frames().has_value(); }},
        AskCase{"style", [](CommandAsker &a) { return a.style(NoBlock, QString()).has_value(); }},
        AskCase{"image address", [](CommandAsker &a) { return a.imageAddress(QString()).has_value(); }},
        AskCase{"link address", [](CommandAsker &a) { return a.linkAddress(QString()).has_value(); }},
        AskCase{"script language", [](CommandAsker &a) { return a.scriptLanguage().has_value(); }},
        AskCase{"title", [](CommandAsker &a) { return a.title().has_value(); }},
        AskCase{"version", [](CommandAsker &a) { return a.version().has_value(); }},
        AskCase{"base address", [](CommandAsker &a) { return a.baseAddress().has_value(); }}),
    PrintedName());

namespace {

struct QuestionCase {
    const char *name;
    std::function<std::optional<QString>(CommandAsker &)> ask;
    const char16_t *caption;
    bool fileButton;
    const char *proposed;
};

void PrintTo(const QuestionCase &c, std::ostream *os)
{
    *os << c.name;
}

class PromptQuestions : public AskerTest, public testing::WithParamInterface<QuestionCase>
{
};

} // namespace

// Each question is the prompt's caption; the addresses get the file button;
// what the user types comes back as typed.
TEST_P(PromptQuestions, AskTheirQuestionAndHandOverTheAnswer)
{
    const QuestionCase &c = GetParam();
    QString caption;
    QString proposed;
    bool fileButton = !c.fileButton;
    ModalAnswer answer([&](QWidget *m) {
        caption = m->windowTitle();
        fileButton = Modal::child<QToolButton>(m, "SpeedButton1")->isVisible();
        QLineEdit *field = Modal::field(m, "Edit1");
        proposed = field->text();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral(" a b&\"c "));
        Modal::clickOk(m);
    });
    EXPECT_EQ(c.ask(asker), QStringLiteral(" a b&\"c "));
    EXPECT_EQ(caption, QString::fromUtf16(c.caption));
    EXPECT_EQ(fileButton, c.fileButton);
    EXPECT_EQ(proposed, QString::fromUtf8(c.proposed));
}

INSTANTIATE_TEST_SUITE_P(
    Prompt, PromptQuestions,
    testing::Values(
        QuestionCase{"image address", [](CommandAsker &a) { return a.imageAddress(QString()); },
                     u"podaj adres URL rysunku", true, ""},
        QuestionCase{"link address", [](CommandAsker &a) { return a.linkAddress(QString()); },
                     u"podaj adres URL dla odsyłacza", true, ""},
        QuestionCase{"script language", [](CommandAsker &a) { return a.scriptLanguage(); },
                     u"podaj język skryptu", false, "JavaScript"},
        QuestionCase{"title", [](CommandAsker &a) { return a.title(); }, u"podaj tytuł strony",
                     false, ""},
        QuestionCase{"version", [](CommandAsker &a) { return a.version(); },
                     u"podaj ciąg znaków jako wersję strony", false, ""},
        QuestionCase{"base address", [](CommandAsker &a) { return a.baseAddress(); },
                     u"podaj adres URL będący podstawą adresowania", false, ""}),
    PrintedName());

TEST_F(AskerTest, EachAddressQuestionSetsItsFilterBeforeShowing)
{
    TGetStringForm &prompt = dialogs.GetStringForm();
    auto *chooser = prompt.findChild<TFileChooser *>(QStringLiteral("OpenDialog1"));
    ASSERT_TRUE(chooser);
    auto filterShown = [&](const std::function<void()> &ask) {
        QString shown;
        ModalAnswer answer([&](QWidget *m) {
            shown = chooser->currentFilter();
            Modal::reject(m);
        });
        ask();
        return shown;
    };
    const auto link = [this] { asker.linkAddress(QString()); };
    EXPECT_TRUE(filterShown(link).startsWith(QStringLiteral("dokumenty")));
    EXPECT_TRUE(filterShown([this] { asker.imageAddress(QString()); }).startsWith(QStringLiteral("rysunki")));
    EXPECT_TRUE(filterShown(link).startsWith(QStringLiteral("dokumenty")));
    // The script question leaves the chooser's filter alone.
    prompt.setFilterIndex(3);
    EXPECT_EQ(filterShown([this] { asker.scriptLanguage(); }), QStringLiteral("wszystkie pliki"));
}

TEST_F(AskerTest, ImageAddressTakesAChosenFileAsItsFullPath)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pic.gif"));
    QFile(file).open(QIODevice::WriteOnly);
    ModalAnswer answer([&](QWidget *m) {
        Modal::clickAnswered(m, "SpeedButton1", [&](QWidget *c) { Modal::selectFile(c, file); });
        Modal::clickOk(m);
    });
    EXPECT_EQ(asker.imageAddress(QString()), file);
}

// A block the style editor cannot carry whole gets a message in place of
// the dialog, and nothing is handed over.
TEST_F(AskerTest, StyleBlockFoundByHandGetsAMessageAndNoDialog)
{
    StyleBlock::Reading byHand;
    byHand.found = StyleBlock::Found::ByHand;
    QString shown;
    QString title;
    ModalAnswer answer([&](QWidget *m) {
        shown = m->metaObject()->className();
        title = m->windowTitle();
        Modal::clickButton(m, QMessageBox::Ok);
    });
    EXPECT_FALSE(asker.style(byHand, QString()));
    EXPECT_EQ(shown, QStringLiteral("QMessageBox"));
    EXPECT_EQ(title, QStringLiteral("Edytor Stylów"));
}

// The style dialog opens with the rows read and hands them back after OK.
TEST_F(AskerTest, StyleDialogStartsFromTheRowsRead)
{
    StyleBlock::Reading carried;
    carried.found = StyleBlock::Found::Carried;
    carried.rows = {{QStringLiteral("P"), QStringLiteral("color:red; ")}};
    ModalAnswer ok(Modal::clickOk);
    const std::optional<StyleFields> fields = asker.style(carried, QString());
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->rows, carried.rows);
}

// An add-in without a dialog runs at once, with no fields.
TEST_F(AskerTest, AddinWithoutADialogAsksNothing)
{
    NoModal none;
    const std::optional<AddinFields> fields = asker.addin(nullptr);
    ASSERT_TRUE(fields);
    EXPECT_TRUE(fields->texts.isEmpty());
}
