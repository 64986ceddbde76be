// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchError.h"

QString SearchError::message() const
{
    return QStringLiteral("Błędne wyrażenie regularne: %1").arg(problem);
}
