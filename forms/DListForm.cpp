// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/DListForm.h"

#include "forms/NewDListItemForm.h"
#include "pickers/DialogParts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Parts = DialogParts;

namespace {

constexpr int TermColumn = 0;
constexpr int DefinitionColumn = 1;
// The definition as written, line breaks included; the column shows one line.
constexpr int DefinitionRole = Qt::UserRole;

// Only the term can be edited in place; a definition is re-entered instead.
class TermOnlyDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        if (index.column() != TermColumn)
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
};

QToolButton *signButton(QWidget *parent, const char *name, const QString &sign)
{
    auto *button = Parts::named(new QToolButton(parent), name);
    button->setText(sign);
    button->setFocusPolicy(Qt::StrongFocus);
    QFont font = button->font();
    font.setBold(true);
    font.setPointSize(16);
    button->setFont(font);
    // A square as large as the sign needs.
    const QSize hint = button->sizeHint();
    const int side = std::max({32, hint.width(), hint.height()});
    button->setFixedSize(side, side);
    return button;
}

} // namespace

TDListDialog::TDListDialog(TNewDListItem &newItem, QWidget *parent)
    : QDialog(parent, Parts::growingWindowFlags())
    , m_newItem(newItem)
{
    setObjectName(QStringLiteral("DListDialog"));
    setWindowTitle(QStringLiteral("Lista opisowa"));

    ListView1 = Parts::named(new QTreeWidget(this), "ListView1");
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({QStringLiteral("nagłówek"), QStringLiteral("definicja")});
    ListView1->setColumnWidth(TermColumn, 120);
    ListView1->setColumnWidth(DefinitionColumn, 220);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setItemDelegate(new TermOnlyDelegate(ListView1));
    ListView1->setMinimumSize(360, 200);
    SpeedButton1 = signButton(this, "SpeedButton1", QStringLiteral("+"));
    SpeedButton2 = signButton(this, "SpeedButton2", QStringLiteral("-"));
    const Parts::OkCancel buttons = Parts::okCancel(this);
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;

    auto *side = new QVBoxLayout;
    side->addWidget(SpeedButton1);
    side->addWidget(SpeedButton2);
    side->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(ListView1, 1);
    top->addLayout(side);
    // The list grows with the window.
    Parts::fieldsBesideButtons(this, top, buttons, Parts::Sizing::Grows);

    Parts::tabOrder({ListView1, SpeedButton1, SpeedButton2, BitBtn1, BitBtn2});

    connect(SpeedButton1, &QToolButton::clicked, this, &TDListDialog::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TDListDialog::SpeedButton2Click);
}

TagMarkup::DefinitionListFields TDListDialog::fields() const
{
    TagMarkup::DefinitionListFields f;
    for (int row = 0; row < ListView1->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = ListView1->topLevelItem(row);
        f.items.append({item->text(TermColumn),
                        item->data(DefinitionColumn, DefinitionRole).toString()});
    }
    return f;
}

void TDListDialog::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TDListDialog::FormShow()
{
    ListView1->clear();
    ListView1->setFocus();
}

void TDListDialog::SpeedButton1Click()
{
    if (m_newItem.exec() == QDialog::Accepted) {
        addRow(m_newItem.fields());
        Parts::focusFilled(ListView1);
    }
}

void TDListDialog::SpeedButton2Click()
{
    const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
    if (selected.isEmpty())
        return;
    delete selected.first();
    // The view would make the next row current and selected, and a second
    // "-" would remove it too.
    ListView1->selectionModel()->clear();
}

void TDListDialog::addRow(const TagMarkup::DefinitionItem &row)
{
    auto *item = new QTreeWidgetItem(ListView1);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setText(TermColumn, row.term);
    QString shown = row.definition;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    item->setText(DefinitionColumn, shown);
    item->setData(DefinitionColumn, DefinitionRole, row.definition);
}
