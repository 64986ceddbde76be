// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/DialogDefinition.h"

#include "addins/AddinLines.h"
#include "text/TextScan.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace {

// Takes the text before the next ";" off the front of rest, together with
// that ";"; without a ";" the field is empty and rest stays.
QByteArrayView takeField(QByteArrayView &rest)
{
    // The ";" belongs to neither part: "a;b" gives "a" and leaves "b", and "a;" gives "a" and
    // leaves nothing.
    const qsizetype semicolon = rest.indexOf(';');
    if (semicolon < 0)
        return {};
    const QByteArrayView field = rest.first(semicolon);
    rest = rest.sliced(semicolon + 1);
    return field;
}

// A decimal integer with an optional sign and nothing else around it.
std::optional<long long> integerOf(QByteArrayView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Empty text and a lone sign both end here.
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps value far from overflow however long the text is. The one
        // extra lets 2147483648 through for the minus sign: "-2147483648" is taken, while
        // "2147483648" falls at the range check below.
        if (value > std::numeric_limits<int>::max() + 1LL)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return value;
}

int clamp(long long value, int low)
{
    return int(std::clamp<long long>(value, low, DialogDefinition::MaxExtent));
}

// The fallback is for text that is no int at all: with 100, "abc" and "99999999999" give 100, but
// "-5" gives 0 and "9000" gives 8192.
int sizeOf(QByteArrayView text, int fallback)
{
    return clamp(integerOf(text).value_or(fallback), 0);
}

// A place may lie left of or above the origin, so "-9000" becomes -8192 and not 0; text that is no
// number gives 0.
int placeOf(QByteArrayView text)
{
    return clamp(integerOf(text).value_or(0), -DialogDefinition::MaxExtent);
}

// The position of the id in the kind field (0-based), -1 for a label.
int idPosition(char kind)
{
    switch (kind) {
    // Only the first character and the one at this position count: "editA" and "exxxA" both name
    // the control "editA".
    case 'c': case 'k': case 'n': return 5;
    case 'e': case 'p': return 4;
    case 'l': return -1;
    // Kept apart from the label's -1, so that parse skips a line of an unknown kind instead of
    // adding a control without a name.
    default: return -2;
    }
}

// An id is an ASCII word character: a letter, a digit or "_".
bool isIdentifierChar(char c)
{
    return uchar(c) < 0x80 && TextScan::isWordChar(QChar(uchar(c)));
}

// Items each followed by ","; a remainder after the last "," is the last
// item when it is not empty, and an empty list is one empty item.
QStringList itemsOf(const QString &list)
{
    // "a,b," splits into "a", "b" and an empty rest, which is dropped. Only one is: "a,," keeps an
    // empty second item.
    QStringList items = list.split(QLatin1Char(','));
    if (items.size() > 1 && items.last().isEmpty())
        items.removeLast();
    return items;
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

QString DialogDefinition::controlName(char kind, QChar id)
{
    const char *prefix = nullptr;
    switch (kind) {
    case 'c': prefix = "comboBox"; break;
    case 'e': prefix = "edit"; break;
    case 'k': prefix = "kolor"; break;
    case 'n': prefix = "nEdit"; break;
    case 'p': prefix = "plik"; break;
    default: return {};
    }
    return QLatin1String(prefix) + id;
}

DialogParse DialogDefinition::parse(QByteArrayView bytes)
{
    DialogParse result;
    DialogDefinition def;
    AddinLines lines(bytes);
    QByteArrayView line;
    // The height is all that remains, so it takes no ";" after it: "Okno;300" leaves the width at
    // 100 and makes the height 300, and "Okno;300;200;" leaves the height at 100. An empty file
    // keeps the defaults.
    if (lines.next(line)) {
        def.caption = AddinCodePage.decode(takeField(line));
        def.width = sizeOf(takeField(line), 100);
        def.height = sizeOf(line, 100);
    }
    QSet<QString> taken;
    qsizetype itemCount = 0;
    // The definition is still unset whenever this runs, so a failed parse hands out no half-read
    // dialog.
    const auto fail = [&](const QString &what) {
        result.errorLine = lines.lineNumber();
        result.error = what;
        return result;
    };
    while (lines.next(line)) {
        const QByteArrayView kindField = takeField(line);
        if (kindField.isEmpty())
            continue;
        const char kind = kindField[0];
        const int idAt = idPosition(kind);
        if (idAt == -2)
            continue;
        if (def.controls.size() >= MaxControls)
            return fail(QStringLiteral("za dużo kontrolek (najwięcej %1)").arg(MaxControls));
        ControlDefinition control;
        control.kind = kind;
        if (idAt >= 0) {
            if (kindField.size() <= idAt) {
                return fail(QStringLiteral("pole rodzaju %1 jest za krótkie: brak w nim identyfikatora kontrolki")
                                .arg(quoted(AddinCodePage.decode(kindField))));
            }
            const char id = kindField[idAt];
            control.name = controlName(kind, AddinCodePage.charForByte(uchar(id)));
            // The name is built before this test so that the message can show it.
            if (!isIdentifierChar(id))
                return fail(QStringLiteral("nieprawidłowa nazwa kontrolki %1").arg(quoted(control.name)));
            // Names that differ only in case clash: "editA" and "edita" cannot both be there.
            const QString key = control.name.toLower();
            if (taken.contains(key))
                return fail(QStringLiteral("nazwa kontrolki %1 jest już zajęta").arg(quoted(control.name)));
            taken.insert(key);
        }
        // The four fields are taken in this order, each needing its ";". In a label line ending in
        // "10;20;30;40" the height is 0 and "40" becomes the text.
        control.left = placeOf(takeField(line));
        control.top = placeOf(takeField(line));
        control.width = sizeOf(takeField(line), 0);
        control.height = sizeOf(takeField(line), 0);
        if (kind == 'l')
            control.text = AddinCodePage.decode(line);
        if (kind == 'c') {
            // Counted before the split, so that a line of commas builds nothing.
            if (itemCount + line.count(',') > MaxItems)
                return fail(QStringLiteral("za dużo pozycji list (najwięcej %1)").arg(MaxItems));
            control.items = itemsOf(AddinCodePage.decode(line));
            itemCount += control.items.size();
            // The count of commas can be one short of the items: with 99999 items so far, "a,b"
            // passes the first test as 100000 and is refused here as 100001.
            if (itemCount > MaxItems)
                return fail(QStringLiteral("za dużo pozycji list (najwięcej %1)").arg(MaxItems));
        }
        def.controls.append(std::move(control));
    }
    result.definition = std::move(def);
    return result;
}
