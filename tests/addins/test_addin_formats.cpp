// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinDescriptor.h"
#include "addins/AddinLines.h"
#include "addins/AddinTemplate.h"
#include "addins/DialogDefinition.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// Pins down the text formats of the add-ins from the bottom up: splitting bytes into lines, the
// three-line descriptor, the dialog definition and the template. Most rules stand as rows of a
// table, each run as a test of its own and named by its label or its input line. Faulty
// definitions are checked by the line they report. The last tests feed very large or binary input
// and watch time and limits.
QByteArray bytes(const char *text)
{
    // Reads up to the first zero byte; a row that contains one gives its length to QByteArray
    // instead.
    return QByteArray(text);
}

QList<QByteArray> linesOf(const QByteArray &text)
{
    QList<QByteArray> out;
    AddinLines lines(text);
    QByteArrayView line;
    while (lines.next(line))
        out << line.toByteArray();
    return out;
}

struct LinesCase {
    const char *label;
    QByteArray text;
    QList<QByteArray> lines;
};

// Gives googletest a readable form of the row for its messages.
void PrintTo(const LinesCase &c, std::ostream *os)
{
    *os << c.label;
}

class AddinLinesTable : public testing::TestWithParam<LinesCase>
{
};

} // namespace

TEST_P(AddinLinesTable, SplitsAsTheFormatSays)
{
    EXPECT_EQ(linesOf(GetParam().text), GetParam().lines);
}

// CR ends a line and takes one LF right after it along. An LF anywhere else is text, so "a\r\n\nb"
// gives "a" and "\nb". A break at the end opens no further line: "\r\r\n\r" is three empty lines,
// not four. Character 26 ends the input, but what stands before it on its line still counts. In
// the row with 26 first the literal is split, because otherwise "abc" would be read as part of the
// hexadecimal escape.
INSTANTIATE_TEST_SUITE_P(
    Breaks, AddinLinesTable,
    testing::Values(LinesCase{"empty file", "", {}},
                    LinesCase{"no break", "abc", {"abc"}},
                    LinesCase{"CR", "a\rb", {"a", "b"}},
                    LinesCase{"CR LF", "a\r\nb\r\n", {"a", "b"}},
                    LinesCase{"lone LF stays", "a\nb\rc", {"a\nb", "c"}},
                    LinesCase{"LF CR", "a\n\rb", {"a\n", "b"}},
                    LinesCase{"one LF after CR only", "a\r\n\nb", {"a", "\nb"}},
                    LinesCase{"break ends last line", "a\r", {"a"}},
                    LinesCase{"empty lines", "\r\r\n\r", {"", "", ""}},
                    LinesCase{"character 26 ends", bytes("a\rb\x1a\rc"), {"a", "b"}},
                    LinesCase{"26 first", bytes("\x1a" "abc"), {}},
                    LinesCase{"8-bit bytes kept", QByteArray("\xb9\xff\x00z", 4), {QByteArray("\xb9\xff\x00z", 4)}}),
    PrintedName());

TEST(AddinLines, CountsLineNumbers)
{
    AddinLines lines("a\r\rb");
    QByteArrayView line;
    // ASSERT on each step, since the number checked below means something only after three lines
    // have been read.
    ASSERT_TRUE(lines.next(line));
    ASSERT_TRUE(lines.next(line));
    ASSERT_TRUE(lines.next(line));
    // Numbers start at 1 and count empty lines: "a", the empty line, then "b" as the third.
    EXPECT_EQ(lines.lineNumber(), 3);
    EXPECT_FALSE(lines.next(line));
}

TEST(AddinDescriptor, FileNamesAreTwoUpperCaseHexDigits)
{
    // The number is padded to two digits and written in base 16: 10 gives 0A and 16 gives 10.
    EXPECT_EQ(AddinDescriptor::fileName(1), QStringLiteral("add01.hep"));
    EXPECT_EQ(AddinDescriptor::fileName(10), QStringLiteral("add0A.hep"));
    EXPECT_EQ(AddinDescriptor::fileName(16), QStringLiteral("add10.hep"));
    EXPECT_EQ(AddinDescriptor::fileName(255), QStringLiteral("addFF.hep"));
}

namespace {

// One descriptor and what is expected of it; the file names stay bytes, while the caption is
// decoded text.
struct DescriptorCase {
    const char *label;
    QByteArray text;
    QString menuCaption;
    QByteArray dialogFile;
    QByteArray templateFile;
    bool hasDialog;
};

void PrintTo(const DescriptorCase &c, std::ostream *os)
{
    *os << c.label;
}

class DescriptorTable : public testing::TestWithParam<DescriptorCase>
{
};

} // namespace

TEST_P(DescriptorTable, ReadsThreeLines)
{
    const DescriptorCase &c = GetParam();
    const AddinDescriptor d = AddinDescriptor::parse(c.text);
    // menuCaption() is the caption as the menu shows it: a descriptor with a dialog gets "..."
    // added.
    EXPECT_EQ(d.menuCaption(), c.menuCaption);
    EXPECT_EQ(d.dialogFile, c.dialogFile);
    EXPECT_EQ(d.templateFile, c.templateFile);
    EXPECT_EQ(d.hasDialog(), c.hasDialog);
}

// Just the exact text "null" in the second line means that there is no dialog. "Null" and "null "
// are file names, and so is "null" in the third line. A missing second line reads as empty, which
// is not "null", so even an empty file counts as having a dialog and its menu caption is "...". In
// the Windows-1250 row the letters a and c are written as escapes, because plain ones after \xb3
// would be read as more hexadecimal digits.
INSTANTIATE_TEST_SUITE_P(
    Lines, DescriptorTable,
    testing::Values(
        DescriptorCase{"with dialog", "&Mail\r\nmail.dlg\r\nmail.tpl\r\n", "&Mail...", "mail.dlg", "mail.tpl", true},
        DescriptorCase{"null", "Ko&mentarz\r\nnull\r\nc.tpl", "Ko&mentarz", "null", "c.tpl", false},
        DescriptorCase{"Null is a file", "A\r\nNull\r\n", "A...", "Null", "", true},
        DescriptorCase{"null with blank is a file", "A\rnull \r", "A...", "null ", "", true},
        DescriptorCase{"null in line 3 is a file", "A\rnull\rnull", "A", "null", "null", false},
        DescriptorCase{"missing lines are empty", "A", "A...", "", "", true},
        DescriptorCase{"empty file", "", "...", "", "", true},
        DescriptorCase{"Windows-1250 caption", "Odsy\xb3\x61\x63z &e-mail\r\nm.dlg\r\n",
                       QStringLiteral("Odsyłacz &e-mail..."), "m.dlg", "", true},
        DescriptorCase{"sub-folder names kept", "A\r\nsub/d.dlg\r\nsub/t.tpl\r\n", "A...", "sub/d.dlg",
                       "sub/t.tpl", true}), PrintedName());

namespace {

// A window line with the caption and size it must give.
struct WindowCase {
    const char *line;
    QString caption;
    int width;
    int height;
};

void PrintTo(const WindowCase &c, std::ostream *os)
{
    *os << c.line;
}

class WindowLineTable : public testing::TestWithParam<WindowCase>
{
};

DialogDefinition parsed(const QByteArray &text)
{
    const DialogParse p = DialogDefinition::parse(text);
    // EXPECT lets this function still return a value: after a failed parse the caller gets an
    // empty definition and the message shows line and reason.
    EXPECT_TRUE(p.definition) << p.errorLine << ": " << p.error.toStdString();
    return p.definition.value_or(DialogDefinition{});
}

} // namespace

TEST_P(WindowLineTable, TakesFieldsOffTheFront)
{
    const WindowCase &c = GetParam();
    const DialogDefinition d = parsed(QByteArray(c.line) + "\r\n");
    EXPECT_EQ(d.caption, c.caption);
    EXPECT_EQ(d.width, c.width);
    EXPECT_EQ(d.height, c.height);
}

// Caption and width are cut off the front at each ";", and what is left is the height. In
// "Rysunek;180" nothing remains for the width, so it is 100, the default. In "Rysunek;320;180;"
// the rest is "180;", which is no number, so the height falls back to 100. A number too big to
// read also gives 100, while a readable one is brought into range: -5 becomes 0 and 70000 becomes
// MaxExtent.
INSTANTIATE_TEST_SUITE_P(
    WindowLine, WindowLineTable,
    testing::Values(WindowCase{"Rysunek;320;180", "Rysunek", 320, 180},
                    WindowCase{"Rysunek;180", "Rysunek", 100, 180},
                    WindowCase{"180", "", 100, 180},
                    WindowCase{"Rysunek;320;180;", "Rysunek", 320, 100},
                    WindowCase{"Rysunek;;", "Rysunek", 100, 100},
                    WindowCase{"R;abc;12x", "R", 100, 100},
                    WindowCase{"R;+20;-5", "R", 20, 0},
                    WindowCase{"R;99999999999;70000", "R", 100, DialogDefinition::MaxExtent},
                    WindowCase{"S\xb3owa;200;90", QStringLiteral("Słowa"), 200, 90}),
    PrintedName());

TEST(DialogDefinition, EmptyFileIsAnEmptyWindow)
{
    // With no window line at all, both sizes still take the default.
    const DialogDefinition d = parsed("");
    EXPECT_EQ(d.caption, QString());
    EXPECT_EQ(d.width, 100);
    EXPECT_EQ(d.height, 100);
    EXPECT_TRUE(d.controls.isEmpty());
}

namespace {

// A control line and the control it must build. Geometry is listed as left, top, width, height.
struct ControlCase {
    const char *line;
    char kind;
    QString name;
    QList<int> geometry;
    QString text;
    QStringList items;
};

void PrintTo(const ControlCase &c, std::ostream *os)
{
    *os << c.line;
}

class ControlLineTable : public testing::TestWithParam<ControlCase>
{
};

} // namespace

TEST_P(ControlLineTable, BuildsTheControl)
{
    const ControlCase &c = GetParam();
    // The control line goes second, after a window line, because the first line is read as the
    // window.
    const DialogDefinition d = parsed(QByteArray("W;300;200\r\n") + c.line + "\r\n");
    // Stops here if the count is wrong, since first() needs a list that is not empty.
    ASSERT_EQ(d.controls.size(), 1);
    const ControlDefinition &control = d.controls.first();
    EXPECT_EQ(control.kind, c.kind);
    EXPECT_EQ(control.name, c.name);
    EXPECT_EQ(QList<int>({control.left, control.top, control.width, control.height}), c.geometry);
    EXPECT_EQ(control.text, c.text);
    EXPECT_EQ(control.items, c.items);
}

// The first letter gives the kind and the last character the id, so "e123a" becomes "edita". Each
// number must be closed by ";": in "editA;1;2;3;4" the height stays 0, and in the same line for a
// combo the 4 becomes its one item. Text that is no number counts as 0, and so does a negative
// width, while a negative left is kept. A label's text may contain ";", as can an item. A comma
// closes an item, so "a,,x;y," has three, the middle one empty.
INSTANTIATE_TEST_SUITE_P(
    ControlLine, ControlLineTable,
    testing::Values(
        ControlCase{"l;8;12;60;13;Kolor tekstu :", 'l', "", {8, 12, 60, 13}, "Kolor tekstu :", {}},
        ControlCase{"l;8;12;60;13;a;b;c", 'l', "", {8, 12, 60, 13}, "a;b;c", {}},
        ControlCase{"l;1;2;3;4;Wyr\xf3wnanie", 'l', "", {1, 2, 3, 4}, QStringLiteral("Wyrównanie"), {}},
        ControlCase{"editA;80;8;150;21;", 'e', "editA", {80, 8, 150, 21}, "", {}},
        ControlCase{"e123a;1;2;3;4;", 'e', "edita", {1, 2, 3, 4}, "", {}},
        ControlCase{"nEdit1;80;40;40;21;", 'n', "nEdit1", {80, 40, 40, 21}, "", {}},
        ControlCase{"kolorC;80;104;100;21;", 'k', "kolorC", {80, 104, 100, 21}, "", {}},
        ControlCase{"plikD;80;136;150;21;", 'p', "plikD", {80, 136, 150, 21}, "", {}},
        ControlCase{"comboB;80;72;100;21;yes,no,auto,", 'c', "comboBoxB", {80, 72, 100, 21}, "", {"yes", "no", "auto"}},
        ControlCase{"comboB;1;2;3;4;", 'c', "comboBoxB", {1, 2, 3, 4}, "", {""}},
        ControlCase{"comboB;1;2;3;4;a,b", 'c', "comboBoxB", {1, 2, 3, 4}, "", {"a", "b"}},
        ControlCase{"comboB;1;2;3;4;a,,x;y,", 'c', "comboBoxB", {1, 2, 3, 4}, "", {"a", "", "x;y"}},
        ControlCase{"editA;1;2;3;4", 'e', "editA", {1, 2, 3, 0}, "", {}},
        ControlCase{"comboB;1;2;3;4", 'c', "comboBoxB", {1, 2, 3, 0}, "", {"4"}},
        ControlCase{"editA;x;;-7;1e3;", 'e', "editA", {0, 0, 0, 0}, "", {}},
        ControlCase{"editA;-20;5;99999;5;", 'e', "editA", {-20, 5, DialogDefinition::MaxExtent, 5}, "", {}},
        ControlCase{"editA;", 'e', "editA", {0, 0, 0, 0}, "", {}}), PrintedName());

TEST(DialogDefinition, IgnoresLinesOfNoKind)
{
    // Passed over without an error: an empty line, one that starts with ";", "editA" with no ";"
    // after it, the unknown kind x, and "EditB", as the kind letter is matched by case. The label
    // at the end shows that reading goes on after them.
    const DialogDefinition d = parsed("W;1;1\r\n\r\n;1;2;3;4;\r\neditA\r\nxedit;1;2;3;4;\r\nEditB;1;2;3;4;\r\n"
                                      "l;1;1;1;1;ok\r\n");
    ASSERT_EQ(d.controls.size(), 1);
    EXPECT_EQ(d.controls.first().kind, 'l');
}

namespace {

// A definition that must be refused, with the line to be reported and a piece of the message.
struct FaultCase {
    const char *label;
    QByteArray text;
    qsizetype line;
    QString mentions;
};

void PrintTo(const FaultCase &c, std::ostream *os)
{
    *os << c.label;
}

class FaultyDefinitionTable : public testing::TestWithParam<FaultCase>
{
};

} // namespace

TEST_P(FaultyDefinitionTable, NamesTheLineAndTheFault)
{
    const FaultCase &c = GetParam();
    const DialogParse p = DialogDefinition::parse(c.text);
    // A fault in one line refuses the whole definition; no partial dialog is returned.
    EXPECT_FALSE(p.definition);
    EXPECT_EQ(p.errorLine, c.line);
    // Looks for the quoted name alone, so the wording around it may change.
    EXPECT_TRUE(p.error.contains(c.mentions)) << p.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultyDefinitionTable,
    testing::Values(FaultCase{"invalid id", "W\r\nedit-;1;2;3;4;\r\n", 2, "\"edit-\""},
                    FaultCase{"8-bit id", "W\r\nl;1;1;1;1;x\r\nedit\xb9;1;2;3;4;\r\n", 3, QStringLiteral("\"editą\"")},
                    FaultCase{"taken name", "W\r\neditA;1;2;3;4;\r\nnEdit1;1;1;1;1;\r\neditA;5;6;7;8;\r\n", 4, "\"editA\""},
                    FaultCase{"taken without regard to case", "W\r\nkolora;1;2;3;4;\r\nkolorA;5;6;7;8;\r\n", 3,
                              "\"kolorA\""},
                    FaultCase{"kind field without id", "W\r\ne;1;2;3;4;\r\n", 2, "\"e\""},
                    FaultCase{"combo kind too short", "W\r\ncombo;1;2;3;4;\r\n", 2, "\"combo\""}),
    PrintedName());

TEST(DialogDefinition, SameIdOfDifferentKindsIsNoClash)
{
    // Names are compared whole, kind included, so id A can be used once by each of the five kinds.
    const DialogDefinition d = parsed("W\r\neditA;1;2;3;4;\r\nkolorA;1;2;3;4;\r\nplikA;1;2;3;4;\r\n"
                                      "nEditA;1;2;3;4;\r\ncomboA;1;2;3;4;\r\n");
    EXPECT_EQ(d.controls.size(), 5);
}

namespace {

// A template file and the text that it must turn into.
struct TemplateCase {
    const char *label;
    QByteArray file;
    QByteArray text;
};

void PrintTo(const TemplateCase &c, std::ostream *os)
{
    *os << c.label;
}

class TemplateTable : public testing::TestWithParam<TemplateCase>
{
};

} // namespace

TEST_P(TemplateTable, JoinsLinesWithCrLf)
{
    EXPECT_EQ(AddinTemplate::parse(GetParam().file), GetParam().text);
}

// CR LF goes between lines and not after the last: "X\r\n\r\n" has the lines "X" and "", which
// join to "X\r\n". Empty lines before the first text are dropped, so a file of nothing but breaks
// gives an empty text, yet a line of blanks already counts as text. The splitting rules are those
// of the line table above, so a lone LF stays inside its line and character 26 ends the file.
INSTANTIATE_TEST_SUITE_P(
    Template, TemplateTable,
    testing::Values(TemplateCase{"empty", "", ""},
                    TemplateCase{"one line", "X\r\n", "X"},
                    TemplateCase{"leading blank lines dropped", "\r\n\r\nX\r\nY", "X\r\nY"},
                    TemplateCase{"inner blank lines kept", "X\r\r\rY\r", "X\r\n\r\n\r\nY"},
                    TemplateCase{"extra empty line keeps one CR LF", "X\r\n\r\n", "X\r\n"},
                    TemplateCase{"only breaks", "\r\r\n\r", ""},
                    TemplateCase{"a line of blanks is text", "\r\n  \r\nX", "  \r\nX"},
                    TemplateCase{"lone LF stays", "a\nb\r\nc", "a\nb\r\nc"},
                    TemplateCase{"character 26 ends", "X\r\x1aY", "X"},
                    TemplateCase{"bytes unchanged", "\xb9\xea\x80\xff", "\xb9\xea\x80\xff"}),
    PrintedName());

// Files users write by hand: none of these may crash, hang or take long.
TEST(AddinFormats, HugeAndBinaryInputsStayCheap)
{
    QElapsedTimer clock;
    clock.start();
    // A label's text has no length limit of its own: ten mebibytes must come through whole.
    const QByteArray longLine = "Cap;1;1\r\nl;1;1;1;1;" + QByteArray(10 * 1024 * 1024, 'x') + "\r\n";
    const DialogParse label = DialogDefinition::parse(longLine);
    ASSERT_TRUE(label.definition);
    EXPECT_EQ(label.definition->controls.first().text.size(), 10 * 1024 * 1024);
    // The breaks are CR LF already, so the one difference is the final break, two bytes, which the
    // template drops.
    EXPECT_EQ(AddinTemplate::parse(longLine).size(), longLine.size() - 2);

    // Over ten million empty lines, to show that skipping them stays cheap in each of the three
    // parsers.
    const QByteArray onlyCrs(10 * 1024 * 1024, '\r');
    EXPECT_TRUE(AddinTemplate::parse(onlyCrs).isEmpty());
    EXPECT_TRUE(DialogDefinition::parse(onlyCrs).definition->controls.isEmpty());
    EXPECT_TRUE(AddinDescriptor::parse(onlyCrs).caption.isEmpty());

    QByteArray binary(1024 * 1024, '\0');
    // The bytes are computed, not random, so each run sees the same input.
    for (qsizetype i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919 + (i >> 3)) & 0xFF);
    // The results are not looked at; it is enough that the three calls come back.
    AddinDescriptor::parse(binary);
    AddinTemplate::parse(binary);
    DialogDefinition::parse(binary);

    const QByteArray commas = "W\r\ncomboA;1;1;1;1;" + QByteArray(10 * 1024 * 1024, ',') + "\r\n";
    const DialogParse manyItems = DialogDefinition::parse(commas);
    EXPECT_FALSE(manyItems.definition);
    EXPECT_EQ(manyItems.errorLine, 2);
    // One limit for all the inputs above together.
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST(AddinFormats, TenThousandControlsParse)
{
    QByteArray text = "Wiele;600;400\r\n";
    // Each label's text is its own index, so the last text, 9999, shows that the order was kept
    // and nothing was lost.
    for (int i = 0; i < 10000; ++i)
        text += "l;" + QByteArray::number(i % 500) + ";1;10;10;" + QByteArray::number(i) + "\r\n";
    const DialogParse p = DialogDefinition::parse(text);
    ASSERT_TRUE(p.definition);
    EXPECT_EQ(p.definition->controls.size(), 10000);
    EXPECT_EQ(p.definition->controls.last().text, QStringLiteral("9999"));
}

TEST(AddinFormats, RunawayControlCountIsRefused)
{
    QByteArray text = "W\r\n";
    // The <= makes one label more than the limit allows.
    for (int i = 0; i <= DialogDefinition::MaxControls; ++i)
        text += "l;;;;;\r\n";
    const DialogParse p = DialogDefinition::parse(text);
    EXPECT_FALSE(p.definition);
    EXPECT_EQ(p.errorLine, DialogDefinition::MaxControls + 2);
}
