// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/HtmlValidator.h"

#include "checks/ValidationMessages.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <algorithm>
#include <climits>
#include <tuple>
#include <vector>

namespace HtmlValidator {
namespace {

// Where a message stands in the report: errors first, then the page's
// order, then the library's.
using Rank = std::tuple<int, int, int, quint64>;

struct Kept {
    Rank rank;
    Message message;
};

bool ranksBefore(const Kept &a, const Kept &b)
{
    return a.rank < b.rank;
}

// Counts every message and keeps the best-ranked max of them (all when max
// is negative) in a heap whose top is the worst one kept.
struct Collector {
    CodePage codePage;
    qsizetype max = -1;
    std::vector<Kept> kept;
    int errors = 0;
    int warnings = 0;
    quint64 received = 0;
};

QString text(const Collector &c, ctmbstr s)
{
    // The library repeats the page's own bytes (names, values) in them.
    return s ? c.codePage.decode(QByteArrayView(s)) : QString();
}

Bool collect(TidyMessage tmessage)
{
    auto *c = static_cast<Collector *>(tidyGetAppData(tidyGetMessageDoc(tmessage)));
    Message m;
    switch (tidyGetMessageLevel(tmessage)) {
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        m.level = Message::Error;
        break;
    case TidyWarning:
    case TidyAccess:
        m.level = Message::Warning;
        break;
    default:
        return no; // notes and the summary are not problems of the page
    }
    (m.level == Message::Error ? c->errors : c->warnings)++;
    m.line = tidyGetMessageLine(tmessage);
    m.column = tidyGetMessageColumn(tmessage);
    const Rank rank{m.level == Message::Error ? 0 : 1, m.line, m.column, c->received++};
    const bool full = c->max >= 0 && qsizetype(c->kept.size()) >= c->max;
    // A message past the limit is counted, not written out.
    if (full && (c->kept.empty() || rank >= c->kept.front().rank))
        return no;
    m.kind = QString::fromLatin1(tidyGetMessageKey(tmessage));
    QStringList arguments;
    for (TidyIterator it = tidyGetMessageArguments(tmessage); it;) {
        TidyMessageArgument argument = tidyGetNextMessageArgument(tmessage, &it);
        switch (tidyGetArgType(tmessage, &argument)) {
        case tidyFormatType_STRING:
            arguments.append(text(*c, tidyGetArgValueString(tmessage, &argument)));
            break;
        case tidyFormatType_UINT:
            arguments.append(QString::number(tidyGetArgValueUInt(tmessage, &argument)));
            break;
        case tidyFormatType_INT:
            arguments.append(QString::number(tidyGetArgValueInt(tmessage, &argument)));
            break;
        default:
            arguments.append(QString::number(tidyGetArgValueDouble(tmessage, &argument)));
            break;
        }
    }
    m.text = ValidationMessages::polish(m.kind, arguments);
    if (m.text.isEmpty())
        m.text = text(*c, tidyGetMessageDefault(tmessage)).trimmed();
    if (full) {
        std::pop_heap(c->kept.begin(), c->kept.end(), ranksBefore);
        c->kept.pop_back();
    }
    c->kept.push_back({rank, std::move(m)});
    std::push_heap(c->kept.begin(), c->kept.end(), ranksBefore);
    return no; // the library prints nothing itself
}

} // namespace

Report validate(const QByteArray &bytes, CodePage codePage, qsizetype maxMessages)
{
    Collector collector;
    collector.codePage = codePage;
    collector.max = maxMessages;
    TidyDoc doc = tidyCreate();
    TidyBuffer sink;
    tidyBufInit(&sink);
    tidySetErrorBuffer(doc, &sink);
    tidySetAppData(doc, &collector);
    // 8-bit pages go in byte for byte, so a column is a byte as in the
    // editor; a tab is one column too.
    tidyOptSetValue(doc, TidyInCharEncoding, codePage.set() == CodePage::Set::Utf8 ? "utf8" : "raw");
    tidyOptSetInt(doc, TidyTabSize, 1);
    tidyOptSetInt(doc, TidyShowErrors, INT_MAX);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetBool(doc, TidyShowInfo, no);
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetBool(doc, TidyWarnPropAttrs, yes);
    tidySetMessageCallback(doc, collect);

    Report report;
    TidyBuffer input;
    tidyBufInit(&input);
    tidyBufAttach(&input, reinterpret_cast<byte *>(const_cast<char *>(bytes.constData())), uint(bytes.size()));
    const int parsed = tidyParseBuffer(doc, &input);
    if (parsed < 0) {
        report.failure = QStringLiteral("Nie udało się sprawdzić strony.");
    } else {
        // The attribute checks run while the library repairs its own copy of
        // the page; the repaired copy is never written anywhere.
        tidyCleanAndRepair(doc);
        tidyRunDiagnostics(doc);
    }
    tidyBufDetach(&input);
    tidyBufFree(&sink);
    tidyRelease(doc);

    std::sort(collector.kept.begin(), collector.kept.end(), ranksBefore);
    report.messages.reserve(qsizetype(collector.kept.size()));
    for (Kept &k : collector.kept)
        report.messages.append(std::move(k.message));
    report.errors = collector.errors;
    report.warnings = collector.warnings;
    return report;
}

} // namespace HtmlValidator
