// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/NationalLetters.h"

#include "text/CodePage.h"
#include "editor/EditBlock.h"
#include "editor/EditorText.h"
#include "page/HeadMarks.h"
#include "editor/InsertionRoad.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <array>
#include <utility>

namespace {

// Typed (Windows-1250) code and written (ISO-8859-2) code, in test order.
constexpr std::array<std::pair<int, int>, 18> Letters = {{
    {185, 177}, {165, 161}, {234, 234}, {202, 202}, {230, 230}, {198, 198},
    {179, 179}, {163, 163}, {241, 241}, {209, 209}, {243, 243}, {211, 211},
    {156, 182}, {140, 166}, {191, 191}, {175, 175}, {159, 188}, {143, 172},
}};

} // namespace

const QString NationalLetters::CharsetLine = QStringLiteral(
    "    <META http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-2\">");

bool NationalLetters::isNationalLetter(int key)
{
    for (const auto &[typed, written] : Letters) {
        if (typed == key)
            return true;
    }
    return false;
}

int NationalLetters::ConvertTypedLetter(int key)
{
    for (const auto &[typed, written] : Letters) {
        if (typed == key)
            return written;
    }
    return key;
}

int NationalLetters::keyboardCode(QStringView typed)
{
    static constexpr CodePage keyboard(CodePage::Set::Windows1250);
    return typed.size() == 1 ? keyboard.byteForChar(typed[0]) : -1;
}

bool NationalLetters::holdsPolishLetter(QStringView text)
{
    static const QString Polish = QStringLiteral("ąĄćĆęĘłŁńŃóÓśŚźŹżŻ");
    for (const QChar c : text) {
        // The lowest of them is "Ó"; most characters of a page stop here.
        if (c.unicode() >= 0xD3 && Polish.contains(c))
            return true;
    }
    return false;
}

QChar NationalLetters::writtenLetter(const CodePage &page, int isoCode)
{
    static constexpr CodePage iso(CodePage::Set::Iso8859_2);
    const CodePage &written = page.set() == CodePage::Set::Utf8 ? iso : page;
    return written.charForByte(uchar(isoCode));
}

void NationalLetters::EnsureCharsetMeta(InsertionRoad &road, const HeadMarks &marks)
{
    if (road.codePage().set() == CodePage::Set::Utf8)
        return;
    // The marks answer without reading the text: typing stays cheap.
    if (marks.hasCharset())
        return;
    const int p = marks.firstHeadOffset() + 1;
    if (p <= 0)
        return;
    EditBlock block(road);
    QPlainTextEdit &edit = road.editor();
    const int start = EditorText::selStart(edit);
    const int end = start + EditorText::selLength(edit);
    EditorText::setSelection(edit, p, 4);
    road.SendEditorKey(InsertionRoad::Right);
    road.SendEditorKey(InsertionRoad::Enter);
    road.InsertAtCaret(CharsetLine);

    // The declaration went in right after "<HEAD>"; what stood behind that
    // point moves on by the inserted length, what stood before stays.
    const int insertedAt = p + 5;
    const int inserted = int(CharsetLine.size()) + 2;
    const auto shifted = [&](int offset) { return offset >= insertedAt ? offset + inserted : offset; };
    EditorText::setSelection(edit, shifted(start), shifted(end) - shifted(start));
}
