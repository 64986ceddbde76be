// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditBlock.h"

#include "editor/HTMLCodeEdit.h"
#include "editor/InsertionRoad.h"

EditBlock::EditBlock(InsertionRoad &road, Join join)
    : m_road(road)
{
    if (m_road.m_blockDepth++ > 0)
        return;
    m_road.m_blockHasStep = join == Join::PreviousStep;
    const QTextCursor caret = m_road.m_editor.textCursor();
    m_road.m_stepAnchor = caret.anchor();
    m_road.m_stepPosition = caret.position();
}

EditBlock::~EditBlock()
{
    if (--m_road.m_blockDepth == 0 && m_road.m_blockHasStep)
        m_road.m_editor.markStepPlace({m_road.m_stepAnchor, m_road.m_stepPosition},
                                      THTMLCodeEdit::placeOf(m_road.m_editor.textCursor()));
}
