// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListOwner.h"
#include "ViewFixture.h"
#include "ViewPrinters.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

#include <vector>

namespace {

struct Key {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString typed = {}; // typed character by character in place of the key
};

const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

Key typed(const QString &text)
{
    return Key{Qt::Key_unknown, Qt::NoModifier, text};
}

std::vector<Key> times(int count, Key key)
{
    return std::vector<Key>(size_t(count), key);
}

std::vector<Key> operator+(std::vector<Key> keys, const std::vector<Key> &more)
{
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// Each character as a key with that text, as a keyboard layout sends it.
void type(QWidget *widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

void press(QWidget *widget, const Key &key)
{
    if (!key.typed.isEmpty())
        type(widget, key.typed);
    else
        QTest::keyClick(widget, key.key, key.modifiers);
}

// A view with an owner that applies what it asks, as the editor will.
class KeysFixture : public ViewFixture
{
protected:
    // The anchor of the selection, or the caret without one.
    ViewPosition anchor() const
    {
        if (!(view.selectionFrom() < view.selectionTo()))
            return view.caret();
        return view.caret() == view.selectionFrom() ? view.selectionTo() : view.selectionFrom();
    }

    void place(ViewPosition anchor, ViewPosition caret)
    {
        view.setCaret(caret);
        view.setSelection(anchor, caret);
    }

    QStringList lines() const
    {
        QStringList all;
        for (int line = 0; line < text.lineCount(); ++line)
            all << text.lineText(line);
        return all;
    }

    ListOwner owner{view, text};
};

struct KeyCase {
    const char *name;
    QStringList lines;
    ViewPosition anchor;
    ViewPosition caret;
    std::vector<Key> keys;
    bool overwrite = false;
};

void PrintTo(const KeyCase &c, std::ostream *out)
{
    *out << c.name;
}

// After each key: the caret, the anchor and the lines.
struct State {
    ViewPosition caret;
    ViewPosition anchor;
    QStringList lines;

    friend bool operator==(const State &, const State &) = default;
};

void PrintTo(const State &s, std::ostream *out)
{
    *out << "caret ";
    PrintTo(s.caret, out);
    *out << ", anchor ";
    PrintTo(s.anchor, out);
    *out << ", lines \"" << s.lines.join(QStringLiteral("\\n")).toStdString() << '"';
}

// The same keys in a QPlainTextEdit, the editor's widget until now, with the
// same font and size.
class AsThePlainEditor : public KeysFixture, public testing::WithParamInterface<KeyCase>
{
protected:
    void SetUp() override
    {
        KeysFixture::SetUp();
        plain.setFont(view.font());
        plain.setLineWrapMode(QPlainTextEdit::NoWrap);
        plain.resize(view.size());
        plain.show();
    }

    int plainPosition(ViewPosition position)
    {
        return plain.document()->findBlockByNumber(position.line).position() + int(position.column);
    }

    ViewPosition plainLineColumn(int position)
    {
        const QTextBlock block = plain.document()->findBlock(position);
        return {block.blockNumber(), position - block.position()};
    }

    State plainState()
    {
        const QTextCursor cursor = plain.textCursor();
        return {plainLineColumn(cursor.position()), plainLineColumn(cursor.anchor()),
                plain.toPlainText().split(u'\n')};
    }

    QPlainTextEdit plain;
};

TEST_P(AsThePlainEditor, EachKeyLeavesTheCaretSelectionAndTextAsThere)
{
    const KeyCase &c = GetParam();
    show(c.lines);
    place(c.anchor, c.caret);
    view.setOverwriteMode(c.overwrite);
    plain.setPlainText(c.lines.join(u'\n'));
    plain.setOverwriteMode(c.overwrite);
    QTextCursor cursor(plain.document());
    cursor.setPosition(plainPosition(c.anchor));
    cursor.setPosition(plainPosition(c.caret), QTextCursor::KeepAnchor);
    plain.setTextCursor(cursor);

    for (size_t i = 0; i < c.keys.size(); ++i) {
        press(&view, c.keys[i]);
        press(&plain, c.keys[i]);
        ASSERT_EQ((State{view.caret(), anchor(), lines()}), plainState()) << "after key " << i + 1;
    }
}

const QStringList MarkupLines = {QStringLiteral("<td class=\"a\">zażółć</td> x"),
                                 QStringLiteral("gęślą jaźń_2 3.14 it's a,b;;c")};
const QStringList ShortLines = {QStringLiteral("abcdefgh"), QStringLiteral("xy"), QStringLiteral("abcdefghij")};

INSTANTIATE_TEST_SUITE_P(
    Keys, AsThePlainEditor,
    testing::Values(
        KeyCase{"Ctrl Right over markup and Polish words", MarkupLines, {0, 0}, {0, 0},
                times(26, {Qt::Key_Right, Ctrl})},
        KeyCase{"Ctrl Left back over them", MarkupLines, {1, 29}, {1, 29}, times(26, {Qt::Key_Left, Ctrl})},
        KeyCase{"Ctrl Shift Right and Left select words", MarkupLines, {0, 14}, {0, 14},
                times(4, {Qt::Key_Right, Ctrl | Shift}) + times(6, {Qt::Key_Left, Ctrl | Shift})},
        KeyCase{"word moves across blank and indented lines",
                {QStringLiteral("abc  "), QStringLiteral("  def"), QString(), QString(), QStringLiteral("x")},
                {0, 3}, {0, 3}, times(8, {Qt::Key_Right, Ctrl}) + times(8, {Qt::Key_Left, Ctrl})},
        KeyCase{"characters with marks and surrogate pairs",
                {QStringLiteral("ae\u0301x\U0001F600y"), QStringLiteral("z")}, {0, 0}, {0, 0},
                times(8, {Qt::Key_Right}) + times(8, {Qt::Key_Left}) + times(3, {Qt::Key_Right, Shift})},
        KeyCase{"Left and Right end a selection at its edges", {QStringLiteral("hello world")}, {0, 2}, {0, 7},
                {{Qt::Key_Left}, {Qt::Key_Right, Shift}, {Qt::Key_Right, Shift}, {Qt::Key_Left, Shift},
                 {Qt::Key_Left, Shift}, {Qt::Key_Left, Shift}, {Qt::Key_Left, Shift}, {Qt::Key_Right}}},
        KeyCase{"Up and Down keep the column across a short line", ShortLines, {0, 6}, {0, 6},
                {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Up}, {Qt::Key_Up}, {Qt::Key_Up},
                 {Qt::Key_End}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Left}, {Qt::Key_Up}, {Qt::Key_Up}}},
        KeyCase{"Shift Up and Down select and reach the text ends", ShortLines, {0, 4}, {0, 4},
                times(4, {Qt::Key_Down, Shift}) + times(2, {Qt::Key_Up, Shift}) + times(3, {Qt::Key_Up, Shift})
                    + times(1, {Qt::Key_Down})},
        KeyCase{"Up and Down with a selection move from the caret", ShortLines, {0, 1}, {0, 3},
                {{Qt::Key_Up}, {Qt::Key_Down}, {Qt::Key_Right, Shift}, {Qt::Key_Down}}},
        KeyCase{"Home End and the document ends", ShortLines, {1, 1}, {1, 1},
                {{Qt::Key_End}, {Qt::Key_Home}, {Qt::Key_End, Shift}, {Qt::Key_Home, Shift}, {Qt::Key_End, Ctrl},
                 {Qt::Key_Home, Ctrl | Shift}, {Qt::Key_Home, Ctrl}, {Qt::Key_End, Ctrl | Shift}, {Qt::Key_Home}}},
        KeyCase{"Home goes to the line's start past the indent", {QStringLiteral("    <p>"), QStringLiteral("\tx")},
                {0, 6}, {0, 6}, {{Qt::Key_Home}, {Qt::Key_End}, {Qt::Key_Home, Shift}, {Qt::Key_Down}, {Qt::Key_End},
                 {Qt::Key_Home}}},
        KeyCase{"Backspace and Delete by character and by word",
                {QStringLiteral("foo bar  baz"), QStringLiteral("qux")}, {0, 9}, {0, 9},
                {{Qt::Key_Backspace}, {Qt::Key_Delete}, {Qt::Key_Backspace, Ctrl}, {Qt::Key_Delete, Ctrl},
                 {Qt::Key_End}, {Qt::Key_Delete}, {Qt::Key_Home}, {Qt::Key_Backspace}, {Qt::Key_End, Ctrl},
                 {Qt::Key_Delete}, {Qt::Key_Backspace, Shift}}},
        KeyCase{"Ctrl Backspace and Ctrl Delete join lines", {QStringLiteral("foo"), QStringLiteral("bar")}, {1, 0},
                {1, 0}, {{Qt::Key_Backspace, Ctrl}, {Qt::Key_Delete, Ctrl}, {Qt::Key_End}, {Qt::Key_Delete, Ctrl}}},
        KeyCase{"Backspace takes a mark off its letter, Delete the whole",
                {QStringLiteral("ae\u0301\U0001F600e\u0301x")}, {0, 3}, {0, 3},
                {{Qt::Key_Backspace}, {Qt::Key_Delete}, {Qt::Key_Delete}, {Qt::Key_End}, {Qt::Key_Backspace}}},
        KeyCase{"Backspace Delete and Ctrl Backspace take a selection",
                {QStringLiteral("foo bar"), QStringLiteral("baz qux")}, {0, 2}, {1, 5},
                {{Qt::Key_Delete}, {Qt::Key_Right, Shift}, {Qt::Key_Right, Shift}, {Qt::Key_Backspace},
                 {Qt::Key_Left, Shift}, {Qt::Key_Backspace, Ctrl}, {Qt::Key_Right, Shift}, {Qt::Key_Delete, Ctrl}}},
        KeyCase{"typing Enter and Tab replace the selection", ShortLines, {0, 2}, {2, 3},
                {typed(QStringLiteral("żx")), {Qt::Key_Return}, {Qt::Key_Tab}, {Qt::Key_Left, Shift},
                 {Qt::Key_Left, Shift}, {Qt::Key_Return}, {Qt::Key_Enter, Qt::KeypadModifier},
                 typed(QStringLiteral("ą"))}},
        KeyCase{"Ctrl A then typing", ShortLines, {1, 1}, {1, 1}, {{Qt::Key_A, Ctrl}, typed(QStringLiteral("n"))}},
        KeyCase{"overwrite mode replaces characters, never the line break",
                {QStringLiteral("a\U0001F600e\u0301b"), QStringLiteral("def")}, {0, 1}, {0, 1},
                {typed(QStringLiteral("XYZW")), {Qt::Key_Down}, {Qt::Key_Home}, {Qt::Key_Tab}, {Qt::Key_Return},
                 {Qt::Key_Right, Shift}, typed(QStringLiteral("QR")), {Qt::Key_Backspace}, {Qt::Key_Delete}},
                true}),
    NamedBy(CaseName::Field<&KeyCase::name, CaseName::Words>()));

using Keys = KeysFixture;

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("line %1 abcdefghij").arg(i);
    return lines;
}

// A page is the lines the view shows whole: the caret keeps its column and
// its row on screen; the last page holds the caret on the last line.
TEST_F(Keys, PageDownAndUpMoveByTheLinesOnScreen)
{
    show(numberedLines(100));
    const int rows = view.fullyVisibleLines();
    ASSERT_GT(rows, 5);
    ASSERT_LT(3 * rows, 100);
    place({0, 3}, {0, 3});

    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(view.caret(), (ViewPosition{rows, 3}));
    EXPECT_EQ(view.firstVisibleLine(), rows);
    QTest::keyClick(&view, Qt::Key_PageDown, Shift);
    EXPECT_EQ(view.caret(), (ViewPosition{2 * rows, 3}));
    EXPECT_EQ(anchor(), (ViewPosition{rows, 3}));
    EXPECT_EQ(view.firstVisibleLine(), 2 * rows);
    for (int i = 0; i < 100 / rows + 1; ++i)
        QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(view.caret(), (ViewPosition{99, 3}));
    EXPECT_EQ(view.firstVisibleLine(), view.verticalScrollBar()->maximum());

    QTest::keyClick(&view, Qt::Key_PageUp);
    EXPECT_EQ(view.caret(), (ViewPosition{99 - rows, 3}));
    EXPECT_LE(view.firstVisibleLine(), 99 - rows);
    EXPECT_GE(view.firstVisibleLine(), 99 - rows - rows + 1);
    for (int i = 0; i < 100 / rows + 1; ++i)
        QTest::keyClick(&view, Qt::Key_PageUp);
    EXPECT_EQ(view.caret(), (ViewPosition{0, 3}));
    EXPECT_EQ(view.firstVisibleLine(), 0);
}

TEST_F(Keys, PageDownKeepsTheXAcrossAShortLine)
{
    QStringList lines = numberedLines(100);
    const int rows = view.fullyVisibleLines();
    lines[rows] = QStringLiteral("ab");
    show(lines);
    place({0, 10}, {0, 10});
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(view.caret(), (ViewPosition{rows, 2}));
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(view.caret(), (ViewPosition{2 * rows, 10}));
}

// Moves keep the caret on screen both ways, on long lines too.
TEST_F(Keys, MovesScrollTheCaretIntoView)
{
    QStringList lines = numberedLines(300);
    lines[299] = QString(5000, u'x');
    show(lines);
    QTest::keyClick(&view, Qt::Key_End, Ctrl);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    EXPECT_GT(view.horizontalScrollBar()->value(), 0);
    const QRectF inside = QRectF(view.viewport()->rect());
    EXPECT_TRUE(inside.contains(view.caretRect())) << "caret at the end of the long last line";

    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
    QTest::keyClick(&view, Qt::Key_Up);
    QTest::keyClick(&view, Qt::Key_Home, Ctrl);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    for (int i = 0; i < view.fullyVisibleLines() + 5; ++i)
        QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_TRUE(inside.contains(view.caretRect()));
    EXPECT_EQ(view.firstVisibleLine(), view.caret().line - view.fullyVisibleLines() + 1) << "scrolled by lines";
}

// On a 1,000,000-character line a move shapes nothing of the line it
// passes over: only what painting the new screen needs.
TEST_F(Keys, MovesOnAMillionCharacterLineShapeOnlyTheScreen)
{
    QString line;
    const QString part = QStringLiteral("<td class=\"a\">komórka</td> ");
    while (line.size() < 1000000)
        line += part;
    show({QStringLiteral("<p>"), line, QStringLiteral("</p>")});
    place({1, 0}, {1, 0});
    shot();
    qint64 shaped = view.shapedPieces();
    const auto step = [&](const std::vector<Key> &keys, qint64 most, const char *what) {
        for (const Key &key : keys)
            press(&view, key);
        shot();
        EXPECT_LE(view.shapedPieces() - shaped, most) << what;
        shaped = view.shapedPieces();
    };
    step({{Qt::Key_End}}, 4, "End");
    EXPECT_EQ(view.caret(), (ViewPosition{1, line.size()}));
    step(times(5, {Qt::Key_Left, Ctrl}), 2, "word moves back");
    step({{Qt::Key_Up}, {Qt::Key_Down}}, 6, "to a short line and back");
    step({{Qt::Key_Home, Shift}}, 4, "selected to the start");
    EXPECT_EQ(view.selectedText().size(), view.selectionTo().column);
}

TEST_F(Keys, SelectAllThenTypingReplacesEverything)
{
    show({QStringLiteral("<p>"), QStringLiteral("zażółć"), QStringLiteral("</p>")});
    place({1, 2}, {1, 2});
    QTest::keyClick(&view, Qt::Key_A, Ctrl);
    EXPECT_EQ(view.selectionFrom(), (ViewPosition{0, 0}));
    EXPECT_EQ(view.selectionTo(), (ViewPosition{2, 4}));
    EXPECT_EQ(view.caret(), (ViewPosition{2, 4}));
    EXPECT_EQ(view.selectedText(), QStringLiteral("<p>\nzażółć\n</p>"));
    type(&view, QStringLiteral("ę"));
    EXPECT_EQ(lines(), QStringList{QStringLiteral("ę")});
    ASSERT_EQ(owner.edits.size(), 1) << "one request, so one undo step";
    EXPECT_EQ(owner.edits[0].kind, ViewEdit::Kind::Typing);
}

// Insert switches overwrite mode, shown by a caret as wide as the character.
TEST_F(Keys, InsertTogglesOverwriteModeAndTheBlockCaret)
{
    show({QStringLiteral("abc")});
    place({0, 1}, {0, 1});
    EXPECT_DOUBLE_EQ(view.caretRect().width(), 1);
    QTest::keyClick(&view, Qt::Key_Insert);
    ASSERT_TRUE(view.overwriteMode());
    EXPECT_NEAR(view.caretRect().width(), view.columnX(0, 2) - view.columnX(0, 1), 0.01);
    const QImage image = shot();
    const QRect block = view.caretRect().toAlignedRect().adjusted(1, 1, -1, -1);
    int dark = 0;
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, block.width() * block.height() / 2) << "the block inverts the white background";
    type(&view, QStringLiteral("X"));
    EXPECT_EQ(lines(), QStringList{QStringLiteral("aXc")});
    QTest::keyClick(&view, Qt::Key_Insert);
    EXPECT_FALSE(view.overwriteMode());
    type(&view, QStringLiteral("Y"));
    EXPECT_EQ(lines(), QStringList{QStringLiteral("aXYc")});
}

// Nothing is asked before the text's start or after its end.
TEST_F(Keys, NoDeletionPastTheTextEnds)
{
    show({QStringLiteral("ab"), QStringLiteral("cd")});
    place({0, 0}, {0, 0});
    QTest::keyClick(&view, Qt::Key_Backspace);
    QTest::keyClick(&view, Qt::Key_Backspace, Ctrl);
    QTest::keyClick(&view, Qt::Key_End, Ctrl);
    QTest::keyClick(&view, Qt::Key_Delete);
    QTest::keyClick(&view, Qt::Key_Delete, Ctrl);
    EXPECT_TRUE(owner.edits.isEmpty());
    QTest::keyClick(&view, Qt::Key_Home);
    QTest::keyClick(&view, Qt::Key_Backspace);
    ASSERT_EQ(owner.edits.size(), 1);
    EXPECT_EQ(owner.edits[0].kind, ViewEdit::Kind::DeletePrevious);
    EXPECT_EQ(owner.edits[0].from, (ViewPosition{0, 2}));
    EXPECT_EQ(owner.edits[0].to, (ViewPosition{1, 0}));
}

// The clipboard's and the history's keys are the owner's; the text stays.
TEST_F(Keys, ClipboardAndHistoryKeysGoToTheOwner)
{
    show({QStringLiteral("abc")});
    place({0, 0}, {0, 2});
    const std::vector<Key> keys = {{Qt::Key_C, Ctrl},      {Qt::Key_Insert, Ctrl}, {Qt::Key_X, Ctrl},
                                   {Qt::Key_Delete, Shift}, {Qt::Key_V, Ctrl},      {Qt::Key_Insert, Shift},
                                   {Qt::Key_Z, Ctrl},      {Qt::Key_Z, Ctrl | Shift}};
    for (const Key &key : keys)
        press(&view, key);
    const QList<QKeySequence::StandardKey> expected = {QKeySequence::Copy,  QKeySequence::Copy,  QKeySequence::Cut,
                                                       QKeySequence::Cut,   QKeySequence::Paste, QKeySequence::Paste,
                                                       QKeySequence::Undo,  QKeySequence::Redo};
    EXPECT_EQ(owner.actions, expected);
    EXPECT_TRUE(owner.edits.isEmpty());
    EXPECT_EQ(view.selectedText(), QStringLiteral("ab"));
}

// In a window, the view's keys come before the window's shortcuts (as in a
// QPlainTextEdit), Alt with a letter stays the menus', and Tab types a tab
// instead of leaving the view.
TEST_F(Keys, TheViewsKeysComeBeforeTheWindowsShortcuts)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *inWindow = new TextView(&window);
    auto *other = new QPlainTextEdit(&window);
    layout->addWidget(inWindow);
    layout->addWidget(other);
    ListText lines({QStringLiteral("abc def")});
    inWindow->setText(&lines);
    ListOwner windowOwner(*inWindow, lines);
    int homes = 0;
    int alts = 0;
    auto *home = new QAction(&window);
    home->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_End));
    window.addAction(home);
    QObject::connect(home, &QAction::triggered, &window, [&homes] { ++homes; });
    auto *menu = new QAction(&window);
    menu->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    window.addAction(menu);
    QObject::connect(menu, &QAction::triggered, &window, [&alts] { ++alts; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(inWindow->focusPolicy(), Qt::StrongFocus) << "a click or Tab gives it the keys";
    inWindow->setFocus();
    ASSERT_TRUE(inWindow->hasFocus());

    QTest::keyClick(inWindow, Qt::Key_End, Ctrl);
    EXPECT_EQ(homes, 0);
    EXPECT_EQ(inWindow->caret(), (ViewPosition{0, 7}));
    QTest::keyClick(inWindow, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(alts, 1);
    QTest::keyClick(inWindow, Qt::Key_Tab);
    EXPECT_EQ(lines.lineText(0), QStringLiteral("abc def\t"));
    EXPECT_TRUE(inWindow->hasFocus());
    QTest::keyClick(inWindow, Qt::Key_Backtab, Shift);
    EXPECT_TRUE(other->hasFocus()) << "Shift+Tab leaves the view";
}

} // namespace
