// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/LinkPanel.h"

#include "links/LinkReason.h"
#include "files/FilePath.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A site can hold a great many broken links; the list shows the first.
constexpr int MaxShown = 20000;

enum Role { PageRole = Qt::UserRole, LineRole, ColumnRole };

} // namespace

LinkPanel::LinkPanel(QWidget *parent)
    : QDockWidget(tr("Odnośniki"), parent)
    , m_list(new QTreeWidget(this))
    , m_count(new QLabel(this))
{
    setObjectName(QStringLiteral("LinkPanel1"));
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::BottomDockWidgetArea);
    m_list->setObjectName(QStringLiteral("LinkList1"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({tr("Strona"), tr("Wiersz"), tr("Kolumna"), tr("Opis")});
    m_list->header()->setStretchLastSection(true);
    m_count->setObjectName(QStringLiteral("LinkCount1"));
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_count);
    setWidget(box);
    connect(m_list, &QTreeWidget::itemActivated, this, &LinkPanel::activated);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &LinkPanel::closeByKey);
}

QString LinkPanel::countText() const
{
    return m_count->text();
}

void LinkPanel::showReports(const std::vector<LinkReport> &reports, const QString &folder, bool takeFocus)
{
    m_list->clear();
    const QDir base(folder);
    QList<QTreeWidgetItem *> items;
    int hidden = 0;
    for (const LinkReport &report : reports) {
        const QString page = report.page.isEmpty() ? tr("(bez nazwy)")
                                                   : FilePath::shown(folder.isEmpty() ? report.page
                                                                                      : base.relativeFilePath(report.page));
        for (const LinkFinding &f : report.findings) {
            if (items.size() >= MaxShown) {
                ++hidden;
                continue;
            }
            auto *item = new QTreeWidgetItem;
            item->setText(0, page);
            item->setText(1, QString::number(f.line + 1));
            item->setText(2, QString::number(f.column + 1));
            item->setText(3, LinkReason::text(f));
            item->setData(0, PageRole, report.page);
            item->setData(0, LineRole, f.line + 1);
            item->setData(0, ColumnRole, f.column + 1);
            items.append(item);
        }
    }
    if (hidden > 0) {
        auto *more = new QTreeWidgetItem;
        more->setText(3, tr("... i %1 dalszych").arg(hidden));
        items.append(more);
    }
    m_list->addTopLevelItems(items);
    for (int column = 0; column < 3; ++column)
        m_list->resizeColumnToContents(column);
    if (!items.isEmpty())
        m_list->setCurrentItem(items.first());
    m_count->setText(LinkReason::count(reports));
    show();
    raise();
    if (takeFocus)
        m_list->setFocus();
}

void LinkPanel::activated()
{
    const QTreeWidgetItem *item = m_list->currentItem();
    if (!item || item->data(0, LineRole).toInt() <= 0)
        return;
    emit placeChosen(item->data(0, PageRole).toString(), item->data(0, LineRole).toInt(),
                     item->data(0, ColumnRole).toInt());
}

void LinkPanel::closeByKey()
{
    hide();
    emit closedByKey();
}
