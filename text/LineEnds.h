// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <algorithm>

// How a page's file ends its lines. The editor holds a line as a block and
// counts its break as CR LF whatever the file has: this only says what a
// save writes.
enum class LineBreak { CrLf, Lf };

namespace LineEnds {

// The line-break characters of a text as its file has them.
struct Count {
    qsizetype feeds = 0; // LF characters
    qsizetype returns = 0; // CR characters

    // The lines the editor makes of the text: exact for each kind of break
    // alone, near enough for a mix.
    qsizetype lines() const { return std::max(feeds, returns) + 1; }
    // LF when every break is a lone LF; CR LF for CR LF, lone CRs, a mixture
    // and a text without any break, as a new document has.
    LineBreak kind() const { return returns == 0 && feeds > 0 ? LineBreak::Lf : LineBreak::CrLf; }
};

// Counts both characters in one pass, sixteen at a time where the
// processor allows.
Count count(QStringView text);

// The characters a break is written as: "\r\n" or "\n".
QLatin1StringView characters(LineBreak lineBreak);
// The name the status bar shows: "CR LF" or "LF".
QString name(LineBreak lineBreak);

} // namespace LineEnds
