#include "commands/TextareaForm.h"

#include "pickers/DialogParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Parts = DialogParts;

TTextareaDialog::TTextareaDialog(QWidget *parent)
    : QDialog(parent, Parts::fixedWindowFlags())
{
    setObjectName(QStringLiteral("TextareaDialog"));
    setWindowTitle(QStringLiteral("Opcje pola tekstowego"));

    Edit1 = Parts::numericField(this, "Edit1");
    Edit2 = Parts::numericField(this, "Edit2");
    Memo1 = Parts::multiLineField(this, "Memo1");
    const Parts::OkCancel buttons = Parts::okCancel(this);
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Ilość znaków w poziomie :"), this), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Ilość znaków w pionie :"), this), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(new QLabel(QStringLiteral("Tekst początkowy :"), this));
    main->addWidget(Memo1, 1);
    main->addLayout(Parts::buttonRow(buttons));
    setFixedSize(300, 200);

    Parts::tabOrder({Edit1, Edit2, Memo1, BitBtn1, BitBtn2});
}

TagMarkup::TextareaFields TTextareaDialog::fields() const
{
    // The numbers stay text: an empty field passes on as an empty string, for which the markup
    // leaves the attribute out.
    return {.columns = Edit1->text(), .rows = Edit2->text(), .initialText = Parts::crLfText(Memo1)};
}

void TTextareaDialog::showEvent(QShowEvent *event)
{
    // Clearing comes before the base class handles the event, so the old entries are gone when the
    // dialog appears.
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
