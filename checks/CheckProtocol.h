// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checks/CheckFault.h"
#include "text/CodePage.h"
#include "checks/HtmlValidator.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// What the editor and its checking program (veltrane-check) say to each
// other over the child's pipes. The request is one header line followed by
// the page's bytes:
//   VELTRANE-CHECK 1 <set> <bytes> <memory budget>\n<the bytes>
// The answer is lines of text, each field in UTF-8 with its blanks, control
// characters and '%' escaped as %XX:
//   VELTRANE-CHECK-REPORT 1
//   COUNTS <errors> <warnings>
//   FAILURE <text>                                 (only when the library gave up)
//   M <E|W> <line> <column> <kind> <text>          (at most MaxMessages)
//   END <number of M lines>
namespace CheckProtocol {

// The answer carries the first messages only (the panel shows no more); the
// counts are the whole page's.
constexpr qsizetype MaxMessages = 10000;
// A message's text is cut at this many characters (a message can quote a
// value of the page, whatever its length).
constexpr qsizetype MaxTextLength = 1000;
// No answer within the limits above is longer (a message is at most some
// 6,100 bytes); a longer one is refused before it is read whole.
constexpr qint64 MaxAnswerBytes = 128LL * 1024 * 1024;
// The largest page a request may announce.
constexpr qint64 MaxPageBytes = 2LL * 1024 * 1024 * 1024;

// How the checking program ends when it gives no report (any other code,
// or a signal, is a crash).
enum Exit { ExitReport = 0, ExitBadRequest = 2, ExitOutOfMemory = 3 };

struct Request {
    CodePage codePage;
    qint64 size = 0;
    // Bytes of memory the check may take beyond what the program holds
    // when it starts it.
    qint64 memoryBudget = 0;
};

QByteArray requestHeader(const Request &request);
// The header line, without its line break; none when it is not one.
std::optional<Request> parseRequestHeader(QByteArrayView line);

QByteArray answer(const HtmlValidator::Report &report);
// The report of an answer, or a BadAnswer fault when it is not a whole one.
CheckResult parseAnswer(QByteArrayView text);

} // namespace CheckProtocol
