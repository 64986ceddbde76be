// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class InsertionRoad;

// Makes everything the road writes while it lives one undo step: one Ctrl+Z
// gives back the text before and the caret where it stood, one Ctrl+Y the
// text and the caret after. Nested blocks join the outermost one.
class EditBlock
{
public:
    // PreviousStep joins the block to the undo step just before it, as one
    // the toolkit made itself (a dropped text).
    enum class Join { NewStep, PreviousStep };
    explicit EditBlock(InsertionRoad &road, Join join = Join::NewStep);
    ~EditBlock();
    EditBlock(const EditBlock &) = delete;
    EditBlock &operator=(const EditBlock &) = delete;

private:
    InsertionRoad &m_road;
};
