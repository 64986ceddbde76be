// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/CheckFault.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CheckFault", text);
}

QString seconds(int ms)
{
    // Whole seconds as such ("60 s"), a shorter time with its decimal comma.
    if (ms % 1000 == 0)
        return QString::number(ms / 1000);
    return QLocale(QLocale::Polish).toString(ms / 1000.0, 'g', 3);
}

} // namespace

QString CheckFault::message() const
{
    QString cause;
    switch (this->cause) {
    case Cause::NotStarted:
        cause = tr("nie można uruchomić programu sprawdzającego „%1”.").arg(program);
        break;
    case Cause::Crashed:
        cause = tr("program sprawdzający zakończył się błędem.");
        break;
    case Cause::TimedOut:
        cause = tr("program sprawdzający przekroczył czas %1 s.").arg(seconds(timeoutMs));
        break;
    case Cause::OutOfMemory:
        cause = tr("zabrakło pamięci.");
        break;
    case Cause::BadAnswer:
        cause = tr("program sprawdzający dał niezrozumiałą odpowiedź.");
        break;
    }
    return tr("Sprawdzanie przerwane: %1").arg(cause);
}
