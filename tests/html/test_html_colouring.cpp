// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/HtmlColouring.h"

#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// Relative luminance contrast of two colours, 1 to 21.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double x = luminance(a) + 0.05;
    const double y = luminance(b) + 0.05;
    return x > y ? x / y : y / x;
}

QString repeatedLines(const QString &line, int count)
{
    QString text;
    text.reserve((line.size() + 1) * count);
    for (int i = 0; i < count; ++i) {
        text += line;
        text += u'\n';
    }
    text.chop(1);
    return text;
}

class Colouring : public EditorFixture
{
protected:
    void SetUp() override
    {
        // A blinking caret would repaint the view by itself now and then.
        QApplication::setCursorFlashTime(0);
        EditorFixture::SetUp();
        edit.resize(600, 400);
        colouring = edit.findChild<HtmlColouring *>();
        ASSERT_NE(colouring, nullptr);
    }

    // The coloured spans of a line as kind letters and their text, as the
    // lexer's own tests write them.
    QString shownSpans(int line)
    {
        static const char letters[] = "TNVCESY";
        const QTextBlock block = edit.document()->findBlockByNumber(line);
        QStringList parts;
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            char letter = '?';
            for (int kind = 0; kind < HtmlLexer::KindCount; ++kind) {
                if (range.format.foreground() == colouring->format(HtmlLexer::Kind(kind)).foreground())
                    letter = letters[kind];
            }
            parts << QString(QLatin1Char(letter)) + u'[' + block.text().mid(range.start, range.length) + u']';
        }
        return parts.join(u' ');
    }

    void TearDown() override { QApplication::setCursorFlashTime(m_flashTime); }

    // One turn of the event loop: the queued paints and one idle step.
    void turn() { QCoreApplication::processEvents(); }

    void waitUntilIdle()
    {
        QElapsedTimer clock;
        clock.start();
        while (!colouring->isIdle() && clock.elapsed() < 60000)
            turn();
        turn();
        ASSERT_TRUE(colouring->isIdle());
    }

    void showLine(int line)
    {
        const QTextBlock block = edit.document()->findBlockByNumber(line);
        EditorText::setCaret(edit, EditorText::offsetFromPosition(*edit.document(), block.position()));
        edit.ensureCursorVisible();
        turn();
    }

    HtmlColouring *colouring = nullptr;

private:
    const int m_flashTime = QApplication::cursorFlashTime();
};

constexpr int kBigDocument = 400000;

} // namespace

TEST_F(Colouring, TypedMarkupIsColouredAsItIsTyped)
{
    QTest::keyClicks(&edit, QStringLiteral("<A href=\"x.html\">&amp;</A>"));
    turn();
    EXPECT_EQ(shownSpans(0), QStringLiteral("T[<A] N[href] V[\"x.html\"] T[>] E[&amp;] T[</A>]"));
    // Breaking the tag over two lines keeps both halves coloured.
    caretAt(3);
    QTest::keyClick(&edit, Qt::Key_Return);
    turn();
    EXPECT_EQ(shownSpans(0), QStringLiteral("T[<A]"));
    EXPECT_EQ(shownSpans(1), QStringLiteral("N[href] V[\"x.html\"] T[>] E[&amp;] T[</A>]"));
}

TEST_F(Colouring, LeavesTheDocumentItsUndoAndItsChangeSignalAlone)
{
    setText(repeatedLines(QStringLiteral("<P class=\"a\">tekst <!-- uwaga --></P>"), 5000));
    QSignalSpy changed(&edit, &QPlainTextEdit::textChanged);
    edit.document()->setModified(false);
    waitUntilIdle();
    showLine(4000);
    EXPECT_EQ(shownSpans(4000), QStringLiteral("T[<P] N[class] V[\"a\"] T[>] C[<!-- uwaga -->] T[</P>]"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(edit.document()->isModified());
    EXPECT_FALSE(edit.document()->isUndoAvailable());
}

TEST_F(Colouring, ABigDocumentColoursWhatIsShownAndReadsTheRestInIdleTime)
{
    setText(repeatedLines(QStringLiteral("  <TD align=\"left\">kom&oacute;rka</TD>"), kBigDocument));
    turn();
    EXPECT_EQ(shownSpans(0), QStringLiteral("T[<TD] N[align] V[\"left\"] T[>] E[&oacute;] T[</TD>]"));
    // Far from a whole reading: the rest is left to the idle steps.
    EXPECT_LT(colouring->knownLines(), kBigDocument / 4);
    EXPECT_TRUE(edit.document()->findBlockByNumber(300000).layout()->formats().isEmpty());

    waitUntilIdle();
    EXPECT_EQ(colouring->knownLines(), kBigDocument);
    // States are known everywhere, colours are made only where shown.
    EXPECT_TRUE(edit.document()->findBlockByNumber(300000).layout()->formats().isEmpty());
    showLine(300000);
    EXPECT_EQ(shownSpans(300000), QStringLiteral("T[<TD] N[align] V[\"left\"] T[>] E[&oacute;] T[</TD>]"));
    // Lines that left the screen let their colours go.
    EXPECT_TRUE(edit.document()->findBlockByNumber(0).layout()->formats().isEmpty());
}

TEST_F(Colouring, ACommentOpenedAtTheTopRecoloursTheRestLazily)
{
    setText(repeatedLines(QStringLiteral("<B>x</B>"), kBigDocument));
    waitUntilIdle();
    caretAt(0);
    QTest::keyClicks(&edit, QStringLiteral("<!--"));
    turn();
    EXPECT_EQ(shownSpans(1), QStringLiteral("C[<B>x</B>]"));
    EXPECT_LT(colouring->knownLines(), kBigDocument / 4);

    waitUntilIdle();
    showLine(kBigDocument - 1);
    EXPECT_EQ(shownSpans(kBigDocument - 1), QStringLiteral("C[<B>x</B>]"));

    // Closing it brings the markup back at the far end too.
    caretAt(4);
    QTest::keyClicks(&edit, QStringLiteral("-->"));
    waitUntilIdle();
    showLine(kBigDocument - 2);
    EXPECT_EQ(shownSpans(kBigDocument - 1), QStringLiteral("T[<B>] T[</B>]"));
}

TEST_F(Colouring, AnEditAfterTheViewJumpedReportsOnlyItsOwnChange)
{
    // Lines that leave the window drop their colours; that must not leave
    // a change pending that the next edit reports as reaching up to it.
    setText(repeatedLines(QStringLiteral("<P class=\"a\">tekst</P>"), 20000));
    waitUntilIdle();
    showLine(0);
    showLine(15000);
    QSignalSpy change(edit.document(), &QTextDocument::contentsChange);
    QTextCursor cursor(edit.document()->findBlockByNumber(15000));
    cursor.insertText(QStringLiteral("x"));
    ASSERT_EQ(change.count(), 1);
    EXPECT_EQ(change[0][0].toInt(), cursor.position() - 1);
    EXPECT_LE(change[0][2].toInt(), 100);
}

TEST_F(Colouring, PastedLinesAreReadBeforeTheLinesAfterThem)
{
    setText(repeatedLines(QStringLiteral("<B>ab</B>"), 1000));
    turn();
    // The first line still ends in plain text, the pasted ones do not.
    QTextCursor cursor(edit.document());
    cursor.setPosition(4);
    cursor.insertText(QStringLiteral("x\n<!--\ny"));
    turn();
    EXPECT_EQ(shownSpans(0), QStringLiteral("T[<B>]"));
    EXPECT_EQ(shownSpans(1), QStringLiteral("C[<!--]"));
    EXPECT_EQ(shownSpans(3), QStringLiteral("C[<B>ab</B>]"));
}

TEST_F(Colouring, LinesJumpedToBeforeTheirStateIsKnownGetTheirColoursOnceItIs)
{
    setText(QStringLiteral("<!--\n") + repeatedLines(QStringLiteral("<B>x</B>"), kBigDocument));
    showLine(kBigDocument);
    waitUntilIdle();
    EXPECT_EQ(shownSpans(kBigDocument), QStringLiteral("C[<B>x</B>]"));
}

TEST_F(Colouring, AVeryLongLineStaysPlainButPassesItsStateOn)
{
    setText(QStringLiteral("<!--") + QString(20000, u'x') + QStringLiteral("\nx --> <B>"));
    waitUntilIdle();
    EXPECT_EQ(shownSpans(0), QString());
    EXPECT_EQ(shownSpans(1), QStringLiteral("C[x -->] T[<B>]"));
}

TEST_F(Colouring, ColoursFollowThePaletteAndReadOnLightAndDark)
{
    setText(QStringLiteral("<B class=\"a\">&amp;<!-- c --></B>\n<SCRIPT>x</SCRIPT><STYLE>y</STYLE>"));
    QPalette light;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    light.setColor(QPalette::Link, QColor(0, 0, 255));
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    for (const QPalette &palette : {light, dark}) {
        edit.setPalette(palette);
        turn();
        QList<QColor> seen;
        for (int kind = 0; kind < HtmlLexer::KindCount; ++kind) {
            const QColor colour = colouring->format(HtmlLexer::Kind(kind)).foreground().color();
            EXPECT_GE(contrast(colour, palette.color(QPalette::Base)), 3.0) << kind;
            EXPECT_FALSE(seen.contains(colour)) << kind;
            seen << colour;
        }
        // The shown lines take the new colours.
        EXPECT_EQ(shownSpans(0), QStringLiteral("T[<B] N[class] V[\"a\"] T[>] E[&amp;] C[<!-- c -->] T[</B>]"));
        EXPECT_EQ(shownSpans(1), QStringLiteral("T[<SCRIPT>] S[x] T[</SCRIPT><STYLE>] Y[y] T[</STYLE>]"));
    }
}
