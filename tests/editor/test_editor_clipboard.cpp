// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Set = CodePage::Set;

class EditorClipboardTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        QApplication::clipboard()->clear();
    }
    QByteArray bytes() const { return edit.codePage().encode(text()); }
    void loadBytes(const QByteArray &bytes, Set set)
    {
        edit.loadText(CodePage(set).decode(bytes), CodePage(set));
    }
    static QByteArray everyByteButLineBreaks()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b) {
            if (b != '\r' && b != '\n')
                all.append(char(b));
        }
        return all;
    }
};

class InEverySet : public EditorClipboardTest, public testing::WithParamInterface<Set>
{
};

} // namespace

TEST_P(InEverySet, CutAndPasteGiveBackEveryByte)
{
    loadBytes(everyByteButLineBreaks() + "\r\nx\xA0y", GetParam());
    const QByteArray before = bytes();
    edit.selectAll();
    edit.cut();
    EXPECT_TRUE(text().isEmpty());
    edit.paste();
    EXPECT_EQ(bytes(), before);
}

TEST_P(InEverySet, CopyExportsTheNoBreakSpaceAsItStands)
{
    loadBytes("a\xA0" "b\r\nc", GetParam());
    edit.selectAll();
    edit.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a\u00A0b\nc"));
}

TEST_P(InEverySet, DraggedSelectionKeepsItsCharacters)
{
    // A drag exports the selection the way Cut and Copy do.
    struct Exporter : THTMLCodeEdit {
        using THTMLCodeEdit::createMimeDataFromSelection;
    } source;
    source.loadText(CodePage(GetParam()).decode("x\xA0y"), CodePage(GetParam()));
    source.selectAll();
    const std::unique_ptr<QMimeData> data(source.createMimeDataFromSelection());
    EXPECT_EQ(data->text(), QStringLiteral("x\u00A0y"));
}

INSTANTIATE_TEST_SUITE_P(Sets, InEverySet,
                         testing::Values(Set::Iso8859_2, Set::Windows1250),
                         NamedBy(CaseName::Is<Set::Windows1250>{"Windows1250", "Iso8859_2"}));

TEST_F(EditorClipboardTest, TypedLettersCopiedReadAsThemselves)
{
    for (const QString &letter : {QStringLiteral("ą"), QStringLiteral("ś"), QStringLiteral("ź")})
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, letter, Qt::NoModifier);
    EXPECT_EQ(bytes(), QByteArray("\xB1\xB6\xBC"));
    edit.selectAll();
    edit.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ąśź"));
}

namespace {

struct PasteCase {
    Set set;
    const char16_t *pasted;
    QByteArray written;
};

void PrintTo(const PasteCase &c, std::ostream *os)
{
    *os << CodePage(c.set).name().toStdString() << " "
        << QString::fromUtf16(c.pasted).toStdString();
}

class PastedText : public EditorClipboardTest, public testing::WithParamInterface<PasteCase>
{
};

} // namespace

TEST_P(PastedText, IsWrittenInTheDocumentsSet)
{
    const PasteCase c = GetParam();
    loadBytes({}, c.set);
    QApplication::clipboard()->setText(QString::fromUtf16(c.pasted));
    edit.paste();
    EXPECT_EQ(bytes(), c.written);
    EXPECT_EQ(text(), edit.codePage().decode(c.written));
}

INSTANTIATE_TEST_SUITE_P(
    Sets, PastedText,
    testing::Values(PasteCase{Set::Iso8859_2, u"ąść", "\xB1\xB6\xE6"},
                    PasteCase{Set::Windows1250, u"ąść", "\xB9\x9C\xE6"},
                    PasteCase{Set::Iso8859_2, u"€", "&#8364;"},
                    PasteCase{Set::Windows1250, u"€", "\x80"},
                    PasteCase{Set::Iso8859_2, u"\u00E0", "&#224;"}), PrintedName());
