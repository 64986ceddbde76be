// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/HtmlValidator.h"

#include "engine/ValidationMessages.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <algorithm>
#include <climits>

namespace HtmlValidator {
namespace {

struct Collector {
    CodePage codePage;
    QList<Message> messages;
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
    m.line = tidyGetMessageLine(tmessage);
    m.column = tidyGetMessageColumn(tmessage);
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
    c->messages.append(m);
    return no; // the library prints nothing itself
}

} // namespace

Report validate(const QByteArray &bytes, CodePage codePage)
{
    Collector collector{codePage, {}};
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

    std::stable_sort(collector.messages.begin(), collector.messages.end(),
                     [](const Message &a, const Message &b) {
                         if (a.level != b.level)
                             return a.level == Message::Error;
                         return std::pair(a.line, a.column) < std::pair(b.line, b.column);
                     });
    report.messages = collector.messages;
    for (const Message &m : report.messages)
        (m.level == Message::Error ? report.errors : report.warnings)++;
    return report;
}

} // namespace HtmlValidator
