// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditBlock.h"

#include "editor/InsertionRoad.h"

EditBlock::EditBlock(InsertionRoad &road, Join join)
    : m_road(road)
{
    if (m_road.m_blockDepth++ == 0)
        m_road.m_blockHasStep = join == Join::PreviousStep;
}

EditBlock::~EditBlock()
{
    --m_road.m_blockDepth;
}
