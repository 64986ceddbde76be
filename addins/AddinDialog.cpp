#include "addins/AddinDialog.h"

#include "addins/DialogDefinition.h"
#include "engine/AsciiCase.h"
#include "pickers/DialogParts.h"
#include "pickers/NumericKeyFilter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TAddinDialog::TAddinDialog(const DialogDefinition &definition, const AddinChoosers &choosers,
                           QWidget *parent)
    : QDialog(parent, DialogParts::fixedWindowFlags())
{
    setWindowTitle(definition.caption);
    setFixedSize(definition.width, definition.height);
    // Created first, so they come first in the tab order.
    m_ok = DialogParts::okButton(this, "btnOK");
    m_ok->setGeometry(definition.width - 85, 10, 75, 25);
    QPushButton *cancel = DialogParts::cancelButton(this, "btnCancel");
    cancel->setGeometry(definition.width - 85, 40, 75, 25);
    for (const ControlDefinition &control : definition.controls)
        addControl(control, choosers);
}

void TAddinDialog::addControl(const ControlDefinition &control, const AddinChoosers &choosers)
{
    QWidget *widget = nullptr;
    switch (control.kind) {
    case 'e':
        widget = new QLineEdit(this);
        break;
    case 'n': {
        auto *field = new QLineEdit(this);
        NumericKeyFilter::install(field);
        widget = field;
        break;
    }
    case 'l': {
        auto *label = new QLabel(control.text, this);
        label->setTextFormat(Qt::PlainText);
        widget = label;
        break;
    }
    case 'c': {
        auto *list = new QComboBox(this);
        list->addItems(control.items);
        list->setEditable(false);
        widget = list;
        break;
    }
    case 'k':
        widget = addChooserField(control, choosers.colour);
        break;
    case 'p':
        widget = addChooserField(control, choosers.file);
        break;
    default:
        return;
    }
    if (!control.name.isEmpty()) {
        widget->setObjectName(control.name);
        m_byName.insert(AsciiCase::lower(control.name), widget);
    }
    widget->setGeometry(control.left, control.top, control.width, control.height);
}

QComboBox *TAddinDialog::addChooserField(const ControlDefinition &control,
                                         const std::function<void(QComboBox &)> &choose)
{
    auto *box = new QComboBox(this);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    QToolButton *dots = DialogParts::dotsButton(box, "dots");
    dots->setAutoRaise(true);
    // The button covers the right-hand end of the box.
    dots->setGeometry(control.width - 20, 0, 20, control.height);
    if (choose)
        connect(dots, &QToolButton::clicked, box, [box, choose] { choose(*box); });
    box->setEditText(QString());
    return box;
}

QWidget *TAddinDialog::control(const QString &name) const
{
    return m_byName.value(AsciiCase::lower(name));
}

std::optional<QString> TAddinDialog::fieldText(QChar kind, QChar id) const
{
    const char k = kind.unicode() < 128 ? char(kind.unicode()) : 0;
    const QString name = DialogDefinition::controlName(k, id);
    if (name.isEmpty())
        return std::nullopt;
    QWidget *widget = control(name);
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        return field->text();
    if (auto *box = qobject_cast<QComboBox *>(widget))
        return box->currentText();
    return std::nullopt;
}

void TAddinDialog::resetControls()
{
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || qobject_cast<QLabel *>(widget) || widget->objectName().isEmpty())
            continue;
        switch (widget->objectName().at(0).unicode()) {
        case u'e': case u'k': case u'p': case u'n':
            if (auto *field = qobject_cast<QLineEdit *>(widget))
                field->clear();
            else if (auto *box = qobject_cast<QComboBox *>(widget))
                box->setEditText(QString());
            break;
        case u'c':
            if (auto *box = qobject_cast<QComboBox *>(widget))
                box->setCurrentIndex(0);
            break;
        default:
            break;
        }
    }
    m_ok->setFocus();
}
