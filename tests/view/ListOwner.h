// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ViewEdit.h"

#include <QKeySequence>
#include <QList>
#include <QObject>

class ListText;
class TextView;

// What the editor will be to its view, over a list of lines: applies each
// edit the view asks for, puts the caret after it, and keeps what was asked.
class ListOwner : public QObject
{
    Q_OBJECT

public:
    ListOwner(TextView &view, ListText &text);

    QList<ViewEdit> edits;
    QList<QKeySequence::StandardKey> actions;

private:
    void apply(const ViewEdit &edit);

    TextView &m_view;
    ListText &m_text;
};
