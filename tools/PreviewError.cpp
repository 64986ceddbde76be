// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/PreviewError.h"

QString PreviewError::message() const
{
    if (cause == Cause::NoBrowser)
        return QStringLiteral("Nie udało się uruchomić przeglądarki, aby pokazać podgląd strony.");
    return detail;
}
