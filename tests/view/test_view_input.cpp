// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewFixture.h"

#include "support/CaseName.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTextCharFormat>

namespace {

// Applies the view's insertion requests to its list, as the editor will
// to its page, and puts the caret after the inserted text.
class InputOwner : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        QObject::connect(&view, &TextView::insertRequested, &view, [this](ViewRange replaced, const QString &typed) {
            ++requests;
            text.replaceInLine(replaced.from.line, replaced.from.column, replaced.to.column - replaced.from.column,
                               typed);
            view.setCaret({replaced.from.line, replaced.from.column + typed.size()});
        });
    }

    void compose(const QString &preedit, const QString &commit = {}, int start = 0, int length = 0)
    {
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        QList<QInputMethodEvent::Attribute> attributes{
            {QInputMethodEvent::TextFormat, 0, int(preedit.size()), underlined},
            {QInputMethodEvent::Cursor, int(preedit.size()), 1, {}},
        };
        QInputMethodEvent event(preedit, preedit.isEmpty() ? QList<QInputMethodEvent::Attribute>() : attributes);
        if (!commit.isEmpty() || length > 0)
            event.setCommitString(commit, start, length);
        QCoreApplication::sendEvent(&view, &event);
    }

    int darkPixels(const QImage &image, QRect area) const
    {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    }

    int requests = 0;
};

using Composing = InputOwner;

// A composition is drawn at the caret, underlined, and is not in the text;
// the text after the caret makes room for it.
TEST_F(Composing, PreeditIsShownButNotInTheText)
{
    show({QStringLiteral("<p>"), QStringLiteral("ab")});
    view.setCaret({0, 3});
    const QRect after = view.columnRect({0, 3}).toAlignedRect().adjusted(1, 0, 30, 0);
    EXPECT_EQ(darkPixels(shot(), after), 0) << "nothing after the line's end yet";

    compose(QStringLiteral("ąę"));
    EXPECT_EQ(view.preeditText(), QStringLiteral("ąę"));
    EXPECT_EQ(text.lineText(0), QStringLiteral("<p>"));
    EXPECT_EQ(requests, 0);
    const QImage composed = shot();
    EXPECT_GT(darkPixels(composed, after), 10) << "the composition is drawn after the caret";
    const QRect underline(after.left(), after.bottom() - 4, 10, 4);
    EXPECT_GT(darkPixels(composed, underline), 5) << "and underlined";

    view.setCaret({1, 1});
    compose({});
    view.setCaret({1, 1});
    const double bX = view.columnX(1, 1);
    compose(QStringLiteral("xyz"));
    const QImage shifted = shot();
    const QRect bPlace = view.columnRect({1, 1}).toAlignedRect().adjusted(1, 0, int(bX), 0);
    const QRect right = bPlace.translated(bPlace.width() * 3, 0).adjusted(0, 0, 40, 0);
    EXPECT_GT(darkPixels(shifted, right), 0) << "the b moved right of the composition";
    EXPECT_EQ(text.lineText(1), QStringLiteral("ab"));
}

struct CommitCase {
    const char *name;
    QString line;
    qsizetype caret;
    qsizetype selectedFrom; // == selectedTo: no selection
    qsizetype selectedTo;
    QString commit;
    int start;
    int length;
    qsizetype from;
    qsizetype to;
    QString after;
};

class Commits : public InputOwner, public testing::WithParamInterface<CommitCase>
{
};

// A commit is one request, whatever the composition before it; the
// replacement counts from the caret and stays in the caret's line.
TEST_P(Commits, OneInsertionRequest)
{
    const CommitCase &c = GetParam();
    show({c.line, QStringLiteral("drugi")});
    view.setCaret({0, c.caret});
    view.setSelection({0, c.selectedFrom}, {0, c.selectedTo});
    compose(QStringLiteral("´"));
    QSignalSpy asked(&view, &TextView::insertRequested);
    compose({}, c.commit, c.start, c.length);
    ASSERT_EQ(asked.size(), 1);
    const auto replaced = asked.at(0).at(0).value<ViewRange>();
    EXPECT_EQ(replaced.from, (ViewPosition{0, c.from}));
    EXPECT_EQ(replaced.to, (ViewPosition{0, c.to}));
    EXPECT_EQ(asked.at(0).at(1).toString(), c.commit);
    EXPECT_EQ(text.lineText(0), c.after);
    EXPECT_EQ(text.lineText(1), QStringLiteral("drugi"));
    EXPECT_TRUE(view.preeditText().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    InputMethod, Commits,
    testing::Values(CommitCase{"dead key at the caret", "ga", 1, 0, 0, "ą", 0, 0, 1, 1, "gąa"},
                    CommitCase{"at the line end", "gą", 2, 0, 0, "ś", 0, 0, 2, 2, "gąś"},
                    CommitCase{"replaces the character before", "ga", 2, 0, 0, "ą", -1, 1, 1, 2, "gą"},
                    CommitCase{"replacement kept in the line", "ab", 1, 0, 0, "x", -5, 3, 0, 0, "xab"},
                    CommitCase{"replacement past the end clamped", "ab", 1, 0, 0, "x", 0, 9, 1, 2, "ax"},
                    CommitCase{"deletes without text", "abcd", 2, 0, 0, "", -1, 2, 1, 3, "ad"},
                    CommitCase{"replaces the selection", "abcd", 3, 1, 3, "ż", 0, 0, 1, 3, "ażd"}),
    NamedBy(CaseName::Field<&CommitCase::name, CaseName::Words>()));

using Queries = InputOwner;

// The input method is told where the caret is, on screen and in its line.
TEST_F(Queries, AtTheCaret)
{
    show({QStringLiteral("<p>żółw</p>"), QStringLiteral("\tdrugi")});
    for (const ViewPosition caret : {ViewPosition{0, 0}, ViewPosition{0, 5}, ViewPosition{1, 1}}) {
        view.setCaret(caret);
        const QRectF expected = view.columnRect(caret).translated(view.viewport()->pos());
        EXPECT_EQ(view.inputMethodQuery(Qt::ImCursorRectangle).toRectF(), expected);
        EXPECT_EQ(view.inputMethodQuery(Qt::ImSurroundingText).toString(), text.lineText(caret.line));
        EXPECT_EQ(view.inputMethodQuery(Qt::ImCursorPosition).toLongLong(), caret.column);
        EXPECT_EQ(view.inputMethodQuery(Qt::ImAnchorPosition).toLongLong(), caret.column);
    }
    view.setSelection({0, 3}, {0, 7});
    view.setCaret({0, 7});
    EXPECT_EQ(view.inputMethodQuery(Qt::ImAnchorPosition).toLongLong(), 3);
    EXPECT_EQ(view.inputMethodQuery(Qt::ImCurrentSelection).toString(), QStringLiteral("żółw"));
    EXPECT_EQ(view.inputMethodQuery(Qt::ImAnchorRectangle).toRectF(),
              view.columnRect({0, 3}).translated(view.viewport()->pos()));
    EXPECT_EQ(view.inputMethodQuery(Qt::ImFont).value<QFont>(), view.font());
    EXPECT_TRUE(view.inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhMultiLine);
    EXPECT_TRUE(view.inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_TRUE(view.testAttribute(Qt::WA_InputMethodEnabled));

    compose(QStringLiteral("ab"));
    EXPECT_NEAR(view.inputMethodQuery(Qt::ImCursorRectangle).toRectF().x(),
                view.columnRect({0, 7}).x() + view.viewport()->pos().x() + 2 * QFontMetricsF(view.font()).horizontalAdvance('a'), 1.0)
        << "while composing, the input method's own cursor";
}

struct SurroundingCase {
    const char *name;
    qsizetype length;
    qsizetype caret;
};

class Surrounding : public InputOwner, public testing::WithParamInterface<SurroundingCase>
{
};

// Of a long line the input method sees a bounded stretch around the caret.
TEST_P(Surrounding, IsBoundedAroundTheCaret)
{
    const SurroundingCase &c = GetParam();
    QString line;
    line.reserve(c.length);
    for (qsizetype i = 0; i < c.length; ++i)
        line += QChar(char16_t(u'a' + i % 26));
    show({line});
    view.setCaret({0, c.caret});
    const QString around = view.inputMethodQuery(Qt::ImSurroundingText).toString();
    const qsizetype at = view.inputMethodQuery(Qt::ImCursorPosition).toLongLong();
    EXPECT_EQ(around.size(), std::min<qsizetype>(c.length, ViewInput::SurroundingLength));
    ASSERT_GE(at, 0);
    ASSERT_LE(at, around.size());
    EXPECT_EQ(around, line.mid(c.caret - at, around.size()));
    EXPECT_EQ(view.inputMethodQuery(Qt::ImTextBeforeCursor).toString(), around.left(at));
}

INSTANTIATE_TEST_SUITE_P(InputMethod, Surrounding,
                         testing::Values(SurroundingCase{"short line", 40, 12},
                                         SurroundingCase{"long line start", 1000000, 0},
                                         SurroundingCase{"long line middle", 1000000, 500000},
                                         SurroundingCase{"long line end", 1000000, 1000000}),
                         NamedBy(CaseName::Field<&SurroundingCase::name, CaseName::Words>()));

using InputFollows = InputOwner;

// When the caret moves, the input method's window follows it.
TEST_F(InputFollows, TheCaret)
{
    show({QStringLiteral("pierwszy"), QStringLiteral("drugi wiersz")});
    view.activateWindow();
    view.setFocus();
    QCoreApplication::processEvents();
    if (!view.hasFocus())
        GTEST_SKIP() << "the platform gives no focus";
    view.setCaret({0, 0});
    const QRectF first = QGuiApplication::inputMethod()->cursorRectangle();
    view.setCaret({1, 6});
    const QRectF moved = QGuiApplication::inputMethod()->cursorRectangle();
    EXPECT_NEAR(moved.x() - first.x(), view.columnX(1, 6), 1.0);
    EXPECT_NEAR(moved.y() - first.y(), view.lineHeight(), 1.0);
}

} // namespace
