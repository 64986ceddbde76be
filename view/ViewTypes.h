// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QtGlobal>

#include <compare>
#include <functional>

// A place in a view's text: a line and a column (a UTF-16 index in it).
struct ViewPosition {
    int line = 0;
    qsizetype column = 0;

    friend auto operator<=>(const ViewPosition &, const ViewPosition &) = default;
};

// A stretch of the text drawn in a colour: a mark's background or an underline.
struct ViewRange {
    ViewPosition from;
    ViewPosition to;
    QColor colour;
};

// Columns [start, start + length) of a line drawn in colour.
struct ColourRun {
    qsizetype start = 0;
    qsizetype length = 0;
    QColor colour;
};

// The colour runs of columns [from, to) of a line; runs may reach outside.
using ColourRuns = std::function<QList<ColourRun>(int line, qsizetype from, qsizetype to)>;
