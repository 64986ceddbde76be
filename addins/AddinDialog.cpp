// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinDialog.h"

#include "addins/AddinFit.h"
#include "addins/DialogDefinition.h"
#include "text/AsciiCase.h"
#include "pickers/DialogParts.h"
#include "pickers/NumericKeyFilter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

// Builds a fixed-size window from a parsed definition and answers for its fields by name. The
// constructor makes the controls in file order, then place() gives them their final rectangles; it
// must run after addControl(), which leaves the file's geometry on each widget for place() to read
// back. The names that addControl() enters in m_byName serve fieldText() later, while
// resetControls() walks the child widgets and ends on the field chosen at construction.
TAddinDialog::TAddinDialog(const DialogDefinition &definition, const AddinChoosers &choosers,
                           QWidget *parent)
    : QDialog(parent, DialogParts::fixedWindowFlags())
{
    setWindowTitle(definition.caption);
    // Created first, so they come first in the tab order.
    m_ok = DialogParts::okButton(this, "btnOK");
    m_cancel = DialogParts::cancelButton(this, "btnCancel");
    QList<QWidget *> built;
    for (const ControlDefinition &control : definition.controls) {
        // A kind that addControl() does not know gives null and is left out, so built can be
        // shorter than the definition's list.
        if (QWidget *widget = addControl(control, choosers))
            built << widget;
    }
    place(definition, built);
    m_firstField = firstField(built);
}

// The file's places, each label as wide as its text and each "..." button
// as its caption, the controls beside them moved over, the window and its
// buttons as much wider.
void TAddinDialog::place(const DialogDefinition &definition, const QList<QWidget *> &built)
{
    QList<AddinFit::Control> wanted;
    int fileRight = 0;
    for (QWidget *widget : built) {
        const QRect file = widget->geometry();
        const bool label = qobject_cast<QLabel *>(widget);
        // Only labels state a needed width; the 0 of the others means they can be shifted but
        // never widened.
        wanted.append({file, label ? widget->sizeHint().width() : 0});
        fileRight = std::max(fileRight, file.left() + file.width());
    }
    const QList<QRect> placed = AddinFit::fit(wanted);
    int right = 0;
    for (qsizetype i = 0; i < built.size(); ++i) {
        QRect r = placed[i];
        if (qobject_cast<QLabel *>(built[i])) {
            const int height = std::max(r.height(), built[i]->sizeHint().height());
            // A label higher than its file place is centred on it: top 10, height 13 and a hint of
            // 17 give top 10 + (13 - 17) / 2 = 8. The 0 keeps it from starting above the window.
            r = QRect(r.left(), std::max(0, r.top() + (r.height() - height) / 2), r.width(), height);
        }
        built[i]->setGeometry(r);
        if (auto *dots = built[i]->findChild<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
            const int width = std::max(20, dots->sizeHint().width());
            // The button is a child of the box, so its place counts from the box's corner: in a
            // box 120 wide, a button of 24 starts at 96.
            dots->setGeometry(r.width() - width, 0, width, r.height());
        }
        right = std::max(right, r.left() + r.width());
    }
    const int buttonWidth = std::max({75, m_ok->sizeHint().width(), m_cancel->sizeHint().width()});
    const int buttonHeight = std::max({25, m_ok->sizeHint().height(), m_cancel->sizeHint().height()});
    // The buttons move right by as much as the controls' right edge did. In a window 400 wide they
    // start at 315; if that edge went from 290 to 320, they start at 345.
    const int buttonsLeft = definition.width - 85 + std::max(0, right - fileRight);
    m_ok->setGeometry(buttonsLeft, 10, buttonWidth, buttonHeight);
    m_cancel->setGeometry(buttonsLeft, 15 + buttonHeight, buttonWidth, buttonHeight);
    // The height leaves 10 pixels below Cancel: 10 + 25 + 5 + 25 + 10 = 75 for buttons 25 high.
    setFixedSize(std::max(definition.width, buttonsLeft + buttonWidth + 10),
                 std::max(definition.height, 25 + 2 * buttonHeight));
}

// The first control that takes text; else the first that takes the focus.
QWidget *TAddinDialog::firstField(const QList<QWidget *> &built) const
{
    for (QWidget *widget : built) {
        auto *box = qobject_cast<QComboBox *>(widget);
        if (qobject_cast<QLineEdit *>(widget) || (box && box->isEditable()))
            return widget;
    }
    for (QWidget *widget : built) {
        if (widget->focusPolicy() & Qt::TabFocus)
            return widget;
    }
    // Falling back on OK keeps m_firstField from being null, which resetControls() relies on.
    return m_ok;
}

QWidget *TAddinDialog::addControl(const ControlDefinition &control, const AddinChoosers &choosers)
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
        // Without this QLabel would guess the format, and a caption that looks like HTML would be
        // shown as rich text.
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
        widget = addChooserField(choosers.colour);
        break;
    case 'p':
        widget = addChooserField(choosers.file);
        break;
    default:
        return nullptr;
    }
    if (!control.name.isEmpty()) {
        widget->setObjectName(control.name);
        // The lower-case key is what lets control() ignore letter case. Of two controls with the
        // same name the later one replaces the earlier in the lookup, though both stay in the
        // window.
        m_byName.insert(AsciiCase::lower(control.name), widget);
    }
    widget->setGeometry(control.left, control.top, control.width, control.height);
    return widget;
}

// Makes the editable box behind kinds 'k' and 'p'. The click handler holds its own copy of the
// chooser, so the caller's may go away; with an empty chooser the button is shown but does
// nothing.
QComboBox *TAddinDialog::addChooserField(const std::function<void(QComboBox &)> &choose)
{
    auto *box = new QComboBox(this);
    box->setEditable(true);
    // Pressing Enter must not add the typed text to the drop-down list.
    box->setInsertPolicy(QComboBox::NoInsert);
    QToolButton *dots = DialogParts::dotsButton(box, "dots");
    dots->setAutoRaise(true);
    // The button covers the right-hand end of the box; place() sizes it.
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
    // Kinds outside ASCII become 0 before narrowing; otherwise U+0165 would be cut to 0x65 and
    // pass for 'e'.
    const char k = kind.unicode() < 128 ? char(kind.unicode()) : 0;
    const QString name = DialogDefinition::controlName(k, id);
    if (name.isEmpty())
        return std::nullopt;
    QWidget *widget = control(name);
    // A cast of null gives null, so an unknown name falls through both tests to the empty result,
    // as does a label's name.
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        return field->text();
    if (auto *box = qobject_cast<QComboBox *>(widget))
        return box->currentText();
    return std::nullopt;
}

AddinFields TAddinDialog::fields() const
{
    AddinFields f;
    for (auto it = m_byName.cbegin(); it != m_byName.cend(); ++it) {
        if (auto *field = qobject_cast<QLineEdit *>(it.value()))
            f.texts.insert(it.key(), field->text());
        else if (auto *box = qobject_cast<QComboBox *>(it.value()))
            f.texts.insert(it.key(), box->currentText());
    }
    return f;
}

std::optional<QString> AddinFields::text(QChar kind, QChar id) const
{
    const char k = kind.unicode() < 128 ? char(kind.unicode()) : 0;
    const QString name = DialogDefinition::controlName(k, id);
    const auto it = texts.constFind(AsciiCase::lower(name));
    if (name.isEmpty() || it == texts.cend())
        return std::nullopt;
    return *it;
}

void TAddinDialog::resetControls()
{
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || qobject_cast<QLabel *>(widget) || widget->objectName().isEmpty())
            continue;
        // OK and Cancel are children too; their names start with 'b', so they reach the default
        // branch.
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
    // This runs before the dialog is shown; Qt remembers the widget and gives it the focus once
    // the window becomes active.
    m_firstField->setFocus();
}
