// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/CommandLine.h"

#include "prompts/UserPrompts.h"

namespace CommandLine {

QString answer(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return {};
    if (arguments.first() == QLatin1String("--version"))
        return UserPrompts::applicationTitle() + QStringLiteral(" " VELTRANE_VERSION "\n");
    // "-h" as the programs of the desktop take it, never a document's name.
    if (arguments.first() == QLatin1String("--help") || arguments.first() == QLatin1String("-h")) {
        return QStringLiteral("Użycie: veltrane [PLIK]\n"
                              "%1, edytor kodu stron HTML. Otwiera PLIK, gdy go podano.\n"
                              "\n"
                              "  -h, --help     pokazuje tę pomoc i kończy pracę\n"
                              "      --version  pokazuje wersję programu i kończy pracę\n")
            .arg(UserPrompts::applicationTitle());
    }
    return {};
}

} // namespace CommandLine
