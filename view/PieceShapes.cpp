// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/PieceShapes.h"

#include <QTextLine>
#include <QTextOption>

PieceShapes::PieceShapes(int capacity)
    : m_layouts(capacity)
{
}

void PieceShapes::setFont(const QFont &font)
{
    m_font = font;
    m_layouts.clear();
}

const QTextLayout &PieceShapes::layout(const QString &text)
{
    if (QTextLayout *known = m_layouts.object(text))
        return *known;
    auto *shaped = new QTextLayout(text, m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    shaped->setTextOption(option);
    shaped->setCacheEnabled(true);
    shaped->beginLayout();
    QTextLine line = shaped->createLine();
    line.setPosition(QPointF(0, 0));
    shaped->endLayout();
    ++m_shaped;
    m_layouts.insert(text, shaped);
    return *shaped;
}
