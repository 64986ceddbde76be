// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewFixture.h"

#include "support/CaseName.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

QString repeated(const QString &part, qsizetype length)
{
    QString line;
    line.reserve(length);
    while (line.size() < length)
        line += part;
    line.truncate(length);
    return line;
}

const QString Markup = QStringLiteral("<td class=\"a\">komórka</td> ");

bool reddish(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}

using LongLines = ViewFixture;

// Of a 1,000,000-character line only the pieces on screen are shaped, and
// a key in it shapes again only the piece it touched.
TEST_F(LongLines, ShapeOnlyThePiecesOnScreen)
{
    show({repeated(Markup, 1000000), QStringLiteral("<p>"), QStringLiteral("</p>")});
    shot();
    const qint64 first = view.shapedPieces();
    EXPECT_GT(first, 0);
    EXPECT_LE(first, 4) << "a screen holds about 600 px of the line: one or two pieces";

    const qsizetype middle = 500000;
    view.setCaret({0, middle});
    view.ensureCaretVisible();
    shot();
    const qint64 scrolled = view.shapedPieces();
    EXPECT_LE(scrolled - first, 3);

    text.insertInLine(0, middle, QStringLiteral("x"));
    shot();
    EXPECT_EQ(view.shapedPieces() - scrolled, 1) << "only the caret's piece is shaped again";
    EXPECT_DOUBLE_EQ(view.widestLine(), view.columnX(0, 1000001));
}

struct GeometryCase {
    const char *name;
    QString line;
};

void PrintTo(const GeometryCase &c, std::ostream *out)
{
    *out << c.name;
}

class Geometry : public ViewFixture, public testing::WithParamInterface<GeometryCase>
{
};

// The x of every column matches the whole line laid out at once by Qt (with
// the editor's tab stops), across piece edges; a click on a column's left
// edge finds that column.
TEST_P(Geometry, ColumnsAndClicksAgreeWithAWholeLineLayout)
{
    const QString line = GetParam().line;
    show({line});
    QTextLayout whole(line, view.font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(80);
    whole.setTextOption(option);
    whole.beginLayout();
    QTextLine reference = whole.createLine();
    whole.endLayout();

    const qsizetype edge = LinePieces::LongestPiece;
    std::vector<qsizetype> columns{0, 1, 2, 3, 4, 5, 6, line.size() - 1, line.size()};
    for (qsizetype c = edge - 40; c <= edge + 40 && c < line.size(); ++c)
        columns.push_back(c);
    std::sort(columns.begin(), columns.end());
    double previous = -1;
    for (const qsizetype column : columns) {
        if (column < line.size() && line.at(column).isLowSurrogate())
            continue;
        const double x = view.columnX(0, column);
        EXPECT_NEAR(x, reference.cursorToX(int(column)), 0.5) << "column " << column;
        if (column > 0 && column < line.size()) {
            EXPECT_GE(x, previous) << "column " << column;
            scrollToX(x);
            const QRectF place = view.columnRect({0, column});
            EXPECT_EQ(view.hitTest(QPoint(int(std::ceil(place.x())), view.lineHeight() / 2)).column, column)
                << "column " << column;
        }
        previous = x;
    }
}

QString withAt(QString line, qsizetype at, const QString &inserted)
{
    line.replace(at, inserted.size(), inserted);
    return line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Geometry,
    testing::Values(GeometryCase{"markup across piece edges", repeated(Markup, 3000)},
                    GeometryCase{"letters cut at the longest", repeated(QStringLiteral("x"), 3000)},
                    GeometryCase{"tabs", QStringLiteral("a\tbc\t\td") + repeated(QStringLiteral("\tx"), 2000)},
                    GeometryCase{"wide characters",
                                 QStringLiteral("ab中cd") + withAt(repeated(QStringLiteral("x"), 3000), 1020,
                                                                   QStringLiteral("中文字"))}),
    NamedBy(CaseName::Field<&GeometryCase::name, CaseName::Words>()));

using Scrolling = ViewFixture;

// Scrolled to the end of a 16 MiB line, the view shows its last characters
// where the caret after them says.
TEST_F(Scrolling, ToTheEndOfA16MiBLine)
{
    QString line = repeated(Markup, 16 * 1024 * 1024 - 4) + QStringLiteral("WXYZ");
    const qsizetype length = line.size();
    show({std::move(line)});
    view.setColourRuns([length](int, qsizetype, qsizetype) {
        return QList<ColourRun>{{length - 4, 4, QColor(255, 0, 0)}};
    });
    view.setCaret({0, length});
    view.ensureCaretVisible();
    const QImage image = shot();
    EXPECT_GT(view.widestLine(), 1.0e8);
    const QRectF caret = view.caretRect();
    ASSERT_TRUE(QRectF(view.viewport()->rect()).contains(caret)) << caret.x();
    const double left = view.columnRect({0, length - 4}).x();
    EXPECT_NEAR(caret.x() - left, 4 * (view.columnX(0, 1) - view.columnX(0, 0)), 0.01);
    int red = 0;
    for (int y = 0; y < view.lineHeight(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!reddish(image.pixel(x, y)))
                continue;
            ++red;
            EXPECT_GE(x, int(left) - 1);
            EXPECT_LE(x, int(caret.x()) + 1);
        }
    }
    EXPECT_GT(red, 10) << "the last four letters are drawn";
}

// The vertical scroll bar counts lines: 400,000 lines scroll to the last,
// which a click finds, and only the lines on screen are shaped.
TEST_F(Scrolling, To400000LinesEnd)
{
    QStringList lines;
    lines.reserve(400000);
    for (int i = 0; i < 400000; ++i)
        lines.append(QStringLiteral("<li>wiersz %1</li>").arg(i + 1));
    show(lines);
    shot();
    const qint64 top = view.shapedPieces();
    view.setCaret({399999, 3});
    view.ensureCaretVisible();
    shot();
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 400000 - view.fullyVisibleLines());
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    EXPECT_LE(view.shapedPieces() - top, view.fullyVisibleLines() + 2);
    const QRectF caret = view.caretRect();
    EXPECT_TRUE(QRectF(view.viewport()->rect()).contains(caret));
    const ViewPosition found = view.hitTest(QPoint(int(caret.x()), int(caret.center().y())));
    EXPECT_EQ(found, (ViewPosition{399999, 3}));
}

TEST_F(Scrolling, TheWheelScrollsByLines)
{
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines.append(QString::number(i));
    show(lines);
    const QPointF inside(50, 50);
    QWheelEvent wheel(inside, view.viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_EQ(view.firstVisibleLine(), 3);
}

using Clicks = ViewFixture;

TEST_F(Clicks, SetTheCaretAndSayWhere)
{
    show({QStringLiteral("<p>pierwszy</p>"), QStringLiteral("\t<b>drugi</b>")});
    QSignalSpy clicked(&view, &TextView::caretClicked);
    const QRectF place = view.columnRect({1, 3});
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(int(std::ceil(place.x())), int(place.center().y())));
    EXPECT_EQ(view.caret(), (ViewPosition{1, 3}));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);
    EXPECT_EQ(clicked.at(0).at(1).value<qsizetype>(), 3);
}

enum class Decoration { Mark, Selection, CurrentLine, Underline };

struct DecorationCase {
    const char *name;
    Decoration kind;
    QColor colour;
};

void PrintTo(const DecorationCase &c, std::ostream *out)
{
    *out << c.name;
}

class Decorations : public ViewFixture, public testing::WithParamInterface<DecorationCase>
{
};

// Each decoration colours the rect of its columns (on the blanks of the
// second line, so no letter covers it) and nothing beside them.
TEST_P(Decorations, FillTheirColumnsOnly)
{
    const DecorationCase &c = GetParam();
    show({QStringLiteral("<p>"), QStringLiteral("ab          cd"), QStringLiteral("</p>")});
    const ViewPosition from{1, 4};
    const ViewPosition to{1, 8};
    switch (c.kind) {
    case Decoration::Mark:
        view.setMarks({{from, to, c.colour}});
        break;
    case Decoration::Selection:
        view.setSelection(from, to);
        break;
    case Decoration::CurrentLine:
        view.setCurrentLineColour(c.colour);
        break;
    case Decoration::Underline:
        view.setUnderlines({{from, to, c.colour}});
        break;
    }
    view.setCaret({c.kind == Decoration::CurrentLine ? 1 : 0, 0});
    const QImage image = shot();
    const QRectF left = view.columnRect(from);
    const QRectF right = view.columnRect(to);
    const int y = int(left.y());
    const auto countIn = [&](int x0, int x1) {
        int found = 0;
        for (int yy = y; yy < y + view.lineHeight(); ++yy)
            for (int x = x0; x < x1; ++x)
                found += QColor(image.pixel(x, yy)) == c.colour ? 1 : 0;
        return found;
    };
    const int inside = countIn(int(std::ceil(left.x())) + 1, int(right.x()) - 1);
    const int beside = countIn(view.gutterWidth() + 1, int(left.x()) - 1)
                       + countIn(int(std::ceil(right.x())) + 1, view.viewport()->width());
    if (c.kind == Decoration::Underline) {
        EXPECT_GT(inside, 4);
        EXPECT_EQ(beside, 0);
    } else if (c.kind == Decoration::CurrentLine) {
        EXPECT_GT(inside, 0);
        EXPECT_GT(beside, 0) << "the band spans the line";
        EXPECT_EQ(QColor(image.pixel(view.gutterWidth() + 2, y - 2)), QColor(Qt::white)) << "the line above";
    } else {
        const int rect = (int(right.x()) - 1 - int(std::ceil(left.x())) - 1) * view.lineHeight();
        EXPECT_EQ(inside, rect);
        EXPECT_EQ(beside, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Decorations,
                         testing::Values(DecorationCase{"search hit", Decoration::Mark, QColor(0, 200, 0)},
                                         DecorationCase{"selection", Decoration::Selection, QColor(0, 0, 255)},
                                         DecorationCase{"current line", Decoration::CurrentLine, QColor(255, 255, 0)},
                                         DecorationCase{"spelling", Decoration::Underline, QColor(255, 0, 0)}),
                         NamedBy(CaseName::Field<&DecorationCase::name, CaseName::Words>()));

using Palette = ViewFixture;

// The view paints with the palette's colours, so a dark palette gives a
// dark page with light letters.
TEST_F(Palette, DarkGivesLightLettersOnDark)
{
    QPalette dark = view.palette();
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(240, 240, 240));
    view.setPalette(dark);
    show({QStringLiteral("MMMMMMMM")});
    view.setCaret({0, 0});
    const QImage image = shot();
    int light = 0;
    for (int y = 0; y < view.lineHeight(); ++y)
        for (int x = view.gutterWidth() + 3; x < int(view.columnRect({0, 8}).x()); ++x)
            light += qGray(image.pixel(x, y)) > 200 ? 1 : 0;
    EXPECT_GT(light, 20);
    EXPECT_EQ(QColor(image.pixel(view.viewport()->width() - 5, view.lineHeight() * 3)), QColor(20, 20, 20));
}

struct GutterCase {
    int lines;
    int digits;
};

void PrintTo(const GutterCase &c, std::ostream *out)
{
    *out << c.lines << " lines";
}

class Gutter : public ViewFixture, public testing::WithParamInterface<GutterCase>
{
};

// The gutter holds the last line's number, one digit's advance wider per
// digit, and the text starts right after it.
TEST_P(Gutter, FitsTheLastNumber)
{
    const GutterCase &c = GetParam();
    QStringList lines;
    for (int i = 0; i < c.lines; ++i)
        lines.append(QStringLiteral("x"));
    show(lines);
    const QFontMetricsF metrics(view.font());
    const double digit = metrics.horizontalAdvance(QLatin1Char('0'));
    EXPECT_GE(view.gutterWidth(), metrics.horizontalAdvance(QString::number(c.lines)) + 4);
    EXPECT_LE(view.gutterWidth(), std::ceil(c.digits * digit) + 8);
    EXPECT_DOUBLE_EQ(view.columnRect({0, 0}).x(), view.gutterWidth());
    view.setGutterShown(false);
    EXPECT_EQ(view.gutterWidth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, Gutter,
                         testing::Values(GutterCase{1, 1}, GutterCase{9, 1}, GutterCase{10, 2},
                                         GutterCase{99999, 5}, GutterCase{400000, 6}),
                         PrintedName());

} // namespace
