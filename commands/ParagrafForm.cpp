#include "commands/ParagrafForm.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TParagrafDialog::TParagrafDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ParagrafDialog"));
    setWindowTitle(QStringLiteral("Właściwości akapitu"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    auto *label1 = new QLabel(QStringLiteral("Wyrównanie akapitu :"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QString(), QStringLiteral("left"), QStringLiteral("right"),
                         QStringLiteral("center"), QStringLiteral("justify")});
    label1->setBuddy(ComboBox1);
    auto *bevel1 = new QFrame(this);
    bevel1->setObjectName(QStringLiteral("Bevel1"));
    bevel1->setFrameShape(QFrame::HLine);
    bevel1->setFrameShadow(QFrame::Sunken);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Anuluj"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

    auto *row = new QHBoxLayout;
    row->addWidget(label1);
    row->addWidget(ComboBox1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto *main = new QVBoxLayout(this);
    main->addLayout(row);
    main->addWidget(bevel1);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);
    ComboBox1->setMinimumWidth(120);

    setTabOrder(ComboBox1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

QString TParagrafDialog::alignment() const { return ComboBox1->currentText(); }

void TParagrafDialog::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TParagrafDialog::FormShow()
{
    ComboBox1->setCurrentIndex(0);
    BitBtn1->setFocus();
}
