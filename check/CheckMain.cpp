// SPDX-License-Identifier: GPL-3.0-or-later
// veltrane-check: reads a request (checks/CheckProtocol.h) on its input,
// checks the page with the validation library within the bounds of
// ChildLimits and writes the report on its output. A failure of the library
// ends this process only; the editor tells the user what happened.

#include "check/ChildLimits.h"
#include "checks/CheckProtocol.h"
#include "checks/HtmlValidator.h"

#include <tidy/tidy.h>

#include <cerrno>
#include <new>
#include <optional>

#include <unistd.h>

namespace {

// The header line is short; a longer one is no request.
constexpr qsizetype MaxHeaderBytes = 256;

[[noreturn]] void outOfMemory()
{
    _exit(CheckProtocol::ExitOutOfMemory);
}

void TIDY_CALL libraryPanic(ctmbstr)
{
    // The library's only panic is an allocation that failed.
    outOfMemory();
}

std::optional<QByteArray> headerLine()
{
    QByteArray line;
    char c = 0;
    while (line.size() < MaxHeaderBytes) {
        const ssize_t n = read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        if (c == '\n')
            return line;
        line += c;
    }
    return std::nullopt;
}

bool readAll(char *to, qint64 size)
{
    while (size > 0) {
        const ssize_t n = read(STDIN_FILENO, to, size_t(qMin<qint64>(size, 1 << 20)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        to += n;
        size -= n;
    }
    return true;
}

bool writeAll(const QByteArray &bytes)
{
    const char *from = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = write(STDOUT_FILENO, from, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        from += n;
        left -= n;
    }
    return true;
}

int check()
{
    const std::optional<QByteArray> line = headerLine();
    const std::optional<CheckProtocol::Request> request
        = line ? CheckProtocol::parseRequestHeader(*line) : std::nullopt;
    if (!request || !ChildLimits::limitMemory(request->memoryBudget))
        return CheckProtocol::ExitBadRequest;
    QByteArray page(request->size, Qt::Uninitialized);
    if (!readAll(page.data(), request->size))
        return CheckProtocol::ExitBadRequest;
    QByteArray answer;
    const bool ran = ChildLimits::runOnBigStack([&] {
        try {
            answer = CheckProtocol::answer(
                HtmlValidator::validate(page, request->codePage, CheckProtocol::MaxMessages));
        } catch (const std::bad_alloc &) {
            outOfMemory();
        }
    });
    if (!ran)
        outOfMemory();
    return writeAll(answer) ? CheckProtocol::ExitReport : CheckProtocol::ExitBadRequest;
}

} // namespace

int main()
{
    ChildLimits::tieToParent();
    std::set_new_handler(outOfMemory);
    tidySetPanicCall(libraryPanic);
    try {
        return check();
    } catch (const std::bad_alloc &) {
        outOfMemory();
    }
}
