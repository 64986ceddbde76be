// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MenuRows.h"

#include <QAction>
#include <QMenuBar>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>

MenuRows::MenuRows(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

QMenuBar *MenuRows::addRow(const char *name)
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QString::fromLatin1(name));
    m_layout->addWidget(bar);
    m_rows.append({{bar}});
    return bar;
}

void MenuRows::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    int at = 0;
    for (Row &row : m_rows)
        reflow(row, at);
}

// The row's menus, in their order, fill its bars one after the other; a
// bar is added when they need one more and removed when they need one less.
void MenuRows::reflow(Row &row, int &at)
{
    QList<QAction *> menus;
    for (QMenuBar *bar : row.bars)
        menus += bar->actions();
    const int room = roomInABar(row.bars.first());
    QList<QList<QAction *>> wanted(1);
    int used = 0;
    for (QAction *menu : menus) {
        const int width = itemWidth(row.bars.first(), menu);
        if (used > 0 && used + width > room) {
            wanted.append(QList<QAction *>());
            used = 0;
        }
        wanted.last() << menu;
        used += width;
    }
    const QString name = row.bars.first()->objectName();
    while (row.bars.size() < wanted.size()) {
        auto *bar = new QMenuBar(this);
        bar->setObjectName(name + QStringLiteral("Wrap%1").arg(row.bars.size()));
        m_layout->insertWidget(at + int(row.bars.size()), bar);
        row.bars << bar;
    }
    for (qsizetype i = 0; i < row.bars.size(); ++i) {
        QMenuBar *bar = row.bars[i];
        const QList<QAction *> target = i < wanted.size() ? wanted[i] : QList<QAction *>();
        if (bar->actions() == target)
            continue;
        for (QAction *menu : bar->actions())
            bar->removeAction(menu);
        bar->addActions(target);
    }
    while (row.bars.size() > wanted.size())
        delete row.bars.takeLast();
    at += int(row.bars.size());
}

// The width a menu's caption takes in a bar, as the style lays it out.
int MenuRows::itemWidth(const QMenuBar *bar, const QAction *menu) const
{
    QStyleOptionMenuItem option;
    option.initFrom(bar);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.text = menu->text();
    const QSize text = bar->fontMetrics().size(Qt::TextShowMnemonic, menu->text());
    const QSize item = bar->style()->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, bar);
    return item.width() + bar->style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, bar);
}

int MenuRows::roomInABar(const QMenuBar *bar) const
{
    const int margins = 2 * (bar->style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar)
                             + bar->style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar));
    // A few pixels to spare, so that the bar never needs its overflow button.
    return width() - margins - 8;
}
