// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pickers/NumericKeyFilter.h"

#include <QString>
#include <Qt>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QComboBox;
class QDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TColorDialog;
class TFileChooser;

// The controls, buttons and window settings that the program's dialogs build alike.
namespace DialogParts {

// What pressing OK does: close the dialog as accepted, or run the
// dialog's own handler, which accepts when it is done.
enum class OkPress { Accepts, Handled };

struct OkCancel {
    QPushButton *ok;
    QPushButton *cancel;
};

// Gives a new widget its object name and hands it back.
template <typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A window of fixed size whose title bar offers only the close box.
Qt::WindowFlags fixedWindowFlags();
// A window the user may enlarge, with only the close box too.
Qt::WindowFlags growingWindowFlags();

// "OK", the default button, so that Enter in a one-line field presses it.
QPushButton *okButton(QDialog *dialog, const char *name,
                      OkPress press = OkPress::Accepts);
// "Anuluj", which rejects the dialog.
QPushButton *cancelButton(QDialog *dialog, const char *name);
// OK and "Anuluj" as BitBtn1 and BitBtn2.
OkCancel okCancel(QDialog *dialog, OkPress press = OkPress::Accepts);
// The buttons side by side at the right edge.
QHBoxLayout *buttonRow(const OkCancel &buttons);
// The buttons one under the other at the top.
QVBoxLayout *buttonColumn(QPushButton *first, QPushButton *second);

// Whether a dialog keeps the size its layout asks for, or may be enlarged
// (its lists then grow with it).
enum class Sizing { Fixed, Grows };
// The dialog's own layout: its fields on the left, a sunken line, and OK
// and "Anuluj" one under the other at the top right.
QHBoxLayout *fieldsBesideButtons(QDialog *dialog, QLayout *fields, const OkCancel &buttons,
                                 Sizing sizing = Sizing::Fixed);
// The dialog's own layout: its fields above, OK and "Anuluj" in a row at
// the bottom right.
QVBoxLayout *fieldsAboveButtons(QDialog *dialog, QLayout *fields, const OkCancel &buttons,
                                Sizing sizing = Sizing::Fixed);

// Enter and Space press the focused push or tool button; Enter anywhere
// else presses the default button. okButton gives every dialog this;
// calling it again does nothing, and buttons added later count too.
void pressFocusedButtons(QDialog *dialog);
// After a chooser that a button opened closed with OK, the field it
// filled takes the focus, so that the next Enter presses OK.
void focusFilled(QWidget *field);
// The completion lists of the dialog's fields (a file dialog's name field)
// close when the dialog does: left up, one would take the keys meant for
// the window below.
void closeCompletionsWith(QDialog *dialog);

// Tab goes through the widgets in the order given.
void tabOrder(std::initializer_list<QWidget *> widgets);

// A "..." button that Tab reaches.
QToolButton *dotsButton(QWidget *parent, const char *name, bool bold = false);
// A one-line field that takes digits only (and "%" where allowed).
QLineEdit *numericField(
    QWidget *parent, const char *name,
    NumericKeyFilter::Percent percent = NumericKeyFilter::Percent::Refused);
// A field as wide as that many digits at its font, its frame included.
void digitsWide(QLineEdit *field, int digits);
// An editable colour box listing the named colours, shown empty.
QComboBox *colorBox(QWidget *parent, const char *name);
// A sunken horizontal line between parts of a dialog.
QFrame *bevel(QWidget *parent, const char *name = nullptr);
// A sunken vertical line between a dialog's fields and its buttons.
QFrame *verticalBevel(QWidget *parent);
// A label of plain text, the field's buddy when one is given.
QLabel *fieldLabel(QWidget *parent, const QString &text, QWidget *field = nullptr);

// A labelled row of a grid: the label (the field's buddy) in column 0, the
// field in column 1 and its button, if any, in column 2.
void addFieldRow(QGridLayout *grid, int row, const QString &label, QWidget *field,
                 QWidget *button = nullptr);

// The colour picker for a colour box: after its OK the box holds the
// colour's text and has the focus (focusFilled); Cancel leaves the box.
void pickColour(TColorDialog &picker, QComboBox *box);
// Its "..." button opens the colour picker for the box.
void colourButton(QAbstractButton *dots, QComboBox *box, TColorDialog &picker);

// How a chosen file's full path is written into its field (none: as it is).
using PathText = std::function<QString(const QString &path)>;
// The file chooser for a path field: the chosen file goes into the field,
// which takes the focus (focusFilled); Cancel leaves the field. The chosen
// file's full path, or empty.
QString pickFile(TFileChooser &chooser, QLineEdit *field, const PathText &text = {});
QString pickFile(TFileChooser &chooser, QComboBox *field);
// Its "..." button opens the file chooser for the field.
void fileButton(QAbstractButton *dots, QLineEdit *field, TFileChooser &chooser,
                PathText text = {});

// A multi-line field without wrapping, both scroll bars shown, that
// Tab leaves instead of typing a tab.
QPlainTextEdit *multiLineField(QWidget *parent, const char *name);
// The field's text as typed, every line break CR LF (Shift+Enter too).
QString crLfText(const QPlainTextEdit *field);

} // namespace DialogParts
