// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ViewText.h"

#include <QPointer>

class TextStore;

// A store's lines as a view shows them: a change inside one line reaches
// the view as lineEdited, one that adds or removes line breaks as changed.
class StoreViewText : public ViewText
{
    Q_OBJECT

public:
    // The store is not owned and must outlive this text or tell it first
    // (a destroyed store leaves an empty text).
    explicit StoreViewText(TextStore *store, QObject *parent = nullptr);

    int lineCount() const override;
    // A copy of the one line (the store's blocks move under edits).
    QString lineText(int line) const override;
    qsizetype lineLength(int line) const override;

private:
    void storeChanged(qsizetype position, qsizetype removed, qsizetype added);

    QPointer<TextStore> m_store;
    // The store's lines before its last change, to tell the removed breaks.
    qsizetype m_lines = 0;
};
