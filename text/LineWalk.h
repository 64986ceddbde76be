// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <concepts>

// What a search needs of a text: the line that holds a position (not valid
// past the end) and the count of positions, and of a line its first
// position, its text without its break and the lines beside it. Positions
// are the text's own: a line break counts one. The page provides it; text/
// cannot know the page.
template <typename Lines>
concept LineWalk = requires(const Lines &lines, const typename Lines::Line &line, int position) {
    { lines.lineAt(position) } -> std::convertible_to<typename Lines::Line>;
    { lines.positionCount() } -> std::convertible_to<int>;
    { line.isValid() } -> std::convertible_to<bool>;
    { line.position() } -> std::convertible_to<int>;
    { line.text() } -> std::convertible_to<QString>;
    { line.next() } -> std::convertible_to<typename Lines::Line>;
    { line.previous() } -> std::convertible_to<typename Lines::Line>;
};
