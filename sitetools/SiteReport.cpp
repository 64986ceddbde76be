// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitetools/SiteReport.h"

#include "sitetools/SiteToolMessages.h"
#include "pickers/DialogParts.h"

#include <QDir>

#include <algorithm>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Parts = DialogParts;

namespace {

int countOf(const QList<TSiteReport::Line> &lines, TSiteReport::Line::Kind kind)
{
    return int(std::count_if(lines.begin(), lines.end(), [kind](const TSiteReport::Line &l) { return l.kind == kind; }));
}

} // namespace

TSiteReport::TSiteReport(QWidget *parent)
    : QDialog(parent, Parts::growingWindowFlags())
    , m_summary(new QLabel(this))
    , m_list(Parts::named(new QTreeWidget(this), "SiteReportList1"))
    , Button1(Parts::named(new QPushButton(QStringLiteral("&Cofnij zamianę w plikach"), this), "Button1"))
    , Button2(Parts::named(new QPushButton(QStringLiteral("Zam&knij"), this), "Button2"))
{
    setObjectName(QStringLiteral("SiteReport1"));
    setModal(false);
    m_summary->setObjectName(QStringLiteral("SiteReportSummary1"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_list->setHeaderLabels({QStringLiteral("Strona"), QStringLiteral("Wynik")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->header()->setStretchLastSection(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(640, 360);

    Button2->setDefault(true);
    Parts::pressFocusedButtons(this);
    // Pressed once: the undo runs on, and a second press would reach the replace before.
    connect(Button1, &QPushButton::clicked, this, [this] {
        Button1->setEnabled(false);
        emit undoRequested();
    });
    connect(Button2, &QPushButton::clicked, this, &TSiteReport::close);
}

void TSiteReport::fill(const QList<Line> &lines, const QString &folder)
{
    m_list->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(lines.size());
    for (const Line &line : lines)
        items.append(new QTreeWidgetItem({QDir(folder).relativeFilePath(line.path), line.text}));
    m_list->addTopLevelItems(items);
    m_list->resizeColumnToContents(0);
    show();
    raise();
    activateWindow();
    m_list->setFocus();
}

void TSiteReport::showReplace(const QList<Line> &lines, const QString &folder, bool undoable)
{
    setWindowTitle(QStringLiteral("Zamień w plikach: sprawozdanie"));
    m_summary->setText(SiteToolMessages::reportSummary(countOf(lines, Line::Kind::Written),
                                                   countOf(lines, Line::Kind::InEditor),
                                                   countOf(lines, Line::Kind::Skipped),
                                                   countOf(lines, Line::Kind::Failed)));
    Button1->setVisible(undoable);
    Button1->setEnabled(undoable);
    fill(lines, folder);
}

void TSiteReport::showUndo(const QList<Line> &lines, const QString &folder)
{
    setWindowTitle(QStringLiteral("Cofnięcie zamiany w plikach"));
    m_summary->setText(SiteToolMessages::undoSummary(countOf(lines, Line::Kind::Restored),
                                                 countOf(lines, Line::Kind::Skipped),
                                                 countOf(lines, Line::Kind::Failed)));
    Button1->setVisible(false);
    fill(lines, folder);
}
