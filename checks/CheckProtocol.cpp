// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/CheckProtocol.h"

#include <QList>

#include <climits>
#include <limits>

namespace CheckProtocol {
namespace {

constexpr QByteArrayView RequestMagic = "VELTRANE-CHECK";
constexpr QByteArrayView AnswerMagic = "VELTRANE-CHECK-REPORT";
constexpr QByteArrayView Version = "1";

QByteArrayView setName(CodePage::Set set)
{
    switch (set) {
    case CodePage::Set::Iso8859_2:
        return "iso-8859-2";
    case CodePage::Set::Windows1250:
        return "windows-1250";
    case CodePage::Set::Utf8:
        break;
    }
    return "utf-8";
}

std::optional<CodePage::Set> setOfName(QByteArrayView name)
{
    for (CodePage::Set set : {CodePage::Set::Iso8859_2, CodePage::Set::Windows1250, CodePage::Set::Utf8})
        if (name == setName(set))
            return set;
    return std::nullopt;
}

// Blanks, control characters and '%' escaped as %XX, so that a field is
// one word; every other byte, UTF-8 letters too, stands as itself.
QByteArray escaped(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        const auto b = uchar(c);
        if (b <= 0x20 || b == 0x7F || b == '%') {
            out += '%';
            out += "0123456789ABCDEF"[b >> 4];
            out += "0123456789ABCDEF"[b & 15];
        } else {
            out += c;
        }
    }
    return out;
}

QString unescaped(QByteArrayView field)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(field.toByteArray()));
}

std::optional<qint64> number(QByteArrayView field, qint64 min, qint64 max)
{
    // Digits only: no sign, no blank, no leading "+".
    if (field.isEmpty() || field.size() > 19)
        return std::nullopt;
    for (char c : field)
        if (c < '0' || c > '9')
            return std::nullopt;
    bool ok = false;
    const qint64 n = field.toLongLong(&ok);
    if (!ok || n < min || n > max)
        return std::nullopt;
    return n;
}

QString cut(const QString &text)
{
    if (text.size() <= MaxTextLength)
        return text;
    qsizetype at = MaxTextLength;
    // A pair of surrogates stays whole.
    if (text.at(at - 1).isHighSurrogate())
        --at;
    return text.left(at) + QChar(0x2026);
}

CheckFault badAnswer()
{
    return CheckFault::of(CheckFault::Cause::BadAnswer);
}

} // namespace

QByteArray requestHeader(const Request &request)
{
    return RequestMagic.toByteArray() + ' ' + Version.toByteArray() + ' ' + setName(request.codePage.set()).toByteArray()
        + ' ' + QByteArray::number(request.size) + ' ' + QByteArray::number(request.memoryBudget) + '\n';
}

std::optional<Request> parseRequestHeader(QByteArrayView line)
{
    const QList<QByteArray> fields = line.toByteArray().split(' ');
    if (fields.size() != 5 || fields[0] != RequestMagic || fields[1] != Version)
        return std::nullopt;
    const std::optional<CodePage::Set> set = setOfName(fields[2]);
    const std::optional<qint64> size = number(fields[3], 0, MaxPageBytes);
    const std::optional<qint64> budget = number(fields[4], 0, std::numeric_limits<qint64>::max());
    if (!set || !size || !budget)
        return std::nullopt;
    return Request{CodePage(*set), *size, *budget};
}

QByteArray answer(const HtmlValidator::Report &report)
{
    QByteArray out = AnswerMagic.toByteArray() + ' ' + Version.toByteArray() + '\n';
    out += "COUNTS " + QByteArray::number(report.errors) + ' ' + QByteArray::number(report.warnings) + '\n';
    if (!report.failure.isEmpty())
        out += "FAILURE " + escaped(cut(report.failure)) + '\n';
    const qsizetype sent = qMin(report.messages.size(), MaxMessages);
    for (const HtmlValidator::Message &m : report.messages.first(sent)) {
        out += "M ";
        out += m.level == HtmlValidator::Message::Error ? 'E' : 'W';
        out += ' ' + QByteArray::number(m.line) + ' ' + QByteArray::number(m.column) + ' '
            + escaped(cut(m.kind)) + ' ' + escaped(cut(m.text)) + '\n';
    }
    out += "END " + QByteArray::number(sent) + '\n';
    return out;
}

CheckResult parseAnswer(QByteArrayView text)
{
    if (text.size() > MaxAnswerBytes || !text.endsWith('\n'))
        return badAnswer();
    QList<QByteArrayView> lines;
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype end = text.indexOf('\n', from);
        lines.append(text.sliced(from, end - from));
        from = end + 1;
    }
    const auto fieldsOf = [](QByteArrayView line) { return line.toByteArray().split(' '); };
    if (lines.size() < 3 || lines.first() != AnswerMagic.toByteArray() + ' ' + Version.toByteArray())
        return badAnswer();

    HtmlValidator::Report report;
    const QList<QByteArray> counts = fieldsOf(lines[1]);
    if (counts.size() != 3 || counts[0] != "COUNTS")
        return badAnswer();
    const std::optional<qint64> errors = number(counts[1], 0, INT_MAX);
    const std::optional<qint64> warnings = number(counts[2], 0, INT_MAX);
    if (!errors || !warnings)
        return badAnswer();
    report.errors = int(*errors);
    report.warnings = int(*warnings);

    qsizetype at = 2;
    if (lines[at].startsWith("FAILURE ")) {
        const QList<QByteArray> failure = fieldsOf(lines[at]);
        if (failure.size() != 2)
            return badAnswer();
        report.failure = unescaped(failure[1]);
        ++at;
    }
    for (; at < lines.size() - 1; ++at) {
        const QList<QByteArray> f = fieldsOf(lines[at]);
        if (f.size() != 6 || f[0] != "M" || (f[1] != "E" && f[1] != "W") || report.messages.size() >= MaxMessages)
            return badAnswer();
        const std::optional<qint64> line = number(f[2], 0, INT_MAX);
        const std::optional<qint64> column = number(f[3], 0, INT_MAX);
        if (!line || !column)
            return badAnswer();
        report.messages.append({f[1] == "E" ? HtmlValidator::Message::Error : HtmlValidator::Message::Warning,
                                int(*line), int(*column), unescaped(f[4]), unescaped(f[5])});
    }
    const QList<QByteArray> end = fieldsOf(lines.last());
    if (end.size() != 2 || end[0] != "END" || number(end[1], 0, MaxMessages) != report.messages.size())
        return badAnswer();
    // The counts cover at least the messages sent, each of its level.
    qint64 sentErrors = 0;
    for (const HtmlValidator::Message &m : std::as_const(report.messages))
        sentErrors += m.level == HtmlValidator::Message::Error;
    if (sentErrors > report.errors || report.messages.size() - sentErrors > report.warnings)
        return badAnswer();
    return report;
}

} // namespace CheckProtocol
