// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitetools/SiteResultsPanel.h"

#include "sitetools/SiteHitDelegate.h"
#include "sitetools/SiteToolMessages.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Role { PathRole = Qt::UserRole, LineRole, ColumnRole, LengthRole };

// A row shows this much of a long line around its hit.
constexpr int ContextBefore = 60;
constexpr int ContextAfter = 200;

} // namespace

SiteResultsPanel::SiteResultsPanel(QWidget *parent)
    : QDockWidget(tr("Znalezione w plikach"), parent)
    , m_summary(new QLabel(this))
    , m_progress(new QProgressBar(this))
    , m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("SiteResultsPanel1"));
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::BottomDockWidgetArea);
    m_summary->setObjectName(QStringLiteral("SiteSummary1"));
    m_summary->setTextFormat(Qt::PlainText);
    m_progress->setObjectName(QStringLiteral("SiteProgress1"));
    // Files done of all, as the summary counts them.
    m_progress->setFormat(QStringLiteral("%v z %m"));
    m_list->setObjectName(QStringLiteral("SiteResults1"));
    m_list->setHeaderHidden(true);
    m_list->setUniformRowHeights(true);
    m_list->setItemDelegate(new SiteHitDelegate(m_list));
    m_list->header()->setStretchLastSection(true);

    auto *body = new QWidget(this);
    auto *top = new QHBoxLayout;
    top->addWidget(m_summary, 1);
    top->addWidget(m_progress);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    setWidget(body);

    connect(m_list, &QTreeWidget::itemActivated, this, &SiteResultsPanel::activated);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &SiteResultsPanel::escapePressed);
}

void SiteResultsPanel::begin(const QString &folder)
{
    m_list->clear();
    m_folder = folder;
    m_shownHits = 0;
    m_hiddenHits = 0;
    m_more = nullptr;
    m_running = true;
    m_summary->setText(SiteToolMessages::searching(0, 0));
    m_progress->setRange(0, 0);
    m_progress->show();
    show();
    raise();
}

void SiteResultsPanel::addPage(const SitePage &page)
{
    const QString relative = QDir(m_folder).relativeFilePath(page.path);
    const int count = int(page.hits.size()) + page.moreHits;
    auto *group = new QTreeWidgetItem(m_list, {SiteToolMessages::pageHeading(relative, page.setName, count, page.skippedLines)});
    group->setData(0, PathRole, page.path);
    group->setData(0, LineRole, -1);
    for (const SiteHit &hit : page.hits) {
        if (m_shownHits >= MaxShownHits) {
            ++m_hiddenHits;
            continue;
        }
        addHit(group, page.path, hit);
    }
    // Past the library's own cap a page hands over only its count.
    m_hiddenHits += page.moreHits;
    if (m_hiddenHits > 0) {
        if (!m_more)
            m_more = new QTreeWidgetItem;
        else
            m_list->takeTopLevelItem(m_list->indexOfTopLevelItem(m_more));
        m_more->setText(0, SiteToolMessages::moreHits(m_hiddenHits));
        m_list->addTopLevelItem(m_more);
    }
    // Groups open as they come while the list is short.
    if (m_shownHits <= 2000)
        group->setExpanded(true);
    if (!m_list->currentItem() && group->childCount() > 0)
        m_list->setCurrentItem(group->child(0));
}

void SiteResultsPanel::addHit(QTreeWidgetItem *group, const QString &path, const SiteHit &hit)
{
    // A long line shows the stretch around its hit.
    const qsizetype from = qMax<qsizetype>(0, hit.column - ContextBefore);
    const qsizetype to = qMin<qsizetype>(hit.lineText.size(), hit.column + hit.length + ContextAfter);
    QString shown = hit.lineText.mid(from, to - from);
    // Tabs and other controls would break the row's measure.
    for (QChar &c : shown) {
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    }
    QString prefix = QString::number(hit.line + 1) + QStringLiteral(": ");
    if (from > 0)
        prefix += QStringLiteral("…");
    auto *row = new QTreeWidgetItem(group, {prefix + shown});
    row->setData(0, PathRole, path);
    row->setData(0, LineRole, hit.line);
    row->setData(0, ColumnRole, hit.column);
    row->setData(0, LengthRole, hit.length);
    row->setData(0, SiteHitDelegate::MarkStartRole, int(prefix.size() + hit.column - from));
    row->setData(0, SiteHitDelegate::MarkLengthRole, hit.length);
    ++m_shownHits;
}

void SiteResultsPanel::showProgress(int done, int total)
{
    m_progress->setRange(0, qMax(total, 1));
    m_progress->setValue(done);
    m_summary->setText(SiteToolMessages::searching(done, total));
}

void SiteResultsPanel::finish(const SiteSummary &summary)
{
    m_running = false;
    m_progress->hide();
    m_summary->setText(SiteToolMessages::summary(summary));
    m_list->setFocus();
}

void SiteResultsPanel::abandon()
{
    m_running = false;
    m_progress->hide();
    m_summary->setText(SiteToolMessages::abandoned());
}

void SiteResultsPanel::activated(QTreeWidgetItem *item)
{
    if (!item || item->data(0, PathRole).toString().isEmpty())
        return;
    // A page's heading opens it at its first hit.
    if (item->data(0, LineRole).toInt() < 0) {
        if (item->childCount() == 0)
            return;
        item = item->child(0);
    }
    emit hitChosen(item->data(0, PathRole).toString(), item->data(0, LineRole).toInt(),
                   item->data(0, ColumnRole).toInt(), item->data(0, LengthRole).toInt());
}

void SiteResultsPanel::escapePressed()
{
    if (m_running) {
        emit cancelRequested();
        return;
    }
    hide();
    emit closedByKey();
}
