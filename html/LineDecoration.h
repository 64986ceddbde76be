// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "html/HtmlLexer.h"

#include <QList>
#include <QStringView>
#include <QTextLayout>

#include <vector>

class QTextBlock;

// Marks that the colouring lays over a line together with its colours,
// when it colours the line (spelling's underlines).
class LineDecoration
{
public:
    virtual ~LineDecoration() = default;
    // Adds the marks of block, whose text is line and whose coloured pieces
    // are spans, to ranges.
    virtual void decorate(const QTextBlock &block, QStringView line, const std::vector<HtmlLexer::Span> &spans,
                          QList<QTextLayout::FormatRange> &ranges) = 0;
};
