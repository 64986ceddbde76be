// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitetools/SiteReplacePreview.h"

#include "sitetools/SiteToolMessages.h"
#include "pickers/DialogParts.h"
#include "site/SiteReplace.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Parts = DialogParts;

namespace {

constexpr int PageRole = Qt::UserRole;
constexpr int LoadedRole = Qt::UserRole + 1;
// A long line shows its start only.
constexpr int MaxShownLine = 300;

QString shownLine(const QString &line)
{
    return line.size() > MaxShownLine ? line.left(MaxShownLine) + QStringLiteral("…") : line;
}

} // namespace

TSiteReplacePreview::TSiteReplacePreview(QWidget *parent)
    : QDialog(parent, Parts::growingWindowFlags())
    , m_summary(new QLabel(this))
    , m_progress(Parts::named(new QProgressBar(this), "ProgressBar1"))
    , m_list(Parts::named(new QTreeWidget(this), "SitePreviewList1"))
    , Button1(Parts::named(new QPushButton(QStringLiteral("&Zamień w zaznaczonych"), this), "Button1"))
    , Button3(Parts::named(new QPushButton(QStringLiteral("Pokaż &wiersze"), this), "Button3"))
    , Button2(Parts::named(new QPushButton(QStringLiteral("&Anuluj"), this), "Button2"))
{
    setObjectName(QStringLiteral("SiteReplacePreview1"));
    setWindowTitle(QStringLiteral("Zamień w plikach: co się zmieni"));
    setModal(false);
    m_summary->setObjectName(QStringLiteral("SitePreviewSummary1"));
    m_progress->setFormat(QStringLiteral("%v z %m"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_list->setHeaderLabels({QStringLiteral("Strona"), QStringLiteral("Zestaw znaków"), QStringLiteral("Zmian")});
    m_list->setUniformRowHeights(true);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button3);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_progress);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(640, 420);

    Button1->setDefault(true);
    Parts::pressFocusedButtons(this);
    connect(Button1, &QPushButton::clicked, this, &TSiteReplacePreview::writeRequested);
    connect(Button3, &QPushButton::clicked, this, &TSiteReplacePreview::showCurrentLines);
    connect(Button2, &QPushButton::clicked, this, &TSiteReplacePreview::closeOrStop);
    connect(m_list, &QTreeWidget::itemExpanded, this, &TSiteReplacePreview::showLines);
    connect(m_list, &QTreeWidget::itemChanged, this, &TSiteReplacePreview::updateButtons);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &TSiteReplacePreview::updateButtons);
}

void TSiteReplacePreview::begin(const SiteQuery &query)
{
    m_query = query;
    m_pages.clear();
    m_list->clear();
    m_running = true;
    m_summary->setText(SiteToolMessages::searching(0, 0));
    m_progress->setRange(0, 0);
    m_progress->show();
    updateButtons();
}

void TSiteReplacePreview::addPage(const SitePage &page)
{
    auto *item = new QTreeWidgetItem(m_list, {QDir(m_query.folder).relativeFilePath(page.path), page.setName,
                                              QString::number(page.hits.size() + page.moreHits)});
    item->setData(0, PageRole, int(m_pages.size()));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Checked);
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    m_pages.append(page);
    if (!m_list->currentItem())
        m_list->setCurrentItem(item);
}

void TSiteReplacePreview::showProgress(int done, int total)
{
    m_progress->setRange(0, qMax(total, 1));
    m_progress->setValue(done);
    m_summary->setText(SiteToolMessages::searching(done, total));
}

void TSiteReplacePreview::finish(const SiteSummary &summary)
{
    m_running = false;
    m_progress->hide();
    m_summary->setText(SiteToolMessages::summary(summary));
    m_list->resizeColumnToContents(1);
    updateButtons();
    m_list->setFocus();
}

void TSiteReplacePreview::abandon()
{
    m_running = false;
    m_progress->hide();
    m_summary->setText(SiteToolMessages::abandoned());
    updateButtons();
}

void TSiteReplacePreview::showWriting(int done, int total)
{
    m_writing = true;
    m_progress->setRange(0, qMax(total, 1));
    m_progress->setValue(done);
    m_progress->show();
    m_summary->setText(SiteToolMessages::writing(done, total));
    Button2->setText(QStringLiteral("&Przerwij"));
    updateButtons();
}

void TSiteReplacePreview::writingDone()
{
    m_writing = false;
    m_progress->hide();
    Button2->setText(QStringLiteral("&Anuluj"));
    updateButtons();
    close();
}

QList<SitePage> TSiteReplacePreview::tickedPages() const
{
    QList<SitePage> ticked;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = m_list->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            ticked.append(m_pages.at(item->data(0, PageRole).toInt()));
    }
    return ticked;
}

// The page is read again for its lines; a page that changed meanwhile shows
// what it holds now.
void TSiteReplacePreview::showLines(QTreeWidgetItem *item)
{
    if (!item || item->parent() || item->data(0, LoadedRole).toBool())
        return;
    item->setData(0, LoadedRole, true);
    const SitePage &page = m_pages.at(item->data(0, PageRole).toInt());
    QList<SiteReplace::Change> changes;
    const FileResult<SitePage> previewed = SiteReplace::preview(page.path, m_query, &changes);
    const auto addRow = [item](const QString &text) {
        auto *row = new QTreeWidgetItem(item, {text});
        row->setFlags(Qt::ItemIsEnabled);
        row->setFirstColumnSpanned(true);
    };
    if (!previewed.ok()) {
        addRow(previewed.error().message());
        return;
    }
    for (const SiteReplace::Change &change : changes) {
        addRow(QStringLiteral("%1 przed: %2").arg(change.line + 1).arg(shownLine(change.before)));
        addRow(QStringLiteral("%1 po: %2").arg(change.line + 1).arg(shownLine(change.after)));
    }
    item->setExpanded(true);
}

void TSiteReplacePreview::showCurrentLines()
{
    QTreeWidgetItem *item = m_list->currentItem();
    while (item && item->parent())
        item = item->parent();
    showLines(item);
}

void TSiteReplacePreview::updateButtons()
{
    bool anyTicked = false;
    for (int i = 0; i < m_list->topLevelItemCount() && !anyTicked; ++i)
        anyTicked = m_list->topLevelItem(i)->checkState(0) == Qt::Checked;
    Button1->setEnabled(!m_running && !m_writing && anyTicked);
    Button3->setEnabled(m_list->currentItem() != nullptr);
}

void TSiteReplacePreview::closeOrStop()
{
    if (m_writing)
        emit writeCancelRequested();
    else
        close();
}

void TSiteReplacePreview::keyPressEvent(QKeyEvent *e)
{
    if (m_writing && e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        emit writeCancelRequested();
        return;
    }
    if (m_running && e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        emit cancelRequested();
        return;
    }
    QDialog::keyPressEvent(e);
}

// While writing it stays until the pages begun are written; it closes then.
void TSiteReplacePreview::reject()
{
    if (m_writing) {
        emit writeCancelRequested();
        return;
    }
    if (m_running)
        emit cancelRequested();
    QDialog::reject();
}
