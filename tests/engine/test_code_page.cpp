#include "engine/CodePage.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(CodePage, EveryByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = CodePage::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(CodePage::encode(text), all);
}

namespace {

struct ByteCase {
    int byte;
    char16_t shown;
};

void PrintTo(const ByteCase &c, std::ostream *os)
{
    *os << "0x" << QString::number(c.byte, 16).toUpper().toStdString();
}

class CodePageBytes : public testing::TestWithParam<ByteCase>
{
};

} // namespace

TEST_P(CodePageBytes, ByteShowsAsItsCharacter)
{
    const ByteCase c = GetParam();
    EXPECT_EQ(CodePage::charForByte(uchar(c.byte)), QChar(c.shown));
    EXPECT_EQ(CodePage::byteForChar(QChar(c.shown)), c.byte);
}

INSTANTIATE_TEST_SUITE_P(Windows1250, CodePageBytes,
                         testing::Values(ByteCase{0x41, u'A'}, ByteCase{0xB9, u'ą'},
                                         ByteCase{0xB1, u'±'}, ByteCase{0x9C, u'ś'},
                                         ByteCase{0xA0, u'\u00A0'}, ByteCase{0x81, u'\u0081'},
                                         ByteCase{0x98, u'\u0098'}, ByteCase{0x80, u'€'},
                                         ByteCase{0xFF, u'˙'}));

TEST(CodePage, CharacterWithoutByteBecomesReference)
{
    EXPECT_EQ(CodePage::toEditorText(u"a\u00E0b"), QStringLiteral("a&#224;b"));
    EXPECT_EQ(CodePage::encode(u"\u00E0"), QByteArray("&#224;"));
    // A character outside the basic plane is one reference, not two.
    EXPECT_EQ(CodePage::toEditorText(QString::fromUtf8("\xF0\x9F\x98\x80")), QStringLiteral("&#128512;"));
}

TEST(CodePage, SeparatorsBecomeLineBreaks)
{
    EXPECT_EQ(CodePage::toEditorText(u"a\u2028b\u2029c"), QStringLiteral("a\nb\nc"));
}
