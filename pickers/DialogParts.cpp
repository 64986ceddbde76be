#include "pickers/DialogParts.h"

#include "engine/EditorText.h"
#include "pickers/Kolory.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

Qt::WindowFlags DialogParts::fixedWindowFlags()
{
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
           | Qt::MSWindowsFixedSizeDialogHint;
}

QPushButton *DialogParts::okButton(QDialog *dialog, const char *name, OkPress press)
{
    auto *ok = named(new QPushButton(QStringLiteral("OK"), dialog), name);
    ok->setDefault(true);
    if (press == OkPress::Accepts)
        QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return ok;
}

QPushButton *DialogParts::cancelButton(QDialog *dialog, const char *name)
{
    auto *cancel = named(new QPushButton(QStringLiteral("Anuluj"), dialog), name);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return cancel;
}

DialogParts::OkCancel DialogParts::okCancel(QDialog *dialog, OkPress press)
{
    QPushButton *ok = okButton(dialog, "BitBtn1", press);
    return {ok, cancelButton(dialog, "BitBtn2")};
}

QHBoxLayout *DialogParts::buttonRow(const OkCancel &buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    return row;
}

QVBoxLayout *DialogParts::buttonColumn(QPushButton *first, QPushButton *second)
{
    auto *column = new QVBoxLayout;
    column->addWidget(first);
    column->addWidget(second);
    column->addStretch();
    return column;
}

void DialogParts::tabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *w : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

QToolButton *DialogParts::dotsButton(QWidget *parent, const char *name, bool bold)
{
    auto *button = named(new QToolButton(parent), name);
    button->setText(QStringLiteral("..."));
    button->setFocusPolicy(Qt::StrongFocus);
    if (bold) {
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
    }
    return button;
}

QLineEdit *DialogParts::numericField(QWidget *parent, const char *name,
                                     NumericKeyFilter::Percent percent)
{
    auto *field = named(new QLineEdit(parent), name);
    NumericKeyFilter::install(field, percent);
    return field;
}

QComboBox *DialogParts::colorBox(QWidget *parent, const char *name)
{
    auto *box = named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(TColorDialog::NamedColors());
    box->setCurrentIndex(-1);
    return box;
}

QFrame *DialogParts::bevel(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    if (name)
        line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QPlainTextEdit *DialogParts::multiLineField(QWidget *parent, const char *name)
{
    auto *field = named(new QPlainTextEdit(parent), name);
    field->setLineWrapMode(QPlainTextEdit::NoWrap);
    field->setTabChangesFocus(true);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return field;
}

QString DialogParts::crLfText(const QPlainTextEdit *field)
{
    // The raw text keeps a no-break space; only the line separators change.
    return EditorText::withCrLf(field->document()->toRawText());
}
