// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// Paints a hit's row with the hit itself bold on the highlight's colour; the
// row's text is plain and its mark two numbers in roles, so ten thousand
// rows cost no rich text.
class SiteHitDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The mark's start and length in the row's text.
    static constexpr int MarkStartRole = Qt::UserRole + 10;
    static constexpr int MarkLengthRole = Qt::UserRole + 11;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
