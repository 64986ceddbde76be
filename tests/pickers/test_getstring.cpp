// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/FileChooser.h"
#include "pickers/GetString.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Runs the prompt form in modal showings and checks its field, file button, check box and file
// chooser. Tests that need the window open go through show(), which sets the title and hands the
// open prompt to a callback that plays the user. The title is the main input: it decides whether
// the file controls appear and what text the field starts with. To choose a file, a callback nests
// a second modal answer for the chooser inside the first. A test may show the same form several
// times, which is how it sees what a showing resets and what it keeps.
const QString &LinkPrompt = PromptCaptions::LinkAddress;
const QString &ImagePrompt = PromptCaptions::ImageAddress;
const QString &ScriptPrompt = PromptCaptions::ScriptLanguage;

// Callbacks find the controls through the open window and the object name, so renaming a control
// in the form breaks these helpers.
QLineEdit *field(QWidget *m) { return Modal::child<QLineEdit>(m, "Edit1"); }
QToolButton *fileButton(QWidget *m) { return Modal::child<QToolButton>(m, "SpeedButton1"); }
QCheckBox *relative(QWidget *m) { return Modal::child<QCheckBox>(m, "CheckBox1"); }
using Modal::clickOk;
using Modal::focused;
using Modal::key;

// GoogleTest builds a new fixture for each test, so the form and the folder tree start fresh,
// while state in the form carries over between showings within one test.
class GetStringTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on an
        // incomplete tree.
        ASSERT_TRUE(dir.isValid());
        // mkpath makes both levels, and it has to come first because opening a QFile for writing
        // doesn't create missing folders.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("site/img")));
        // The files stay empty, as the tests compare paths and never read contents.
        for (const char *name : {"site/index.html", "site/img/pic.gif", "site/other.html"}) {
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    // Joins the name to the temporary folder without checking that it exists; some tests pass
    // names that SetUp never creates.
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // Shows the prompt with a caption; the callback works in it.
    int show(const QString &caption, const std::function<void(QWidget *)> &work)
    {
        // Must precede the showing, since the form picks its controls and starting text by this
        // title.
        prompt.setWindowTitle(caption);
        return Modal::execAnswered(prompt, work);
    }

    // Clicks "..." and answers the chooser; an empty file cancels it.
    static void chooseWithButton(QWidget *m, const QString &file)
    {
        // Has to exist before the click: click() returns after the chooser has closed, so nothing
        // could answer it later.
        ModalAnswer chooser([&](QWidget *c) {
            auto *dialog = qobject_cast<QFileDialog *>(c);
            // Inside a lambda, ASSERT leaves the lambda and not the test, so the lines after the
            // click still run.
            ASSERT_TRUE(dialog);
            if (file.isEmpty()) {
                dialog->reject();
                return;
            }
            Modal::selectFile(dialog, file);
        });
        fileButton(m)->click();
        EXPECT_TRUE(m->isVisible()) << "the prompt stays open";
    }

    // Declared before the form and so destroyed after it: the folder goes last.
    QTemporaryDir dir;
    TGetStringForm prompt;
};

// One row of the caption table. The name becomes the end of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct CaptionCase {
    const char *name;
    QString caption;
    bool fileButton;
    // Empty unless given, so a row names it when the prompt proposes an answer.
    QString initialAnswer = {};
};

// GoogleTest finds this by the argument's namespace, so it must stay beside CaptionCase; a failure
// then shows the caption instead of raw bytes.
void PrintTo(const CaptionCase &c, std::ostream *os)
{
    *os << '"' << c.caption.toStdString() << '"';
}

// Adds just the parameter interface, because GetStringTest already derives from testing::Test and
// TestWithParam would bring in a second copy of that base.
class PromptCaption : public GetStringTest, public testing::WithParamInterface<CaptionCase>
{
};

} // namespace

TEST_P(PromptCaption, FileButtonOnlyForTheExactAddressPrompts)
{
    const CaptionCase c = GetParam();
    show(c.caption, [&](QWidget *m) {
        // isVisible() is false while the window is hidden, so this has to be read during the
        // showing. One flag serves both controls because they appear and vanish together.
        EXPECT_EQ(fileButton(m)->isVisible(), c.fileButton);
        EXPECT_EQ(relative(m)->isVisible(), c.fileButton);
        // Room for a path of fifty characters, the file button beside it.
        EXPECT_GE(field(m)->width(), 50 * field(m)->fontMetrics().averageCharWidth());
        EXPECT_EQ(field(m)->text(), c.initialAnswer);
        EXPECT_EQ(m->windowTitle(), c.caption);
        // The question stands above the field too: a title bar may cut it.
        auto *question = Modal::child<QLabel>(m, "Label1");
        EXPECT_EQ(question->text(), c.caption);
        EXPECT_TRUE(question->isVisible());
        // A label narrower than its size hint would cut the question short.
        EXPECT_GE(question->width(), question->sizeHint().width());
        // geometry() is relative to the parent, so the comparison makes sense while both widgets
        // share one. bottom() is the label's last pixel row, hence the strict "less than".
        EXPECT_LT(question->geometry().bottom(), field(m)->geometry().top());
        EXPECT_EQ(question->buddy(), field(m));
    });
}

INSTANTIATE_TEST_SUITE_P(
    GetString, PromptCaption,
    testing::Values(CaptionCase{"LinkAddress", LinkPrompt, true},
                    CaptionCase{"ImageAddress", ImagePrompt, true},
                    CaptionCase{"CapitalFirstLetter", QStringLiteral("Podaj adres URL rysunku"), false},
                    CaptionCase{"TrailingBlank", QStringLiteral("podaj adres URL rysunku "), false},
                    CaptionCase{"LinkWithoutPolishLetter", QStringLiteral("podaj adres URL dla odsylacza"), false},
                    CaptionCase{"PageTitle", QStringLiteral("podaj tytuł strony"), false},
                    CaptionCase{"ScriptLanguage", ScriptPrompt, false, QStringLiteral("JavaScript")},
                    CaptionCase{"ScriptLanguageCapitalised", QStringLiteral("Podaj język skryptu"), false}),
    NamedBy(CaseName::Name()));

TEST_F(GetStringTest, WindowHasItsControls)
{
    // No showing is needed here: names, texts and filters are in place once the form is
    // constructed.
    EXPECT_EQ(prompt.objectName(), QStringLiteral("GetStringForm"));
    auto *button = prompt.findChild<QToolButton *>(QStringLiteral("SpeedButton1"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), QStringLiteral("..."));
    EXPECT_TRUE(button->font().bold());
    auto *box = prompt.findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("ścieżka względna"));
    auto *ok = prompt.findChild<QPushButton *>(QStringLiteral("BitBtn1"));
    auto *cancel = prompt.findChild<QPushButton *>(QStringLiteral("BitBtn2"));
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(cancel->text(), QStringLiteral("Anuluj"));
    // Found before any click, so the form creates the chooser up front and owns it as a child.
    auto *chooser = prompt.findChild<TFileChooser *>(QStringLiteral("OpenDialog1"));
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Wybierz plik"));
    // The order is part of the contract, because setFilterIndex() counts from 1 in this list: 2
    // means the pictures. The chooser matches files by the patterns in brackets; the text before
    // them is the label.
    EXPECT_EQ(chooser->nameFilters(),
              QStringList({QStringLiteral("dokumenty *.html, *.htm (*.html *.htm)"),
                           QStringLiteral("rysunki *.png, *.jpg, *.jpeg, *.gif, *.svg, *.webp "
                                          "(*.png *.jpg *.jpeg *.gif *.svg *.webp)"),
                           QStringLiteral("wszystkie pliki (*)")}));
}

TEST_F(GetStringTest, ScriptPromptProposesJavaScriptSelected)
{
    const int result = show(ScriptPrompt, [](QWidget *m) {
        EXPECT_EQ(focused(m), field(m));
        EXPECT_EQ(field(m)->text(), QStringLiteral("JavaScript"));
        // The selection is what lets the first typed key replace the proposal.
        EXPECT_EQ(field(m)->selectedText(), QStringLiteral("JavaScript"));
        key(m, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(prompt.answer(), QStringLiteral("JavaScript"));
}

TEST_F(GetStringTest, TypingReplacesTheProposedAnswer)
{
    show(ScriptPrompt, [](QWidget *m) {
        // Types into whatever has the focus, without clicking the field first. If the proposal
        // weren't selected, the answer would hold both words.
        QTest::keyClicks(focused(m), QStringLiteral("VBScript"));
        clickOk(m);
    });
    EXPECT_EQ(prompt.answer(), QStringLiteral("VBScript"));
}

TEST_F(GetStringTest, AnswerNeverSurvivesAShowing)
{
    show(QStringLiteral("podaj tytuł strony"), [](QWidget *m) {
        QTest::keyClicks(field(m), QStringLiteral("Moja strona"));
        clickOk(m);
    });
    EXPECT_EQ(prompt.answer(), QStringLiteral("Moja strona"));
    // The same caption again, so the field must be cleared by the showing itself and not by a
    // change of title.
    show(QStringLiteral("podaj tytuł strony"), [](QWidget *m) {
        EXPECT_EQ(field(m)->text(), QString());
        // Leaves text behind, so the next showing has to put its proposal over a used field.
        QTest::keyClicks(field(m), QStringLiteral("x"));
        clickOk(m);
    });
    show(ScriptPrompt, [](QWidget *m) {
        EXPECT_EQ(field(m)->text(), QStringLiteral("JavaScript"));
        clickOk(m);
    });
}

TEST_F(GetStringTest, EmptyAnswerIsAnAnswer)
{
    // An empty answer can't be told from a cancelled prompt by its text; the dialog's result makes
    // the difference.
    EXPECT_EQ(show(LinkPrompt, clickOk), QDialog::Accepted);
    EXPECT_EQ(prompt.answer(), QString());
}

TEST_F(GetStringTest, ChosenFileReplacesTypedText)
{
    const QString file = path("site/img/pic.gif");
    show(ImagePrompt, [&](QWidget *m) {
        // Typed first, to tell replacing from inserting: the field must end up with the path
        // alone.
        QTest::keyClicks(field(m), QStringLiteral("typed"));
        chooseWithButton(m, file);
        EXPECT_EQ(field(m)->text(), file);
        clickOk(m);
    });
    EXPECT_EQ(prompt.answer(), file);
}

TEST_F(GetStringTest, CancelledChooserKeepsTheField)
{
    show(LinkPrompt, [&](QWidget *m) {
        QTest::keyClicks(field(m), QStringLiteral("typed"));
        // The empty name makes chooseWithButton() reject the chooser.
        chooseWithButton(m, QString());
        EXPECT_EQ(field(m)->text(), QStringLiteral("typed"));
    });
}

TEST_F(GetStringTest, TickedBoxGivesAPathRelativeToTheDocument)
{
    // Paths are counted from the document's folder, not from the document: with site/index.html
    // the base is site, so site/img/pic.gif becomes img/pic.gif.
    prompt.setDocumentPath(path("site/index.html"));
    show(ImagePrompt, [&](QWidget *m) {
        relative(m)->setChecked(true);
        chooseWithButton(m, path("site/img/pic.gif"));
        EXPECT_EQ(field(m)->text(), QStringLiteral("img/pic.gif"));
        chooseWithButton(m, path("site/other.html"));
        EXPECT_EQ(field(m)->text(), QStringLiteral("other.html"));
    });
    // This document doesn't exist on disk, and need not. Its folder is site/img, so
    // site/index.html lies one level up. The box isn't ticked again, as it is still ticked from
    // the showing before.
    prompt.setDocumentPath(path("site/img/page.html"));
    show(LinkPrompt, [&](QWidget *m) {
        chooseWithButton(m, path("site/index.html"));
        EXPECT_EQ(field(m)->text(), QStringLiteral("../index.html"));
    });
}

TEST_F(GetStringTest, UntickedBoxGivesTheFullPath)
{
    const QString file = path("site/img/pic.gif");
    // With a document path set, a relative path would be possible, so the unticked box alone
    // accounts for the full one.
    prompt.setDocumentPath(path("site/index.html"));
    show(ImagePrompt, [&](QWidget *m) {
        relative(m)->setChecked(false);
        chooseWithButton(m, file);
        EXPECT_EQ(field(m)->text(), file);
    });
}

// An untitled document's paths start from the current folder.
TEST_F(GetStringTest, UntitledDocumentIsRelativeToTheCurrentFolder)
{
    // The current folder belongs to the whole process. Left at site, later tests would run in a
    // folder that is deleted with this fixture.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path("site")));
    prompt.setDocumentPath(QString());
    show(ImagePrompt, [&](QWidget *m) {
        relative(m)->setChecked(true);
        chooseWithButton(m, path("site/img/pic.gif"));
        EXPECT_EQ(field(m)->text(), QStringLiteral("img/pic.gif"));
    });
    QDir::setCurrent(before);
}

// Ticked after the file was chosen, the box still makes the path relative;
// unticked, it gives the full path back. Text that names no file stays.
TEST_F(GetStringTest, TogglingTheBoxRewritesThePathInTheField)
{
    prompt.setDocumentPath(path("site/index.html"));
    show(ImagePrompt, [&](QWidget *m) {
        // A known start, since each click() below flips the box: ticked, unticked, ticked,
        // unticked.
        relative(m)->setChecked(false);
        chooseWithButton(m, path("site/img/pic.gif"));
        relative(m)->click();
        EXPECT_EQ(field(m)->text(), QStringLiteral("img/pic.gif"));
        relative(m)->click();
        EXPECT_EQ(field(m)->text(), path("site/img/pic.gif"));
        // Ticking leaves a path that is already relative. Unticking resolves it from the
        // document's folder, so site/../other/x.png becomes other/x.png, although no such file
        // exists.
        field(m)->setText(QStringLiteral("../other/x.png"));
        relative(m)->click();
        EXPECT_EQ(field(m)->text(), QStringLiteral("../other/x.png"));
        relative(m)->click();
        EXPECT_EQ(field(m)->text(), QDir::cleanPath(path("other/x.png")));
        // Two clicks tick and untick the box, so each text makes the round trip and the next one
        // starts from the unticked state again.
        for (const QString &address : {QStringLiteral("http://example.pl/a.png"), QStringLiteral("#top"),
                                       QString()}) {
            field(m)->setText(address);
            relative(m)->click();
            relative(m)->click();
            EXPECT_EQ(field(m)->text(), address);
        }
        relative(m)->setChecked(false);
    });
}

TEST_F(GetStringTest, CheckBoxKeepsItsStateBetweenShowings)
{
    show(LinkPrompt, [](QWidget *m) {
        EXPECT_FALSE(relative(m)->isChecked());
        relative(m)->setFocus();
        QTest::keyClick(relative(m), Qt::Key_Space);
        EXPECT_TRUE(relative(m)->isChecked());
        clickOk(m);
    });
    // The box is hidden for this caption, and its tick must outlast such a showing too.
    show(QStringLiteral("podaj tytuł strony"), clickOk);
    show(ImagePrompt, [](QWidget *m) { EXPECT_TRUE(relative(m)->isChecked()); });
}

TEST_F(GetStringTest, ChooserOpensWithTheFilterTheCallerSet)
{
    // The filter text the chooser shows when it opens.
    auto filterInChooser = [&](const QString &caption) {
        // Filled from the nested callback; the reference stays valid because both modal showings
        // end before the lambda returns.
        QString seen;
        show(caption, [&](QWidget *m) {
            ModalAnswer chooser([&](QWidget *c) {
                seen = qobject_cast<TFileChooser *>(c)->currentFilter();
                // Without this the chooser would stay open and the click below would not return.
                Modal::reject(c);
            });
            fileButton(m)->click();
        });
        return seen;
    };
    const QString documents = QStringLiteral("dokumenty *.html, *.htm");
    const QString pictures = QStringLiteral("rysunki *.png, *.jpg, *.jpeg, *.gif, *.svg, *.webp");
    // Set before the showing, as a caller would do it; the index counts from 1.
    prompt.setFilterIndex(1);
    EXPECT_EQ(filterInChooser(LinkPrompt), documents);
    prompt.setFilterIndex(2);
    EXPECT_EQ(filterInChooser(ImagePrompt), pictures);
    // Without a new index the chooser keeps the last one.
    EXPECT_EQ(filterInChooser(LinkPrompt), pictures);
    prompt.setFilterIndex(3);
    EXPECT_EQ(filterInChooser(ImagePrompt), QStringLiteral("wszystkie pliki"));
}

TEST_F(GetStringTest, TabVisitsTheControlsInOrder)
{
    show(LinkPrompt, [](QWidget *m) {
        // The loop below counts its Tabs from the field, so a different start would make each name
        // wrong.
        ASSERT_EQ(focused(m), field(m));
        // Ends at the field again, which shows that the Tab order closes into a circle.
        for (const char *name : {"SpeedButton1", "CheckBox1", "BitBtn1", "BitBtn2", "Edit1"}) {
            key(m, Qt::Key_Tab);
            ASSERT_TRUE(focused(m));
            EXPECT_EQ(focused(m)->objectName(), QLatin1String(name));
        }
    });
    // With the file button and the box hidden, one Tab leads from the field straight to OK.
    show(QStringLiteral("podaj tytuł strony"), [](QWidget *m) {
        key(m, Qt::Key_Tab);
        EXPECT_EQ(focused(m)->objectName(), QStringLiteral("BitBtn1"));
    });
}

TEST_F(GetStringTest, SpaceOnTheFileButtonOpensTheChooser)
{
    const QString file = path("site/other.html");
    show(LinkPrompt, [&](QWidget *m) {
        key(m, Qt::Key_Tab);
        ASSERT_EQ(focused(m), fileButton(m));
        // Set up here and not through chooseWithButton(), which would click the button and leave
        // the Space key untested.
        ModalAnswer chooser([&](QWidget *c) {
            auto *dialog = qobject_cast<QFileDialog *>(c);
            Modal::selectFile(dialog, file);
        });
        QTest::keyClick(fileButton(m), Qt::Key_Space);
        EXPECT_EQ(field(m)->text(), file);
    });
}

TEST_F(GetStringTest, EnterIsOkAndEscIsCancel)
{
    EXPECT_EQ(show(LinkPrompt,
                   [](QWidget *m) {
                       QTest::keyClicks(field(m), QStringLiteral("a.html"));
                       key(m, Qt::Key_Return);
                   }),
              QDialog::Accepted);
    // Read before the next showing, which clears the field.
    EXPECT_EQ(prompt.answer(), QStringLiteral("a.html"));
    EXPECT_EQ(show(LinkPrompt, [](QWidget *m) { key(m, Qt::Key_Escape); }), QDialog::Rejected);
    // Closing the window counts as Cancel, so a caller has one rejected result to handle.
    EXPECT_EQ(show(LinkPrompt, [](QWidget *m) { m->close(); }), QDialog::Rejected);
}
