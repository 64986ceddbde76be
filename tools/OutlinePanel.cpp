// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/OutlinePanel.h"

#include "html/OutlineSource.h"
#include "html/PageOutline.h"
#include "page/PageDocument.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QHash>
#include <QHeaderView>
#include <QSet>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>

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

OutlinePanel::~OutlinePanel() = default;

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
}

void OutlinePanel::readStep()
{
    QElapsedTimer clock;
    clock.start();
    while (!m_reading->step(LinesPerCall)) {
        if (clock.nsecsElapsed() > StepBudgetNs)
            return;
    }
    m_steps->stop();
    showEntries();
    m_shownRevision = m_readingRevision;
    stopReading();
}

// Puts the new reading in the tree; the rows the user folded stay folded,
// and the current row stays current where the page still has it.
void OutlinePanel::showEntries()
{
    QSet<QString> folded;
    QString currentKey;
    int currentLine = -1;
    if (const QTreeWidgetItem *current = m_tree->currentItem()) {
        currentKey = current->data(0, KeyRole).toString();
        currentLine = current->data(0, LineRole).toInt();
    }
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->childCount() > 0 && !(*it)->isExpanded())
            folded.insert((*it)->data(0, KeyRole).toString());
    }

    const std::vector<PageOutline::Entry> &entries = m_reading->entries();
    const int shown = int(qMin<size_t>(entries.size(), MaxShown));
    std::vector<QTreeWidgetItem *> items(shown);
    QList<QTreeWidgetItem *> top;
    QHash<QString, int> seen;
    QTreeWidgetItem *current = nullptr;
    QTreeWidgetItem *nearest = nullptr;
    for (int i = 0; i < shown; ++i) {
        const PageOutline::Entry &e = entries[i];
        auto *item = new QTreeWidgetItem;
        const QString text = caption(e);
        item->setText(0, text);
        item->setText(1, QString::number(e.line + 1));
        item->setData(0, LineRole, e.line);
        item->setData(0, ColumnRole, e.column);
        item->setData(0, KeyRole, keyOf(text, seen));
        items[i] = item;
        if (e.parent >= 0)
            items[e.parent]->addChild(item);
        else
            top.append(item);
        if (!currentKey.isEmpty() && item->data(0, KeyRole).toString() == currentKey)
            current = item;
        if (!nearest || (currentLine >= 0 && e.line <= currentLine))
            nearest = item;
    }
    if (entries.size() > size_t(shown)) {
        auto *more = new QTreeWidgetItem;
        more->setText(0, tr("... i %1 dalszych").arg(entries.size() - shown));
        top.append(more);
    }
    m_tree->clear();
    m_tree->addTopLevelItems(top);
    m_tree->expandAll();
    for (QTreeWidgetItem *item : items) {
        if (folded.contains(item->data(0, KeyRole).toString()))
            item->setExpanded(false);
    }
    if (QTreeWidgetItem *chosen = current ? current : nearest)
        m_tree->setCurrentItem(chosen);
}

void OutlinePanel::activated(QTreeWidgetItem *item)
{
    if (!item || !item->data(0, LineRole).isValid())
        return;
    emit placeChosen(item->data(0, LineRole).toInt() + 1, item->data(0, ColumnRole).toInt() + 1);
}
