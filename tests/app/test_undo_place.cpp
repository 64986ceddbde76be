// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "session/RecoveryFiles.h"
#include "session/RecoveryKeeper.h"
#include "tools/SpellingMenu.h"
#include "search/TextSearch.h"
#include "editor/NationalLetters.h"
#include "checks/SpellChecker.h"
#include "checks/SpellingMarks.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// A page of 400 lines; the change is made on line 300.
constexpr int Lines = 400;
constexpr int ChangeLine = 299;

QString page(bool charsetLine, const QString &changeLineText = QStringLiteral("  <P>wiersz kota i psa</P>"))
{
    QString text = QStringLiteral("<HTML>\r\n<HEAD>\r\n");
    if (charsetLine)
        text += NationalLetters::CharsetLine + QStringLiteral("\r\n");
    text += QStringLiteral("</HEAD>\r\n<BODY>\r\n");
    const int head = charsetLine ? 5 : 4;
    for (int line = head; line < Lines - 2; ++line)
        text += (line == ChangeLine ? changeLineText : QStringLiteral("  <P>wiersz kota %1</P>").arg(line))
                + QStringLiteral("\r\n");
    return text + QStringLiteral("</BODY>\r\n</HTML>");
}

class UndoPlace;

// Where two long texts part, for a readable failure.
std::string difference(const QString &got, const QString &want)
{
    qsizetype at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at])
        ++at;
    return QStringLiteral("at %1: \"%2\", want \"%3\"")
        .arg(at)
        .arg(got.mid(at, 30), want.mid(at, 30))
        .toStdString();
}

struct ChangeCase {
    const char *name;
    // Loads the page and puts the caret on the change line.
    std::function<void(UndoPlace &)> prepare;
    std::function<void(UndoPlace &)> change;
    // The line redo comes to, when it is not the one the change left the
    // caret on (Replace selects the next match).
    int redoLine = -1;
};

void PrintTo(const ChangeCase &c, std::ostream *os)
{
    *os << c.name;
}

class UndoPlace : public MainFormFixture, public testing::WithParamInterface<ChangeCase>
{
public:
    using MainFormFixture::form;
    using MainFormFixture::key;
    THTMLCodeEdit &edit() { return *form->htmlCode(); }
    void load(const QString &text, CodePage codePage = CodePage())
    {
        edit().loadText(text, codePage);
        form->document().Modified = false;
    }
    // The caret at column column of the change line, the line in the middle
    // of the view.
    void caretOnChangeLine(int column, int selected = 0)
    {
        QTextCursor c(edit().document()->findBlockByNumber(ChangeLine));
        c.setPosition(c.position() + column);
        c.setPosition(c.position() + selected, QTextCursor::KeepAnchor);
        edit().setTextCursor(c);
        edit().centerCursor();
    }
    void typeText(const QString &typed)
    {
        for (const QChar ch : typed)
            QTest::sendKeyEvent(QTest::Click, form->htmlCode(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    void trigger(const char *item, const std::function<void(QWidget *)> &answer = {})
    {
        if (!answer) {
            form->item(item)->trigger();
            return;
        }
        ModalAnswer a(answer);
        form->item(item)->trigger();
    }
    SearchFields fields(const QString &find, const QString &by) const
    {
        SearchFields f;
        f.findText = find;
        f.replaceText = by;
        return f;
    }

    int caretLine() { return edit().textCursor().blockNumber(); }
    int topLine() { return edit().firstShownLine().blockNumber(); }
    int screenLines() { return edit().viewport()->height() / edit().fontMetrics().height(); }
    bool shown(int line) { return line >= topLine() && line < topLine() + screenLines(); }

    // Ctrl+Z or Ctrl+Y: the caret comes to line, the view moves only as far
    // as it must to show it.
    void stepTo(Qt::Key k, Qt::KeyboardModifiers mods, const QString &expected, int line)
    {
        const int top = topLine();
        const bool wasShown = shown(line);
        key(k, mods);
        EXPECT_TRUE(text() == expected) << difference(text(), expected);
        EXPECT_EQ(caretLine(), line);
        EXPECT_TRUE(shown(line)) << "top line " << topLine() << ", " << screenLines() << " lines shown";
        if (wasShown) {
            EXPECT_EQ(topLine(), top) << "the view moved although the caret's line was shown";
        }
    }
};

std::string caseName(const testing::TestParamInfo<ChangeCase> &info)
{
    return CaseName::identifier(info.param.name);
}

} // namespace

TEST_P(UndoPlace, UndoAndRedoLeaveTheCaretAtTheChange)
{
    const ChangeCase &c = GetParam();
    c.prepare(*this);
    if (HasFatalFailure() || IsSkipped())
        return;
    const QString before = text();
    const int lineBefore = caretLine();
    c.change(*this);
    const QString after = text();
    ASSERT_NE(after, before) << "the change wrote nothing";
    const int lineAfter = c.redoLine >= 0 ? c.redoLine : caretLine();

    stepTo(Qt::Key_Z, Qt::ControlModifier, before, lineBefore);
    stepTo(Qt::Key_Y, Qt::ControlModifier, after, lineAfter);
    stepTo(Qt::Key_Z, Qt::ControlModifier, before, lineBefore);
    stepTo(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, after, lineAfter);

    // From the top of the page the view comes down to the change.
    edit().moveCursor(QTextCursor::Start);
    ASSERT_EQ(topLine(), 0);
    stepTo(Qt::Key_Z, Qt::ControlModifier, before, lineBefore);
    // The menu's items, as a click on them goes: the menu's rules first.
    edit().moveCursor(QTextCursor::Start);
    form->Edycja1Click();
    form->item("Ponw1")->trigger();
    EXPECT_TRUE(text() == after) << difference(text(), after);
    EXPECT_EQ(caretLine(), lineAfter);
    EXPECT_TRUE(shown(lineAfter));
    edit().moveCursor(QTextCursor::End);
    form->Edycja1Click();
    form->item("Cofnij1")->trigger();
    EXPECT_TRUE(text() == before) << difference(text(), before);
    EXPECT_EQ(caretLine(), lineBefore);
    EXPECT_TRUE(shown(lineBefore));
    EXPECT_EQ(statusText("StatusPanel0").section(QLatin1Char(':'), 0, 0), QString::number(lineBefore + 1));
}

namespace {

const auto onPage = [](bool charsetLine, int column, int selected = 0) {
    return [=](UndoPlace &t) {
        t.load(page(charsetLine));
        t.caretOnChangeLine(column, selected);
    };
};
// A page that holds a Polish letter already: its set no longer follows its
// declaration, whose end would be an undo step of its own.
const auto onLetteredPage = [](int column) {
    return [=](UndoPlace &t) {
        t.load(page(true).replace(QStringLiteral("kota 5<"), QStringLiteral("kota 5 \u017c<")));
        t.caretOnChangeLine(column);
    };
};
const auto typing = [](const char *typed) {
    return [typed](UndoPlace &t) { t.typeText(QString::fromUtf8(typed)); };
};
const auto item = [](const char *name) { return [name](UndoPlace &t) { t.trigger(name); }; };
const auto itemOk = [](const char *name) {
    return [name](UndoPlace &t) { t.trigger(name, [](QWidget *m) { Modal::clickOk(m); }); };
};
const auto keyOf = [](Qt::Key k, Qt::KeyboardModifiers mods) {
    return [=](UndoPlace &t) { t.key(k, mods); };
};

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Typing, UndoPlace,
    testing::Values(ChangeCase{"letters", onPage(true, 12), typing("abc")},
                    ChangeCase{"a Polish word", onLetteredPage(12), typing(" Dziękujemy.")},
                    ChangeCase{"a letter that adds the charset line", onPage(false, 12), typing("ą")},
                    ChangeCase{"Enter with the indent", onPage(true, 12), keyOf(Qt::Key_Return, Qt::NoModifier)},
                    ChangeCase{"a character written as its reference", onPage(true, 12), typing("€")}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Commands, UndoPlace,
    testing::Values(ChangeCase{"Ctrl B at the caret", onPage(true, 12), keyOf(Qt::Key_B, Qt::ControlModifier)},
                    ChangeCase{"Ctrl B on a word", onPage(true, 5, 6), keyOf(Qt::Key_B, Qt::ControlModifier)},
                    ChangeCase{"a numbered list", onPage(true, 12), item("Numerowanie1")},
                    ChangeCase{"a table", onPage(true, 12), itemOk("Tabel1")},
                    ChangeCase{"a Polish letter of the menu", onPage(false, 12), item("N2")},
                    ChangeCase{"the title", onPage(true, 12),
                               [](UndoPlace &t) {
                                   t.trigger("Tytustrony1", [](QWidget *m) {
                                       Modal::type(m, "Edit1", QStringLiteral("Strona"));
                                       Modal::clickOk(m);
                                   });
                               }}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Replacing, UndoPlace,
    testing::Values(ChangeCase{"Replace", onPage(true, 12, 4),
                               [](UndoPlace &t) {
                                   TextSearch::replaceNext(t.edit(), t.fields(QStringLiteral("kota"),
                                                                              QStringLiteral("kotka")));
                               },
                               ChangeLine},
                    ChangeCase{"Replace all", onPage(true, 12),
                               [](UndoPlace &t) {
                                   TextSearch::replaceAll(t.edit(), t.fields(QStringLiteral("kota"),
                                                                             QStringLiteral("kotka")));
                               }},
                    ChangeCase{"Replace all behind the caret", onPage(true, 12),
                               [](UndoPlace &t) {
                                   TextSearch::replaceAll(t.edit(), t.fields(QStringLiteral("wiersz kota 3"),
                                                                             QStringLiteral("w")));
                               }},
                    ChangeCase{"the spelling menu", [](UndoPlace &t) {
                                   if (!SpellChecker::isInstalled(SpellChecker::systemDictionary()))
                                       GTEST_SKIP() << "the Polish dictionary is not installed";
                                   t.load(page(true, QStringLiteral("  <P>To jest b\u0142\u0105t.</P>")));
                                   t.caretOnChangeLine(16);
                                   t.form->item("Pisownia1")->trigger();
                                   SpellingMarks &marks = t.form->spelling();
                                   ASSERT_TRUE(QTest::qWaitFor([&] { return marks.isIdle(); }));
                                   t.edit().viewport()->repaint();
                               },
                               [](UndoPlace &t) {
                                   const int at = t.edit().textCursor().block().position() + 13;
                                   std::unique_ptr<QMenu> menu(
                                       t.edit().findChild<SpellingMenu *>()->menuAt(at));
                                   ASSERT_NE(menu, nullptr);
                                   for (QAction *a : menu->actions()) {
                                       if (a->text() == QStringLiteral("b\u0142\u0105d")) {
                                           a->trigger();
                                           return;
                                       }
                                   }
                                   FAIL() << "no suggestion";
                               }}),
    caseName);

// The page read again after another program changed a line near its top
// and appended one.
INSTANTIATE_TEST_SUITE_P(Reloads, UndoPlace,
                         testing::Values(ChangeCase{"the page read again", onPage(true, 12),
                                                    [](UndoPlace &t) {
                                                        t.edit().replaceText(
                                                            page(true)
                                                                .replace(QStringLiteral("kota 7<"),
                                                                         QStringLiteral("psa 7<"))
                                                                .append(QStringLiteral("\r\n<!-- -->")),
                                                            t.edit().codePage());
                                                    }}),
                         caseName);

INSTANTIATE_TEST_SUITE_P(
    Conversions, UndoPlace,
    testing::Values(ChangeCase{"to UTF-8", onPage(true, 12), item("KonwertujUTF1")},
                    ChangeCase{"to UTF-8 without a declaration", onPage(false, 12), item("KonwertujUTF1")},
                    ChangeCase{"to ISO-8859-2", [](UndoPlace &t) {
                                   t.load(page(false, QStringLiteral("  <P>cena 5 \u20ac</P>")),
                                          CodePage(CodePage::Set::Utf8));
                                   t.caretOnChangeLine(8);
                               },
                               item("KonwertujISO1")}),
    caseName);

namespace {

class UndoSteps : public UndoPlace
{
};

} // namespace

// A Polish letter typed inside a word goes with the typing around it (in a
// page that holds one already: the first other letter of an ASCII page ends
// its following of the declaration, a step of its own).
TEST_F(UndoSteps, PolishLettersInsideWordsJoinTheTyping)
{
    for (const bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8);
        load(page(true).replace(QStringLiteral("kota 5<"), QStringLiteral("kota 5 \u017c<")),
             CodePage(utf8 ? CodePage::Set::Utf8 : CodePage::Set::Iso8859_2));
        caretOnChangeLine(12);
        const QString before = text();
        typeText(QStringLiteral(" Dzi"));
        typeText(QStringLiteral("ękujemy. Żółć"));
        ASSERT_TRUE(text().contains(QStringLiteral(" Dziękujemy. Żółć"))) << text().toStdString();
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(text(), before);
        EXPECT_FALSE(edit().document()->isUndoAvailable());
    }
}

// The first letter brings the charset line: both go in one step, and the
// typing after it is a step of its own.
TEST_F(UndoSteps, TheCharsetLineGoesWithItsLetterAlone)
{
    load(page(false));
    caretOnChangeLine(12);
    const QString before = text();
    typeText(QStringLiteral("ą"));
    const QString letter = text();
    ASSERT_TRUE(letter.contains(NationalLetters::CharsetLine));
    typeText(QStringLiteral("bcę"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), letter);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), before);
}

// Typing right after a command is undone alone; the command stays one step.
TEST_F(UndoSteps, TypingAfterACommandIsAStepOfItsOwn)
{
    load(page(true));
    caretOnChangeLine(12);
    const QString before = text();
    key(Qt::Key_B, Qt::ControlModifier);
    const QString bold = text();
    typeText(QStringLiteral("gruby"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), bold);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), before);
}

namespace {

// The modified mark against the undo history of a page read from a file.
class ModifiedMark : public UndoPlace
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        MainFormFixture::SetUp();
        form->document().recovery().setDelays(30, 300);
        file = dir.filePath(QStringLiteral("strona.htm"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(page(true).toLatin1());
        f.close();
        ASSERT_TRUE(form->openDocument(file, false));
        caretOnChangeLine(12);
        saved = text();
    }
    void expectMark(bool modified)
    {
        EXPECT_EQ(form->document().Modified, modified);
        EXPECT_EQ(form->windowTitle().startsWith(QStringLiteral("strona.htm*")), modified) << form->windowTitle().toStdString();
        EXPECT_EQ(statusText("StatusPanel3"), modified ? QStringLiteral("Zmieniony") : QString());
    }
    // Closing asks only about a modified page; a question is answered
    // Cancel and keeps the window.
    void expectCloseAsks(bool asks)
    {
        bool asked = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, &answer, [&asked] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                asked = true;
                Modal::clickButton(m, QMessageBox::Cancel);
            }
        });
        answer.start(20);
        const bool closed = form->close();
        EXPECT_EQ(asked, asks);
        EXPECT_EQ(closed, !asks);
    }

    QTemporaryDir dir;
    QString file;
    QString saved;
};

} // namespace

TEST_F(ModifiedMark, UndoingBackToTheFileClearsTheMark)
{
    typeText(QStringLiteral("ab"));
    expectMark(true);
    const QString own = RecoveryFiles::ownFile();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(own); }, 3000));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), saved);
    expectMark(false);
    EXPECT_FALSE(QFile::exists(own));
    EXPECT_FALSE(QFile::exists(RecoveryFiles::lockFile(file)));
    key(Qt::Key_Y, Qt::ControlModifier);
    expectMark(true);
    form->Edycja1Click();
    form->item("Cofnij1")->trigger();
    expectMark(false);
    expectCloseAsks(false);
}

TEST_F(ModifiedMark, ASaveMovesTheStateTheMarkComesBackTo)
{
    key(Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(form->Zapisz1Click());
    expectMark(false);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), saved);
    expectMark(true);
    key(Qt::Key_Y, Qt::ControlModifier);
    expectMark(false);
    // Typing after an undo drops the saved state from the history.
    key(Qt::Key_Z, Qt::ControlModifier);
    typeText(QStringLiteral("x"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), saved);
    expectMark(true);
    expectCloseAsks(true);
    form->document().Modified = false;
}

TEST_F(ModifiedMark, AConversionUndoneIsTheFileAgain)
{
    form->item("KonwertujUTF1")->trigger();
    expectMark(true);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), saved);
    EXPECT_EQ(edit().codePage().set(), CodePage::Set::Iso8859_2);
    expectMark(false);
}

TEST_F(ModifiedMark, ReadingAgainInAnotherSetStartsFromThatText)
{
    form->item("PonownieWindows1")->trigger();
    expectMark(false);
    typeText(QStringLiteral("ż"));
    expectMark(true);
    key(Qt::Key_Z, Qt::ControlModifier);
    expectMark(false);
}

// A text the user kept against the changed file stays modified, also when
// undone back to what was read.
TEST_F(ModifiedMark, TextKeptAgainstTheChangedFileStaysModified)
{
    typeText(QStringLiteral("x"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("<P>dopisane</P>\r\n");
    f.close();
    {
        ModalAnswer keep([](QWidget *m) {
            for (QAbstractButton *b : qobject_cast<QMessageBox *>(m)->buttons()) {
                if (b->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Zostaw")))
                    b->click();
            }
        });
        form->document().checkDisk();
    }
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), saved);
    expectMark(true);
    form->document().Modified = false;
}
