// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/DialogParts.h"

#include "editor/EditorText.h"
#include "pickers/FileChooser.h"
#include "pickers/Kolory.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A push or tool button ignores Enter, and the dialog would press its
// default button: each one is pressed by Enter instead (Space presses it by
// itself). The buttons are enlisted when the dialog is set up and again
// whenever it is shown, so buttons built later count too.
class ButtonPresser : public QObject
{
public:
    // The dialog owns this object as its parent, so the two end together. Watching the dialog
    // itself is what reveals its Show events; the buttons that exist by now are enlisted at once.
    explicit ButtonPresser(QDialog *dialog)
        : QObject(dialog)
        , m_dialog(dialog)
    {
        dialog->installEventFilter(this);
        enlistButtons();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The dialog's own events are only observed. Returning false lets the dialog handle its
        // Show event and every other one as usual.
        if (watched == m_dialog) {
            if (event->type() == QEvent::Show)
                enlistButtons();
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        // From here on the watched object is an enlisted button, since the filter is installed
        // only on the dialog and on those; the cast to QAbstractButton below relies on it.
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The Enter key of the numeric keypad carries KeypadModifier, which is masked out so that
        // it counts as plain Enter. With Ctrl, Shift or Alt held the key goes on to its normal
        // handling.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = static_cast<QAbstractButton *>(watched);
        // The key is consumed even if the button is disabled, so that Enter on it does not travel
        // on to the dialog's default button.
        if (button->isEnabled())
            button->click();
        return true;
    }

private:
    void enlistButtons()
    {
        static const char *const enlisted = "veltraneEnterPresses";
        // The search goes through nested panels too. Check boxes and radio buttons are also
        // QAbstractButtons; they are left out, so Enter on them still reaches the default button.
        for (QAbstractButton *b : m_dialog->findChildren<QAbstractButton *>()) {
            const bool pushOrTool = qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b);
            // A chooser owned by the dialog is a window of its own.
            if (!pushOrTool || b->window() != m_dialog || b->property(enlisted).toBool())
                continue;
            // The mark is kept on the button itself, so the pass made at each showing takes up
            // only the buttons that are new.
            b->setProperty(enlisted, true);
            b->installEventFilter(this);
        }
    }

    QDialog *m_dialog;
};

} // namespace

Qt::WindowFlags DialogParts::fixedWindowFlags()
{
    // Naming the title bar parts one by one leaves out minimize and maximize. The last flag
    // affects the frame on Windows only; the size itself is held by the layout, with
    // Sizing::Fixed.
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
           | Qt::MSWindowsFixedSizeDialogHint;
}

Qt::WindowFlags DialogParts::growingWindowFlags()
{
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

// With OkPress::Handled nothing is connected to the button here: the caller has to connect its own
// handler and accept the dialog from there.
QPushButton *DialogParts::okButton(QDialog *dialog, const char *name, OkPress press)
{
    auto *ok = named(new QPushButton(QStringLiteral("OK"), dialog), name);
    ok->setDefault(true);
    // "Anuluj" and other buttons may not be built yet at this point; the presser finds them when
    // the dialog is shown.
    pressFocusedButtons(dialog);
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
    // OK is created first and so comes before "Anuluj" in the Tab order, unless tabOrder sets
    // another one.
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

QHBoxLayout *DialogParts::fieldsBesideButtons(QDialog *dialog, QLayout *fields,
                                              const OkCancel &buttons, Sizing sizing)
{
    // Constructing the layout with the dialog installs it as the dialog's layout, so the dialog
    // must not have one yet.
    auto *main = new QHBoxLayout(dialog);
    // The stretch factor of 1 gives spare width to the fields; the line and the buttons keep their
    // own.
    main->addLayout(fields, 1);
    main->addWidget(verticalBevel(dialog));
    main->addLayout(buttonColumn(buttons.ok, buttons.cancel));
    // SetFixedSize holds the window at the layout's size hint and follows it when a control is
    // shown or hidden later. SetMinimumSize only sets the lower limit.
    main->setSizeConstraint(sizing == Sizing::Fixed ? QLayout::SetFixedSize : QLayout::SetMinimumSize);
    return main;
}

QVBoxLayout *DialogParts::fieldsAboveButtons(QDialog *dialog, QLayout *fields,
                                             const OkCancel &buttons, Sizing sizing)
{
    auto *main = new QVBoxLayout(dialog);
    main->addLayout(fields, 1);
    main->addLayout(buttonRow(buttons));
    main->setSizeConstraint(sizing == Sizing::Fixed ? QLayout::SetFixedSize : QLayout::SetMinimumSize);
    return main;
}

void DialogParts::pressFocusedButtons(QDialog *dialog)
{
    // The mark on the dialog keeps a second call from building another presser.
    static const char *const installed = "veltranePressesFocusedButtons";
    if (dialog->property(installed).toBool())
        return;
    dialog->setProperty(installed, true);
    new ButtonPresser(dialog);
}

void DialogParts::closeCompletionsWith(QDialog *dialog)
{
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (const QLineEdit *field : dialog->findChildren<QLineEdit *>()) {
            QCompleter *completer = field->completer();
            if (completer && completer->popup()->isVisible())
                completer->popup()->hide();
        }
    });
}

void DialogParts::focusFilled(QWidget *field)
{
    // The dialog below the chooser may not be active again yet: the field
    // then takes the focus when it is.
    field->setFocus(Qt::OtherFocusReason);
}

void DialogParts::tabOrder(std::initializer_list<QWidget *> widgets)
{
    // Each widget is linked to the one before it: for A, B, C the calls are (A, B) and then (B,
    // C). The first has nothing to follow.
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
    // A tool button takes the focus from Tab only by default; StrongFocus lets a click give it as
    // well.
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

void DialogParts::digitsWide(QLineEdit *field, int digits)
{
    // The frame and inner margins that the field's own size hint adds.
    const int frame = field->sizeHint().width() - 17 * field->fontMetrics().horizontalAdvance(QLatin1Char('x'));
    // Digits are measured by "0", while the size hint above was measured by "x". With a hint of
    // 150, an "x" of 7 and a "0" of 8 pixels, the frame is 150 - 119 = 31, and three digits make a
    // field of 24 + 31 = 55.
    const int text = digits * field->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // The lower limit of 8 leaves some margin where a style's size hint gives a smaller remainder,
    // or a negative one.
    field->setFixedWidth(text + std::max(frame, 8));
}

QComboBox *DialogParts::colorBox(QWidget *parent, const char *name)
{
    auto *box = named(new QComboBox(parent), name);
    box->setEditable(true);
    // Enter in an editable box would otherwise add the typed text to the list of colours.
    box->setInsertPolicy(QComboBox::NoInsert);
    // The colour is taken as typed: no completion turns "gr" into "gray".
    box->setCompleter(nullptr);
    box->addItems(TColorDialog::NamedColors());
    // Filling an empty box selects its first entry; -1 clears that, so no colour is proposed.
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

QFrame *DialogParts::verticalBevel(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel *DialogParts::fieldLabel(QWidget *parent, const QString &text, QWidget *field)
{
    auto *label = new QLabel(text, parent);
    // Markup in the text is shown literally. With a buddy set, an ampersand still marks the
    // shortcut letter that moves the focus to the field.
    label->setTextFormat(Qt::PlainText);
    if (field)
        label->setBuddy(field);
    return label;
}

void DialogParts::addFieldRow(QGridLayout *grid, int row, const QString &label, QWidget *field,
                              QWidget *button)
{
    grid->addWidget(fieldLabel(field->parentWidget(), label, field), row, 0);
    grid->addWidget(field, row, 1);
    if (button)
        grid->addWidget(button, row, 2);
}

void DialogParts::pickColour(TColorDialog &picker, QComboBox *box)
{
    if (picker.exec() != QDialog::Accepted)
        return;
    box->setEditText(picker.colorText());
    focusFilled(box);
}

void DialogParts::colourButton(QAbstractButton *dots, QComboBox *box, TColorDialog &picker)
{
    QObject::connect(dots, &QAbstractButton::clicked, box, [&picker, box] { pickColour(picker, box); });
}

QString DialogParts::pickFile(TFileChooser &chooser, QLineEdit *field, const PathText &text)
{
    const QString path = chooser.chooseFile();
    if (path.isEmpty())
        return path;
    field->setText(text ? text(path) : path);
    focusFilled(field);
    return path;
}

QString DialogParts::pickFile(TFileChooser &chooser, QComboBox *field)
{
    const QString path = chooser.chooseFile();
    if (path.isEmpty())
        return path;
    field->setEditText(path);
    focusFilled(field);
    return path;
}

void DialogParts::fileButton(QAbstractButton *dots, QLineEdit *field, TFileChooser &chooser,
                             PathText text)
{
    QObject::connect(dots, &QAbstractButton::clicked, field,
                     [&chooser, field, text = std::move(text)] { pickFile(chooser, field, text); });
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

// In raw text a paragraph ends in U+2029 and Shift+Enter leaves U+2028, so withCrLf is given these
// separators and not line feeds.
QString DialogParts::crLfText(const QPlainTextEdit *field)
{
    // The raw text keeps a no-break space; only the line separators change.
    return EditorText::withCrLf(field->document()->toRawText());
}
