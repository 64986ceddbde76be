// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/SpecialChars.h"

#include "text/CodePage.h"
#include "editor/EditBlock.h"
#include "editor/InsertionRoad.h"
#include "editor/NationalLetters.h"

#include <array>
#include <utility>

namespace {

// Item captions as the menu holds them ("&&" shows a single ampersand).
constexpr std::array<std::pair<const char *, const char *>, 7> Entities = {{
    {"niełamliwa spacja", "&nbsp;"},
    {"&&", "&amp;"},
    {"<", "&lt;"},
    {">", "&gt;"},
    {"TM", "&trade;"},
    {"(R)", "&reg;"},
    {"(C)", "&copy;"},
}};

} // namespace

void SpecialChars::PolZnak(InsertionRoad &road, const HeadMarks &marks, int tag)
{
    EditBlock block(road);
    // This comes before the letter is inserted, and the code page is read only afterwards, so the
    // letter follows whatever code page is in force once the declaration has been dealt with.
    NationalLetters::EnsureCharsetMeta(road, marks);
    road.InsertAtCaret(QString(NationalLetters::writtenLetter(road.codePage(), tag)));
}

void SpecialChars::SpecZnak(InsertionRoad &road, const QString &caption)
{
    EditBlock block(road);
    const QString entity = entityOf(caption);
    // The lookup gives an empty string for an unknown caption, and then no insertion takes place.
    if (!entity.isEmpty())
        road.InsertAtCaret(entity);
}

QString SpecialChars::entityOf(const QString &caption)
{
    for (const auto &[item, entity] : Entities) {
        // The match is exact: "&&" finds "&amp;" but a single "&" finds nothing. The captions are
        // decoded as UTF-8 because one holds a Polish letter.
        if (caption == QString::fromUtf8(item))
            return QString::fromLatin1(entity);
    }
    return {};
}
