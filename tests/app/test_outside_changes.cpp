// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "editor/EditorText.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>

#include <ostream>

#include <unistd.h>

namespace {

void writeBytes(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile f(path);
    ASSERT_TRUE(f.open(mode));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Lines "line 1" to "line n", each ended by CR LF.
QByteArray numberedLines(int n)
{
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += "line " + QByteArray::number(i) + "\r\n";
    return bytes;
}

// The editor's text of a file of ASCII bytes: every line break CR LF.
QString editorText(const QByteArray &bytes)
{
    QString text = QString::fromLatin1(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

class OutsideChange : public MainFormFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("page.htm"));
        MainFormFixture::SetUp();
    }
    void activate()
    {
        QEvent activation(QEvent::ActivationChange);
        QCoreApplication::sendEvent(form.get(), &activation);
    }
    // The window comes back and its document turns into text.
    void comeBackUntil(const QString &expected)
    {
        NoModal none;
        activate();
        EXPECT_TRUE(QTest::qWaitFor([&] { return text() == expected; }, 3000)) << text().toStdString();
    }
    void placeCaret(int line, int column)
    {
        const QTextBlock block = form->htmlCode()->document()->findBlockByNumber(line);
        QTextCursor caret(block);
        caret.setPosition(block.position() + column);
        form->htmlCode()->setTextCursor(caret);
    }
    int caretLine() const { return form->htmlCode()->textCursor().blockNumber(); }
    int caretColumn() const { return form->htmlCode()->textCursor().positionInBlock(); }
    int topLine() const { return form->htmlCode()->verticalScrollBar()->value(); }

    QTemporaryDir dir;
    QString file;
};

} // namespace

TEST_F(OutsideChange, AnAppendToAnUnmodifiedPageIsReadWithoutAQuestionAndUndoneInOneStep)
{
    const QByteArray old = numberedLines(300);
    writeBytes(file, old);
    ASSERT_TRUE(form->openDocument(file, false));
    const QString oldText = text();
    placeCaret(200, 3);
    form->htmlCode()->centerCursor();
    const int top = topLine();
    ASSERT_GT(top, 100);

    writeBytes(file, "appended\r\n", QIODevice::Append);
    comeBackUntil(oldText + QStringLiteral("appended\r\n"));
    EXPECT_FALSE(form->document().Modified);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("page.htm – HTML Editor"));
    EXPECT_EQ(statusText("StatusNote"), QStringLiteral("Wczytano zmiany z dysku"));
    EXPECT_EQ(caretLine(), 200);
    EXPECT_EQ(caretColumn(), 3);
    EXPECT_EQ(topLine(), top);
    // Read once: coming back again reads and asks nothing.
    {
        NoModal none;
        activate();
        QTest::qWait(50);
    }

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), oldText);
    // The file holds the appended line: the old text is a change.
    EXPECT_TRUE(form->document().Modified);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(text(), oldText + QStringLiteral("appended\r\n"));
}

namespace {

// The page before and after the other program's change, where the caret
// stood and where it stands after the reading.
struct CaretCase {
    const char *name;
    QByteArray before;
    QByteArray after;
    int line, column;
    int lineAfter, columnAfter;
};

void PrintTo(const CaretCase &c, std::ostream *os)
{
    *os << c.name;
}

class CaretOfAReadPage : public OutsideChange, public testing::WithParamInterface<CaretCase>
{
};

} // namespace

TEST_P(CaretOfAReadPage, StaysOnItsLineCutToTheNewText)
{
    const CaretCase &c = GetParam();
    writeBytes(file, c.before);
    ASSERT_TRUE(form->openDocument(file, false));
    placeCaret(c.line, c.column);
    writeBytes(file, c.after);
    comeBackUntil(editorText(c.after));
    EXPECT_EQ(caretLine(), c.lineAfter);
    EXPECT_EQ(caretColumn(), c.columnAfter);
    EXPECT_FALSE(form->document().Modified);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), editorText(c.before));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CaretOfAReadPage,
    testing::Values(CaretCase{"line written above", "ab\r\nbcd\r\ne", "new\r\nab\r\nbcd\r\ne", 1, 2, 1, 2},
                    CaretCase{"page shortened below the caret", "a\r\nb\r\nc\r\nd", "a\r\nbx", 3, 1, 1, 1},
                    CaretCase{"caret's line shortened", "a\r\nlong line\r\nc", "a\r\nlo\r\nc", 1, 7, 1, 2},
                    CaretCase{"emptied", "a\r\nb", "", 1, 1, 0, 0},
                    CaretCase{"LF page rewritten", "one\ntwo\nthree\n", "ONE\nTWO\nthree\nfour\n", 2, 4, 2, 4}),
    PrintedName());

TEST_F(OutsideChange, TheNewBytesChooseTheSetAndUndoGivesTheOldSetBack)
{
    writeBytes(file, "<P>abc</P>\r\n");
    ASSERT_TRUE(form->openDocument(file, false));
    ASSERT_EQ(statusText("StatusPanel2"), QStringLiteral("ISO-8859-2"));
    writeBytes(file, "<P>łódź</P>\r\n"); // the source, and so the bytes, UTF-8
    comeBackUntil(QStringLiteral("<P>łódź</P>\r\n"));
    EXPECT_EQ(form->htmlCode()->codePage().set(), CodePage::Set::Utf8);
    EXPECT_EQ(statusText("StatusPanel2"), QStringLiteral("UTF-8"));
    // Saved again, the page keeps the other program's bytes.
    ASSERT_TRUE(form->Zapisz1Click());
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("<P>łódź</P>\r\n"));
    saved.close();

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("<P>abc</P>\r\n"));
    EXPECT_EQ(form->htmlCode()->codePage().set(), CodePage::Set::Iso8859_2);
    EXPECT_EQ(statusText("StatusPanel2"), QStringLiteral("ISO-8859-2"));
}

TEST_F(OutsideChange, AFileThatCanNoLongerBeReadIsNamedAndTheTextCountsAsModified)
{
    writeBytes(file, "old");
    ASSERT_TRUE(form->openDocument(file, false));
    ASSERT_EQ(::truncate(QFile::encodeName(file).constData(), 65LL * 1024 * 1024), 0);
    QString shown;
    {
        ModalAnswer error([&shown](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr);
            shown = box->text();
            box->accept();
        });
        activate();
        ASSERT_TRUE(QTest::qWaitFor([&error] { return error.answered(); }));
    }
    EXPECT_TRUE(shown.contains(file)) << shown.toStdString();
    EXPECT_EQ(text(), QStringLiteral("old"));
    EXPECT_TRUE(form->document().Modified);
    form->document().Modified = false;
}

namespace {

// A page with unsaved changes, changed by another program: asked about, with
// keeping the editor's text the default; the answer "Wczytaj ponownie"
// (confirmed) or "Zostaw tekst edytora".
class ModifiedPage : public OutsideChange, public testing::WithParamInterface<bool>
{
};

} // namespace

TEST_P(ModifiedPage, IsAskedAboutAndKeepsItsTextByDefault)
{
    const bool reload = GetParam();
    writeBytes(file, "old");
    ASSERT_TRUE(form->openDocument(file, false));
    key(Qt::Key_X);
    writeBytes(file, "theirs");
    QString defaultButton;
    {
        ModalAnswer question([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr);
            ASSERT_NE(box->defaultButton(), nullptr);
            defaultButton = box->defaultButton()->text();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == (reload ? QStringLiteral("&Wczytaj ponownie") : defaultButton))
                    button->click();
            }
        });
        std::unique_ptr<ModalAnswer> sure;
        if (reload)
            sure = std::make_unique<ModalAnswer>([](QWidget *modal) { Modal::clickButton(modal, QMessageBox::Yes); });
        activate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return question.answered() && (!sure || sure->answered()); }));
    }
    EXPECT_EQ(defaultButton, QStringLiteral("&Zostaw tekst edytora"));
    EXPECT_EQ(text(), reload ? QStringLiteral("theirs") : QStringLiteral("xold"));
    EXPECT_EQ(form->document().Modified, !reload);
    if (reload) {
        // Read as one step too: the unsaved text comes back with Ctrl+Z.
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(text(), QStringLiteral("xold"));
    }
    form->document().Modified = false;
}

INSTANTIATE_TEST_SUITE_P(Answers, ModifiedPage, testing::Bool(), NamedBy(CaseName::Is<true>{"Reload", "Keep"}));
