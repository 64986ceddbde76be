// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checks/HtmlValidator.h"

#include <QString>

#include <variant>

// Why a check of the page ended without its report; the message the user
// sees is composed from it in one place.
struct CheckFault {
    enum class Cause {
        NotStarted, // program holds the checking program's path
        Crashed,
        TimedOut, // timeoutMs holds the time allowed
        OutOfMemory,
        BadAnswer,
    };

    Cause cause = Cause::Crashed;
    QString program;
    int timeoutMs = 0;

    static CheckFault of(Cause cause) { return CheckFault{cause, {}, 0}; }

    // "Sprawdzanie przerwane: ..." and the cause, in Polish.
    QString message() const;
};

// A check's report, or the fault that kept it from coming.
class CheckResult
{
public:
    CheckResult(HtmlValidator::Report report) : m_state(std::move(report)) {}
    CheckResult(CheckFault fault) : m_state(std::move(fault)) {}

    bool ok() const { return m_state.index() == 0; }
    const HtmlValidator::Report &value() const { return std::get<0>(m_state); }
    HtmlValidator::Report &value() { return std::get<0>(m_state); }
    const CheckFault &fault() const { return std::get<1>(m_state); }

private:
    std::variant<HtmlValidator::Report, CheckFault> m_state;
};
