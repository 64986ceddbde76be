// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitetools/SiteHitDelegate.h"

#include <QApplication>
#include <QPainter>

void SiteHitDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int length = index.data(MarkLengthRole).toInt();
    if (length <= 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    const int start = qBound(0, index.data(MarkStartRole).toInt(), int(text.size()));
    const int end = qMin(int(text.size()), start + length);
    // The row's frame and selection as the style draws them, without text.
    opt.text.clear();
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget).adjusted(2, 0, -2, 0);
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorRole textRole = selected ? QPalette::HighlightedText : QPalette::Text;
    QFont bold = opt.font;
    bold.setBold(true);
    const QFontMetrics plainMetrics(opt.font);
    const QFontMetrics boldMetrics(bold);

    painter->save();
    painter->setClipRect(area);
    int x = area.left();
    const auto draw = [&](const QString &part, const QFont &font, const QFontMetrics &metrics) {
        painter->setFont(font);
        const int width = metrics.horizontalAdvance(part);
        painter->drawText(QRect(x, area.top(), width + 1, area.height()), Qt::AlignVCenter | Qt::AlignLeft, part);
        x += width;
    };
    painter->setPen(opt.palette.color(QPalette::Active, textRole));
    draw(text.left(start), opt.font, plainMetrics);
    const QString hit = text.mid(start, end - start);
    if (!selected) {
        // Half the highlight's colour over the row reads on light and dark themes.
        QColor mark = opt.palette.color(QPalette::Active, QPalette::Highlight);
        mark.setAlpha(90);
        painter->fillRect(QRect(x, area.top() + 1, boldMetrics.horizontalAdvance(hit), area.height() - 2), mark);
    }
    draw(hit, bold, boldMetrics);
    draw(text.mid(end), opt.font, plainMetrics);
    painter->restore();
}
