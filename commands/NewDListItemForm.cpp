#include "commands/NewDListItemForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

TNewDListItem::TNewDListItem(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NewDListItem"));
    setWindowTitle(QStringLiteral("Nowy element listy opisowej"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    auto *label1 = new QLabel(QStringLiteral("Nagłówek :"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    auto *label2 = new QLabel(QStringLiteral("Definicja :"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setTabChangesFocus(true);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFixedSize(300, 140);
    label1->setBuddy(Edit1);
    label2->setBuddy(Memo1);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn1->setEnabled(false);
    BitBtn2 = new QPushButton(QStringLiteral("Anuluj"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

    auto *grid = new QGridLayout;
    grid->addWidget(label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(label2, 1, 0, Qt::AlignTop);
    grid->addWidget(Memo1, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(Edit1, Memo1);
    setTabOrder(Memo1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    connect(Edit1, &QLineEdit::textChanged, this, &TNewDListItem::Edit1Change);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TNewDListItem::Edit1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

QString TNewDListItem::term() const { return Edit1->text(); }

QString TNewDListItem::definition() const
{
    // The raw text keeps a no-break space; only the block separators change.
    QString text = Memo1->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

void TNewDListItem::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TNewDListItem::FormShow()
{
    Edit1->clear();
    Memo1->clear();
    // The button state is set here directly, because clearing a line edit that is already empty
    // emits no textChanged.
    Edit1Change();
    Edit1->setFocus();
}

void TNewDListItem::Edit1Change()
{
    // Only emptiness is tested: a single space, or a bare line break in the definition, counts as
    // text.
    BitBtn1->setEnabled(!Edit1->text().isEmpty() && !Memo1->document()->isEmpty());
}
