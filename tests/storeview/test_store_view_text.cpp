// SPDX-License-Identifier: GPL-3.0-or-later
#include "storeview/StoreViewText.h"

#include "store/TextStore.h"
#include "view/TextView.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPalette>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

// What a store's edit reaches a view as.
struct EditCase {
    const char *name;
    QString before;
    qsizetype position;
    qsizetype removed;
    QString added;
    // lineEdited (line, column, removed, added) or changed (line, removed, added).
    bool inLine;
    QList<qsizetype> told;
};

void PrintTo(const EditCase &c, std::ostream *out)
{
    *out << c.name;
}

class StoreEdits : public testing::TestWithParam<EditCase>
{
};

} // namespace

TEST_P(StoreEdits, ReachTheViewAsTheLinesTheyChange)
{
    const EditCase &c = GetParam();
    TextStore store;
    store.setText(c.before);
    StoreViewText text(&store);
    QSignalSpy edited(&text, &ViewText::lineEdited);
    QSignalSpy changed(&text, &ViewText::changed);
    store.replace(c.position, c.removed, c.added);
    QList<qsizetype> told;
    if (c.inLine) {
        ASSERT_EQ(edited.size(), 1);
        EXPECT_EQ(changed.size(), 0);
        for (const QVariant &v : edited.first())
            told.append(v.toLongLong());
    } else {
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(edited.size(), 0);
        for (const QVariant &v : changed.first())
            told.append(v.toLongLong());
    }
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(text.lineCount(), store.lineCount());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, StoreEdits,
    testing::Values(EditCase{"typing inside a line", "<p>\nab\n</p>", 5, 0, "x", true, {1, 1, 0, 1}},
                    EditCase{"deleting inside a line", "<p>\nabc\n</p>", 5, 2, "", true, {1, 1, 2, 0}},
                    EditCase{"typing at the end", "a\nb", 3, 0, "cd", true, {1, 1, 0, 2}},
                    EditCase{"enter splits a line", "<p>\nab\n</p>", 5, 0, "\n", false, {1, 1, 2}},
                    EditCase{"deleting a break joins lines", "a\nb\nc", 1, 1, "", false, {0, 2, 1}},
                    EditCase{"pasting lines over lines", "a\nb\nc\nd", 2, 3, "x\ny\nz", false, {1, 2, 3}},
                    EditCase{"removing three lines", "a\nb\nc\nd\ne", 1, 6, "", false, {0, 4, 1}},
                    EditCase{"a break in place of a break", "a\nb", 1, 1, "\n", false, {0, 2, 2}}),
    NamedBy(CaseName::Field<&EditCase::name, CaseName::Words>()));

TEST(StoreViewText, ANewTextReplacesEveryLine)
{
    TextStore store;
    store.setText(u"a\nb\nc");
    StoreViewText text(&store);
    QSignalSpy changed(&text, &ViewText::changed);
    store.setText(u"x\ny");
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.first().at(0).toInt(), 0);
    EXPECT_EQ(changed.first().at(1).toInt(), 3);
    EXPECT_EQ(changed.first().at(2).toInt(), 2);
    EXPECT_EQ(text.lineText(1), QStringLiteral("y"));
}

TEST(StoreViewText, ADestroyedStoreLeavesAnEmptyText)
{
    auto store = std::make_unique<TextStore>();
    store->setText(u"a\nb");
    StoreViewText text(store.get());
    store.reset();
    EXPECT_EQ(text.lineCount(), 0);
    EXPECT_EQ(text.lineText(0), QString());
}

namespace {

// A shown view over a store, in the editor's kind of font and plain colours.
class StoreView : public testing::Test
{
protected:
    void SetUp() override
    {
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(13);
        view.setFont(font);
        QPalette colours = view.palette();
        colours.setColor(QPalette::Base, Qt::white);
        colours.setColor(QPalette::Text, Qt::black);
        view.setPalette(colours);
        view.setGutterShown(false);
        view.resize(640, 400);
        view.setText(&text);
        view.show();
    }

    QImage shot()
    {
        QCoreApplication::processEvents();
        QImage image = view.viewport()->grab().toImage();
        QCoreApplication::processEvents();
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // Whether any pixel of the line's band is dark.
    bool inked(const QImage &image, int line)
    {
        const int top = (line - view.firstVisibleLine()) * view.lineHeight();
        for (int y = top; y < top + view.lineHeight() && y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    }

    TextStore store;
    StoreViewText text{&store};
    TextView view;
};

} // namespace

TEST_F(StoreView, ShowsTheStoresLines)
{
    store.setText(u"<p>jeden</p>\n\n<p>trzy</p>");
    const QImage image = shot();
    EXPECT_TRUE(inked(image, 0));
    EXPECT_FALSE(inked(image, 1)) << "the empty line";
    EXPECT_TRUE(inked(image, 2));
    EXPECT_FALSE(inked(image, 3)) << "past the last line";
    const ViewPosition end{2, 11};
    view.setCaret(end);
    EXPECT_EQ(view.caret(), end);
}

TEST_F(StoreView, AnEditInALineShapesOnlyThatLineAgain)
{
    QString lines;
    for (int i = 0; i < 200; ++i)
        lines += QStringLiteral("<li>wiersz %1</li>\n").arg(i + 1);
    store.setText(lines);
    shot();
    const qint64 painted = view.shapedPieces();
    EXPECT_GE(painted, view.fullyVisibleLines());

    store.insert(store.position(3, 4), u"nowy ");
    shot();
    EXPECT_EQ(view.shapedPieces() - painted, 1) << "only the edited line is shaped again";

    store.insert(store.position(5, 0), u"<li>dodany</li>\n");
    shot();
    EXPECT_LE(view.shapedPieces() - painted, 3) << "the new line and the moved one, not the screen";
    EXPECT_EQ(text.lineText(5), QStringLiteral("<li>dodany</li>"));
}
