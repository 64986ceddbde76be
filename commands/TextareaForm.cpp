#include "commands/TextareaForm.h"

#include "pickers/NumericKeyFilter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

template <typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TTextareaDialog::TTextareaDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TextareaDialog"));
    setWindowTitle(QStringLiteral("Opcje pola tekstowego"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    Edit1 = named(new QLineEdit(this), "Edit1");
    NumericKeyFilter::install(Edit1);
    Edit2 = named(new QLineEdit(this), "Edit2");
    NumericKeyFilter::install(Edit2);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setTabChangesFocus(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BitBtn1 = named(new QPushButton(QStringLiteral("OK"), this), "BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn2 = named(new QPushButton(QStringLiteral("Anuluj"), this), "BitBtn2");

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Ilość znaków w poziomie :"), this), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Ilość znaków w pionie :"), this), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(new QLabel(QStringLiteral("Tekst początkowy :"), this));
    main->addWidget(Memo1, 1);
    main->addLayout(buttons);
    setFixedSize(300, 200);

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Memo1);
    setTabOrder(Memo1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

QString TTextareaDialog::columnsText() const { return Edit1->text(); }
QString TTextareaDialog::rowsText() const { return Edit2->text(); }

QString TTextareaDialog::initialText() const
{
    QString text = Memo1->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

void TTextareaDialog::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TTextareaDialog::FormShow()
{
    Edit1->clear();
    Edit2->clear();
    Memo1->clear();
    Edit1->setFocus();
}
