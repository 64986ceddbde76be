// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/OutlinePanel.h"

#include "html/OutlineSource.h"
#include "html/PageOutline.h"
#include "page/PageDocument.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QHash>
#include <QHeaderView>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>

#include <utility>
#include <vector>

namespace {

// The outline is read again this long after the last change.
constexpr int PauseMs = 300;
// A step of reading leaves the event loop again after this long, well
// within a frame.
constexpr qint64 StepBudgetNs = 4'000'000;
constexpr int LinesPerCall = 32;

constexpr int LineRole = Qt::UserRole;
constexpr int ColumnRole = Qt::UserRole + 1;
constexpr int KeyRole = Qt::UserRole + 2;

// The page's lines for the outline, stepped from one to the next rather
// than looked up each time.
class PageLines : public OutlineSource
{
public:
    explicit PageLines(const PageDocument &page) : m_page(page), m_count(page.lineCount()) {}
    int lineCount() const override { return m_count; }
    QString lineText(int index) const override
    {
        if (m_last.isValid() && m_last.number() + 1 == index)
            m_last = m_last.next();
        else
            m_last = m_page.line(index);
        return m_last.isValid() ? m_last.text() : QString();
    }

private:
    const PageDocument &m_page;
    int m_count;
    mutable PageDocument::Line m_last;
};

QString caption(const PageOutline::Entry &e)
{
    switch (e.kind) {
    case PageOutline::Entry::Heading:
        return QStringLiteral("H%1 %2").arg(e.level).arg(e.text);
    case PageOutline::Entry::Anchor:
        return OutlinePanel::tr("Kotwica: %1").arg(e.text);
    case PageOutline::Entry::Form:
        return e.text.isEmpty() ? OutlinePanel::tr("Formularz") : OutlinePanel::tr("Formularz: %1").arg(e.text);
    case PageOutline::Entry::Table:
        return e.text.isEmpty() ? OutlinePanel::tr("Tabela") : OutlinePanel::tr("Tabela: %1").arg(e.text);
    }
    return {};
}

// What a row is known by from one reading to the next: its caption and
// how many rows before it have the same.
QString keyOf(const QString &caption, QHash<QString, int> &seen)
{
    return caption + u'\x1f' + QString::number(seen[caption]++);
}

} // namespace

OutlinePanel::OutlinePanel(PageDocument &page, QWidget *parent)
    : QDockWidget(tr("Struktura strony"), parent)
    , m_page(page)
    , m_tree(new QTreeWidget(this))
    , m_pause(new QTimer(this))
    , m_steps(new QTimer(this))
{
    setObjectName(QStringLiteral("OutlinePanel1"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    m_tree->setObjectName(QStringLiteral("OutlineTree1"));
    m_tree->setUniformRowHeights(true);
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->setHeaderLabels({tr("Element"), tr("Wiersz")});
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_tree->setMinimumWidth(200);
    setWidget(m_tree);
    m_pause->setSingleShot(true);
    m_pause->setInterval(PauseMs);
    m_steps->setInterval(0);
    connect(m_pause, &QTimer::timeout, this, &OutlinePanel::startReading);
    connect(m_steps, &QTimer::timeout, this, &OutlinePanel::readStep);
    connect(&m_page, &PageDocument::contentsChange, this, &OutlinePanel::pageChanged);
    connect(m_tree, &QTreeWidget::itemActivated, this, &OutlinePanel::activated);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &OutlinePanel::escapePressed);
}

// The rows not in the tree are the panel's own to delete.
OutlinePanel::~OutlinePanel()
{
    stopReading();
    qDeleteAll(m_old);
}

void OutlinePanel::showAndFocus()
{
    show();
    raise();
    m_tree->setFocus();
}

bool OutlinePanel::isCurrent() const
{
    return m_shownRevision == m_page.revision();
}

void OutlinePanel::showEvent(QShowEvent *event)
{
    QDockWidget::showEvent(event);
    if (!isCurrent() && !m_reading)
        startReading();
}

// Hidden, the panel reads nothing.
void OutlinePanel::hideEvent(QHideEvent *event)
{
    QDockWidget::hideEvent(event);
    m_pause->stop();
    stopReading();
}

void OutlinePanel::closeEvent(QCloseEvent *event)
{
    QDockWidget::closeEvent(event);
    if (event->isAccepted())
        emit closedByUser();
}

void OutlinePanel::pageChanged()
{
    // Laying out a line touches the store without changing its text.
    if (m_page.revision() == (m_reading ? m_readingRevision : m_shownRevision))
        return;
    // A reading's lines are no longer the page's.
    stopReading();
    if (isVisible())
        m_pause->start();
}

void OutlinePanel::startReading()
{
    stopReading();
    m_source = std::make_unique<PageLines>(m_page);
    m_reading = std::make_unique<PageOutline>(*m_source);
    m_readingRevision = m_page.revision();
    m_steps->start();
}

void OutlinePanel::stopReading()
{
    m_steps->stop();
    m_reading.reset();
    m_source.reset();
    m_readingRevision = -1;
    // Deleting the rows at the top deletes those under them.
    qDeleteAll(m_top);
    m_top.clear();
    m_rows.clear();
    m_seen.clear();
    m_kept = {};
}

void OutlinePanel::readStep()
{
    // An edit whose change signal is still held back (an open edit group)
    // has made the reading's lines stale already.
    if (m_page.revision() != m_readingRevision) {
        stopReading();
        m_pause->start();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (!m_reading->isDone()) {
        if (m_reading->step(LinesPerCall))
            break;
        if (clock.nsecsElapsed() > StepBudgetNs)
            return;
    }
    if (!makeRows(StepBudgetNs, clock.nsecsElapsed()))
        return;
    m_steps->stop();
    showRows();
    m_shownRevision = m_readingRevision;
    m_top.clear();
    m_rows.clear();
    stopReading();
}

// Makes the rows of the entries read, outside the tree; false when the
// step's time ran out first.
bool OutlinePanel::makeRows(qint64 budgetNs, qint64 spentNs)
{
    QElapsedTimer clock;
    clock.start();
    const std::vector<PageOutline::Entry> &entries = m_reading->entries();
    const size_t shown = entries.size();
    if (m_rows.empty())
        keepState();
    while (m_rows.size() < shown) {
        const PageOutline::Entry &e = entries[m_rows.size()];
        auto *row = new QTreeWidgetItem;
        const QString text = caption(e);
        row->setText(0, text);
        row->setText(1, QString::number(e.line + 1));
        row->setData(0, LineRole, e.line);
        row->setData(0, ColumnRole, e.column);
        const QString key = keyOf(text, m_seen);
        row->setData(0, KeyRole, key);
        if (m_kept.folded.contains(key))
            m_kept.toFold.append(row);
        if (!m_kept.exact) {
            m_kept.exact = key == m_kept.currentKey;
            if (m_kept.exact || !m_kept.chosen || e.line <= m_kept.currentLine)
                m_kept.chosen = row;
        }
        if (e.parent >= 0)
            m_rows[e.parent]->addChild(row);
        else
            m_top.append(row);
        m_rows.push_back(row);
        if ((m_rows.size() & 63) == 0 && spentNs + clock.nsecsElapsed() > budgetNs)
            return false;
    }
    if (m_reading->leftOut() > 0) {
        auto *more = new QTreeWidgetItem;
        more->setText(0, tr("... i %1 dalszych").arg(m_reading->leftOut()));
        m_top.append(more);
    }
    return true;
}

// What of the tree the next one keeps: the rows the user folded and the
// current row, found again by their keys (or the row at or before the
// current one's line).
void OutlinePanel::keepState()
{
    m_kept = {};
    if (const QTreeWidgetItem *current = m_tree->currentItem(); current && current->data(0, LineRole).isValid()) {
        m_kept.currentKey = current->data(0, KeyRole).toString();
        m_kept.currentLine = current->data(0, LineRole).toInt();
    }
    for (QTreeWidgetItemIterator it(m_tree, QTreeWidgetItemIterator::HasChildren); *it; ++it) {
        if (!(*it)->isExpanded())
            m_kept.folded.insert((*it)->data(0, KeyRole).toString());
    }
}

// Puts the rows made in the tree in place of the old ones, in one change;
// the old ones are deleted a moment after.
void OutlinePanel::showRows()
{
    m_old += m_tree->invisibleRootItem()->takeChildren();
    QTimer::singleShot(0, this, [this] { qDeleteAll(std::exchange(m_old, {})); });
    m_tree->addTopLevelItems(m_top);
    m_tree->expandAll();
    for (QTreeWidgetItem *row : std::as_const(m_kept.toFold))
        row->setExpanded(false);
    if (m_kept.chosen)
        m_tree->setCurrentItem(m_kept.chosen);
    m_kept = {};
}

void OutlinePanel::activated(QTreeWidgetItem *item)
{
    if (!item || !item->data(0, LineRole).isValid())
        return;
    emit placeChosen(item->data(0, LineRole).toInt() + 1, item->data(0, ColumnRole).toInt() + 1);
}
