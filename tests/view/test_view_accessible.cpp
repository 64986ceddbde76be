// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewFixture.h"

#include "support/CaseName.h"

#include "view/ViewAccessible.h"

#include <QAccessible>

#include <memory>
#include <vector>

namespace {

// An event as a screen reader would get it.
struct SentEvent {
    QAccessible::Event type;
    int position;
    QString text;
};
std::vector<SentEvent> sentEvents;

void keepEvent(QAccessibleEvent *event)
{
    SentEvent sent{event->type(), -1, {}};
    switch (event->type()) {
    case QAccessible::TextCaretMoved:
        sent.position = static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition();
        break;
    case QAccessible::TextInserted:
        sent.position = static_cast<QAccessibleTextInsertEvent *>(event)->changePosition();
        sent.text = static_cast<QAccessibleTextInsertEvent *>(event)->textInserted();
        break;
    case QAccessible::TextRemoved:
        sent.position = static_cast<QAccessibleTextRemoveEvent *>(event)->changePosition();
        sent.text = static_cast<QAccessibleTextRemoveEvent *>(event)->textRemoved();
        break;
    case QAccessible::TextUpdated:
        sent.position = static_cast<QAccessibleTextUpdateEvent *>(event)->changePosition();
        sent.text = static_cast<QAccessibleTextUpdateEvent *>(event)->textInserted();
        break;
    default:
        return;
    }
    sentEvents.push_back(sent);
}

const QStringList Lines = {QStringLiteral("Zażółć gęślą jaźń"), QStringLiteral("<p>drugi wiersz</p>"), QString(),
                           QStringLiteral("koniec")};

// The view's interface as a screen reader finds it, over four lines.
class Reader : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        show(Lines);
        accessible = QAccessible::queryAccessibleInterface(&view);
        ASSERT_NE(accessible, nullptr);
        reader = accessible->textInterface();
        ASSERT_NE(reader, nullptr);
    }

    void TearDown() override { sentEvents.clear(); }

    // The offset of a line's start: each earlier line and its break.
    static int lineStart(int line)
    {
        int offset = 0;
        for (int i = 0; i < line; ++i)
            offset += int(Lines.at(i).size()) + 1;
        return offset;
    }

    QAccessibleInterface *accessible = nullptr;
    QAccessibleTextInterface *reader = nullptr;
};

TEST_F(Reader, ReadsTheTextAcrossLines)
{
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().multiLine);
    EXPECT_TRUE(accessible->state().editable);
    EXPECT_FALSE(accessible->state().readOnly);
    EXPECT_EQ(reader->characterCount(), Lines.join(QLatin1Char('\n')).size());
    EXPECT_EQ(reader->text(0, 6), QStringLiteral("Zażółć"));
    EXPECT_EQ(reader->text(lineStart(1) - 5, lineStart(1) + 3), QStringLiteral("jaźń\n<p>"));
    EXPECT_EQ(reader->text(lineStart(2) - 1, lineStart(3) + 2), QStringLiteral("\n\nko"));
    EXPECT_EQ(reader->text(0, reader->characterCount()), Lines.join(QLatin1Char('\n')));

    view.setReadOnly(true);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_FALSE(accessible->state().editable);
}

TEST_F(Reader, CaretAndSelection)
{
    view.setCaret({1, 3});
    EXPECT_EQ(reader->cursorPosition(), lineStart(1) + 3);
    reader->setCursorPosition(lineStart(3) + 2);
    EXPECT_EQ(view.caret(), (ViewPosition{3, 2}));

    EXPECT_EQ(reader->selectionCount(), 0);
    reader->addSelection(2, lineStart(1) + 2);
    EXPECT_EQ(view.selectionFrom(), (ViewPosition{0, 2}));
    EXPECT_EQ(view.selectionTo(), (ViewPosition{1, 2}));
    EXPECT_EQ(reader->selectionCount(), 1);
    int start = -1;
    int end = -1;
    reader->selection(0, &start, &end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, lineStart(1) + 2);
    reader->removeSelection(0);
    EXPECT_EQ(reader->selectionCount(), 0);
}

// A character's rectangle is where the view draws it, on screen, and the
// point in it names the character back.
TEST_F(Reader, CharacterRectsAndPoints)
{
    for (const int offset : {0, 4, lineStart(1) + 5, lineStart(3)}) {
        const ViewPosition at = text.positionAt(offset);
        const QRect rect = reader->characterRect(offset);
        const QPointF expected = view.viewport()->mapToGlobal(view.columnRect(at).topLeft());
        EXPECT_NEAR(rect.x(), expected.x(), 1) << offset;
        EXPECT_NEAR(rect.y(), expected.y(), 1) << offset;
        EXPECT_NEAR(rect.width(), view.columnX(at.line, at.column + 1) - view.columnX(at.line, at.column), 1);
        EXPECT_EQ(rect.height(), view.lineHeight());
        EXPECT_EQ(reader->offsetAtPoint(rect.center()), offset) << offset;
    }
    EXPECT_EQ(reader->offsetAtPoint(view.viewport()->mapToGlobal(QPoint(-20, 5))), -1);
}

struct BoundaryCase {
    const char *name;
    QAccessible::TextBoundaryType type;
    int line;
    int column;
    const char16_t *at;
    const char16_t *before;
    const char16_t *after;
};

class Boundaries : public Reader, public testing::WithParamInterface<BoundaryCase>
{
};

TEST_P(Boundaries, TextAtBeforeAndAfter)
{
    const BoundaryCase &c = GetParam();
    const int offset = lineStart(c.line) + c.column;
    int start = -1;
    int end = -1;
    const QString at = reader->textAtOffset(offset, c.type, &start, &end);
    EXPECT_EQ(at, QString::fromUtf16(c.at));
    EXPECT_EQ(reader->text(start, end), at);
    EXPECT_LE(start, offset);
    EXPECT_GE(end, offset);
    const QString before = reader->textBeforeOffset(offset, c.type, &start, &end);
    EXPECT_EQ(before, QString::fromUtf16(c.before));
    EXPECT_EQ(reader->text(start, end), before);
    const QString after = reader->textAfterOffset(offset, c.type, &start, &end);
    EXPECT_EQ(after, QString::fromUtf16(c.after));
    EXPECT_EQ(reader->text(start, end), after);
}

INSTANTIATE_TEST_SUITE_P(
    Accessible, Boundaries,
    testing::Values(
        BoundaryCase{"line in the middle", QAccessible::LineBoundary, 1, 4, u"<p>drugi wiersz</p>\n",
                     u"Zażółć gęślą jaźń\n", u"\n"},
        BoundaryCase{"first line", QAccessible::LineBoundary, 0, 0, u"Zażółć gęślą jaźń\n", u"", u"<p>drugi wiersz</p>\n"},
        BoundaryCase{"last line", QAccessible::LineBoundary, 3, 2, u"koniec", u"\n", u""},
        BoundaryCase{"Polish word", QAccessible::WordBoundary, 0, 8, u"gęślą", u" ", u" "},
        BoundaryCase{"word at line start", QAccessible::WordBoundary, 1, 3, u"drugi", u">", u" "},
        BoundaryCase{"character", QAccessible::CharBoundary, 0, 3, u"ó", u"ż", u"ł"},
        BoundaryCase{"character at the break", QAccessible::CharBoundary, 3, 0, u"k", u"\n", u"o"}),
    NamedBy(CaseName::Field<&BoundaryCase::name, CaseName::Words>()));

SentEvent sentOf(const std::unique_ptr<QAccessibleEvent> &event)
{
    EXPECT_NE(event, nullptr);
    if (!event)
        return {};
    sentEvents.clear();
    keepEvent(event.get());
    return sentEvents.empty() ? SentEvent{} : sentEvents.front();
}

// A screen reader hears of a caret move and of an edit by its stretch only.
TEST_F(Reader, EventsTellTheChangedStretch)
{
    view.setCaret({1, 3});
    SentEvent sent = sentOf(ViewAccessible::caretEvent(&view));
    EXPECT_EQ(sent.type, QAccessible::TextCaretMoved);
    EXPECT_EQ(sent.position, lineStart(1) + 3);

    text.insertInLine(1, 3, QStringLiteral("ab"));
    sent = sentOf(ViewAccessible::editEvent(&view, 1, 3, 0, 2));
    EXPECT_EQ(sent.type, QAccessible::TextInserted);
    EXPECT_EQ(sent.position, lineStart(1) + 3);
    EXPECT_EQ(sent.text, QStringLiteral("ab"));

    text.replaceInLine(1, 3, 2, QStringLiteral("x"));
    sent = sentOf(ViewAccessible::editEvent(&view, 1, 3, 2, 1));
    EXPECT_EQ(sent.type, QAccessible::TextUpdated);
    EXPECT_EQ(sent.text, QStringLiteral("x"));

    text.replaceInLine(1, 3, 1, QString());
    sent = sentOf(ViewAccessible::editEvent(&view, 1, 3, 1, 0));
    EXPECT_EQ(sent.type, QAccessible::TextRemoved);
    EXPECT_EQ(sent.text.size(), 1) << "as long as what went";

    text.replaceLines(2, 1, {QStringLiteral("nowy"), QStringLiteral("wiersz")});
    sent = sentOf(ViewAccessible::linesEvent(&view, 2, 2));
    EXPECT_EQ(sent.type, QAccessible::TextUpdated);
    EXPECT_EQ(sent.position, lineStart(2));
    EXPECT_EQ(sent.text, QStringLiteral("nowy\nwiersz"));
}

// On a 1,000,000-character line a reader's question costs its answer.
TEST_F(Reader, LongLineAnswersNearTheOffset)
{
    QString line;
    for (int i = 0; i < 100000; ++i)
        line += QStringLiteral("słowo abc ");
    show({QStringLiteral("<p>"), line});
    const int middle = 4 + 500000;
    int start = -1;
    int end = -1;
    EXPECT_EQ(reader->textAtOffset(middle, QAccessible::WordBoundary, &start, &end), QStringLiteral("słowo"));
    EXPECT_EQ(start, middle);
    EXPECT_EQ(reader->text(middle, middle + 9), QStringLiteral("słowo abc"));
    EXPECT_EQ(reader->characterCount(), 4 + line.size());
}

} // namespace
