// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ValidationPanel.h"

#include <QHeaderView>
#include <QShortcut>
#include <QTreeWidget>

namespace {

// A broken large page can hold hundreds of thousands of problems; the list
// shows the first ones and says how many more there are.
constexpr qsizetype MaxShown = 10000;

} // namespace

ValidationPanel::ValidationPanel(QWidget *parent)
    : QDockWidget(tr("Sprawdzenie poprawności"), parent)
    , m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("ValidationPanel1"));
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::BottomDockWidgetArea);
    m_list->setObjectName(QStringLiteral("ValidationList1"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({tr("Wiersz"), tr("Kolumna"), tr("Rodzaj"), tr("Opis")});
    m_list->header()->setStretchLastSection(true);
    setWidget(m_list);
    connect(m_list, &QTreeWidget::itemActivated, this, &ValidationPanel::activated);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &ValidationPanel::closeByKey);
}

void ValidationPanel::closesOnEscapeIn(QWidget &editor)
{
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), &editor);
    esc->setContext(Qt::WidgetShortcut);
    esc->setEnabled(isVisible());
    connect(esc, &QShortcut::activated, this, &ValidationPanel::closeByKey);
    connect(this, &QDockWidget::visibilityChanged, esc, &QShortcut::setEnabled);
}

QString ValidationPanel::summary(const HtmlValidator::Report &report)
{
    if (!report.failure.isEmpty())
        return report.failure;
    if (report.errors == 0 && report.warnings == 0)
        return tr("Strona nie ma błędów ani ostrzeżeń.");
    return tr("Błędy: %1, ostrzeżenia: %2").arg(report.errors).arg(report.warnings);
}

void ValidationPanel::showReport(const HtmlValidator::Report &report)
{
    m_list->clear();
    QList<QTreeWidgetItem *> items;
    const qsizetype shown = qMin(report.messages.size(), MaxShown);
    items.reserve(shown + 2);
    // A check that ended early says so first, above what it found.
    if (!report.failure.isEmpty()) {
        auto *failure = new QTreeWidgetItem;
        failure->setText(2, tr("Błąd"));
        failure->setText(3, report.failure);
        items.append(failure);
    }
    for (const HtmlValidator::Message &m : report.messages.first(shown)) {
        auto *item = new QTreeWidgetItem;
        item->setText(0, m.line > 0 ? QString::number(m.line) : QString());
        item->setText(1, m.column > 0 ? QString::number(m.column) : QString());
        item->setText(2, m.level == HtmlValidator::Message::Error ? tr("Błąd") : tr("Ostrzeżenie"));
        item->setText(3, m.text);
        item->setData(0, Qt::UserRole, m.line);
        item->setData(1, Qt::UserRole, m.column);
        items.append(item);
    }
    // The counts cover the messages the check did not hand over too.
    const qint64 all = qMax<qint64>(report.messages.size(), qint64(report.errors) + report.warnings);
    if (shown < all) {
        auto *more = new QTreeWidgetItem;
        more->setText(3, tr("... i %1 dalszych").arg(all - shown));
        items.append(more);
    }
    m_list->addTopLevelItems(items);
    m_list->resizeColumnToContents(0);
    m_list->resizeColumnToContents(1);
    m_list->resizeColumnToContents(2);
    if (!items.isEmpty())
        m_list->setCurrentItem(items.first());
    show();
    raise();
    m_list->setFocus();
}

void ValidationPanel::activated()
{
    const QTreeWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    const int line = item->data(0, Qt::UserRole).toInt();
    if (line > 0)
        emit placeChosen(line, qMax(1, item->data(1, Qt::UserRole).toInt()));
}

void ValidationPanel::closeByKey()
{
    hide();
    emit closedByKey();
}
