// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include "editor/EditBlock.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// One thing the user does: a key, a paste or a drop of text, or overwrite
// mode switched on.
struct Action {
    enum class Kind { Key, Paste, Drop, Overwrite } kind = Kind::Key;
    Qt::Key key = Qt::Key_unknown;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Action typed(const char *letter)
{
    // A letter beyond ASCII comes as the keyboard delivers it: text alone.
    const QString text = QString::fromUtf8(letter);
    const QChar first = text.toUpper()[0];
    Qt::Key key = first.unicode() < 0x80 ? Qt::Key(first.unicode()) : Qt::Key_unknown;
    if (text == u" ")
        key = Qt::Key_Space;
    return {Action::Kind::Key, key, text, Qt::NoModifier};
}
Action key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {Action::Kind::Key, key, {}, modifiers};
}
Action pasted(const char *text)
{
    return {Action::Kind::Paste, Qt::Key_unknown, QString::fromUtf8(text), Qt::NoModifier};
}
Action dropped(const char *text)
{
    return {Action::Kind::Drop, Qt::Key_unknown, QString::fromUtf8(text), Qt::NoModifier};
}
Action overwrite()
{
    return {Action::Kind::Overwrite, Qt::Key_unknown, {}, Qt::NoModifier};
}

// A run of actions on a text with the caret at "|", and what each Ctrl+Z
// then gives back, the caret drawn as "|" (a selection's other end "^"):
// the last one is the text the run began with.
struct UndoCase {
    const char *name;
    const char *start;
    std::vector<Action> actions;
    std::vector<const char *> undone;
};

void PrintTo(const UndoCase &c, std::ostream *os)
{
    *os << c.name;
}

// The editor's undo steps as they are today, which any other text store
// behind the editor has to keep: what one Ctrl+Z takes back, and where it
// leaves the caret.
class UndoStepsTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        edit.resize(400, 200);
        EditorFixture::SetUp();
    }
    // Loads a text with its caret drawn as "|".
    void loadDrawn(const QString &drawn)
    {
        const qsizetype at = drawn.indexOf(u'|');
        load(QString(drawn).remove(at, 1), int(at));
    }
    // The text with the caret drawn in it.
    QString drawn() const
    {
        QString whole = text();
        const int start = selStart();
        const int end = start + selLength();
        const bool caretAtEnd = edit.caret().position >= edit.caret().anchor;
        if (end != start)
            whole.insert(caretAtEnd ? start : end, u'^');
        return whole.insert(caretAtEnd ? end + (end != start ? 1 : 0) : start, u'|');
    }
    void run(const Action &action)
    {
        switch (action.kind) {
        case Action::Kind::Key:
            QTest::sendKeyEvent(QTest::Click, &edit, action.key, action.text, action.modifiers);
            break;
        case Action::Kind::Paste: {
            QMimeData data;
            data.setText(action.text);
            edit.road().PasteFrom(data);
            break;
        }
        case Action::Kind::Drop:
            drop(action.text);
            break;
        case Action::Kind::Overwrite:
            edit.setOverwriteMode(true);
            break;
        }
    }
    // Text dragged in from another program, let go over the caret.
    void drop(const QString &text)
    {
        QMimeData data;
        data.setText(text);
        const QPoint at = edit.cursorRect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit.viewport(), &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit.viewport(), &dropped);
    }
    void undo() { QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier); }
    void redo() { QTest::keyClick(&edit, Qt::Key_Y, Qt::ControlModifier); }
    // Every Ctrl+Z until there is nothing left to undo, as drawn after each.
    QStringList undoAll()
    {
        QStringList seen;
        for (int guard = 0; edit.page().isUndoAvailable() && guard < 20; ++guard) {
            undo();
            seen << drawn();
        }
        return seen;
    }
};

class UndoStepsOfKeys : public UndoStepsTest, public testing::WithParamInterface<UndoCase>
{
};

QStringList drawnTexts(const std::vector<const char *> &texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

} // namespace

TEST_P(UndoStepsOfKeys, EachCtrlZGivesBackOneStepWithTheCaretWhereItWas)
{
    const UndoCase &c = GetParam();
    loadDrawn(QString::fromUtf8(c.start));
    for (const Action &action : c.actions)
        run(action);
    const QString after = drawn();
    EXPECT_EQ(undoAll(), drawnTexts(c.undone));
    while (edit.page().isRedoAvailable())
        redo();
    EXPECT_EQ(drawn(), after);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, UndoStepsOfKeys,
    testing::Values(
        UndoCase{"letters", "x|", {typed("a"), typed("b"), typed("a")}, {"x|"}},
        UndoCase{"letters and a space", "x|", {typed("a"), typed("b"), typed(" "), typed("a")}, {"x|"}},
        UndoCase{"Left between letters", "x|", {typed("a"), key(Qt::Key_Left), typed("b")}, {"x|a", "x|"}},
        UndoCase{"Right between letters", "x|y", {typed("a"), key(Qt::Key_Right), typed("b")}, {"xay|", "x|y"}},
        UndoCase{"Enter between letters", "x|", {typed("a"), key(Qt::Key_Return), typed("b")},
                 {"xa\r\n|", "xa|", "x|"}},
        UndoCase{"Backspaces after a letter", "xy|",
                 {typed("a"), key(Qt::Key_Backspace), key(Qt::Key_Backspace), typed("b")},
                 {"x|", "xya|", "xy|"}},
        UndoCase{"Polish letters", "<P>x|", {typed("ą"), typed("ś")}, {"<P>xą|", "<P>x|"}},
        UndoCase{"Enter after an indented line", "  <P>x|", {key(Qt::Key_Return), typed("b")},
                 {"  <P>x\r\n  |", "  <P>x|"}},
        UndoCase{"letters over a selection", "x|yz",
                 {key(Qt::Key_Right, Qt::ShiftModifier), typed("a"), typed("b")}, {"xy|z"}},
        UndoCase{"Delete then a letter", "x|yz", {key(Qt::Key_Delete), typed("a")}, {"x|z", "xy|z"}},
        UndoCase{"Delete between letters", "x|yz", {typed("a"), key(Qt::Key_Delete), typed("b")},
                 {"xa|z", "xay|z", "x|yz"}},
        UndoCase{"two Deletes", "x|yzw", {key(Qt::Key_Delete), key(Qt::Key_Delete)}, {"xyz|w"}},
        UndoCase{"two Backspaces", "xyz|", {key(Qt::Key_Backspace), key(Qt::Key_Backspace)}, {"xyz|"}},
        UndoCase{"two Deletes then a letter", "x|yzw", {key(Qt::Key_Delete), key(Qt::Key_Delete), typed("a")},
                 {"x|w", "xyz|w"}},
        UndoCase{"Insert key types in front", "x|yzw", {key(Qt::Key_Insert), typed("a"), typed("b")}, {"x|yzw"}},
        // No key switches the mode on today; each overwritten letter is two steps.
        UndoCase{"overwriting letters", "x|yzw", {overwrite(), typed("a"), typed("b")},
                 {"xa|w", "xaz|w", "x|zw", "xy|zw"}},
        UndoCase{"paste after letters", "x|", {typed("a"), pasted("pq"), typed("b")}, {"xapq|", "xa|", "x|"}},
        UndoCase{"two pastes", "x|", {pasted("pq"), pasted("rs")}, {"xpq|", "x|"}},
        UndoCase{"paste over a selection", "x|yz", {key(Qt::Key_Right, Qt::ShiftModifier), pasted("pq")},
                 {"x^y|z"}},
        // The letter typed after a drop joins the drop's step.
        UndoCase{"drop after letters", "x|", {typed("a"), dropped("pq"), typed("b")}, {"xa|", "x|"}},
        UndoCase{"Ctrl+Backspace after letters", "x |",
                 {typed("a"), typed("b"), key(Qt::Key_Backspace, Qt::ControlModifier)}, {"x ab|", "x |"}}),
    NamedBy(CaseName::Field<&UndoCase::name, CaseName::Words>()));

TEST_F(UndoStepsTest, CommandOnTwoLinesUndoesInOneStepWithTheCaretBeforeIt)
{
    loadDrawn(QStringLiteral("<P>ab|c\r\n<P>d"));
    {
        EditBlock block(edit.road());
        edit.road().InsertAtCaret(QStringLiteral("1"));
        edit.road().SendEditorKey(InsertionRoad::Down);
        edit.road().SendEditorKey(InsertionRoad::End);
        edit.road().InsertAtCaret(QStringLiteral("2"));
    }
    ASSERT_EQ(drawn(), QStringLiteral("<P>ab1c\r\n<P>d2|"));
    EXPECT_EQ(undoAll(), QStringList{QStringLiteral("<P>ab|c\r\n<P>d")});
    redo();
    EXPECT_EQ(drawn(), QStringLiteral("<P>ab1c\r\n<P>d2|"));
}
