// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/DialogFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Measures the controls of a laid-out dialog and tells in words which ones are cramped, cut off by
// the window or lying on each other. The check first gathers the outermost visible controls, then
// compares the size of labels and buttons with what their text needs, and last compares rectangles
// in the dialog's coordinates. It reads current geometry, so the layout must be done before the
// call. The rest tells which control has the focus and swaps the application font for a scope.
bool isControl(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w)
           || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractScrollArea *>(w)
           || qobject_cast<const QAbstractSlider *>(w);
}

// A control inside another (a combo box's field or button, a list's scroll
// bars) is part of that one.
bool insideAnother(const QWidget *w, const QWidget *dialog)
{
    // A plain container such as a group box is no control here, so its contents are still checked,
    // while widgets within a scroll area are left out.
    for (const QWidget *p = w->parentWidget(); p && p != dialog; p = p->parentWidget()) {
        if (isControl(p))
            return true;
    }
    return false;
}

QString nameOf(const QWidget *w)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    // An unnamed push button reading Save comes out as QPushButton "Save".
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                   : w->objectName();
    return text.isEmpty() ? name : name + QStringLiteral(" \"") + text + QLatin1Char('"');
}

bool wantsItsTextWidth(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w);
}

QString narrowness(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    // A wrapped label trades width for height, so it is judged by the height its text takes at the
    // present width.
    if (label && label->wordWrap()) {
        if (w->height() < label->heightForWidth(w->width()))
            return QStringLiteral("%1 is %2 high, its wrapped text needs %3")
                .arg(nameOf(w)).arg(w->height()).arg(label->heightForWidth(w->width()));
        return {};
    }
    if (w->width() < w->sizeHint().width())
        return QStringLiteral("%1 is %2 wide, its text needs %3")
            .arg(nameOf(w)).arg(w->width()).arg(w->sizeHint().width());
    return {};
}

} // namespace

QStringList DialogFit::faults(QWidget *dialog)
{
    QList<QWidget *> controls;
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        // The window() test leaves out child dialogs, which are windows of their own.
        if (w->window() != dialog || !w->isVisibleTo(dialog) || !isControl(w) || insideAnother(w, dialog))
            continue;
        controls << w;
    }
    QStringList found;
    QList<QRect> places;
    for (QWidget *w : controls) {
        if (wantsItsTextWidth(w)) {
            const QString narrow = narrowness(w);
            if (!narrow.isEmpty())
                found << narrow;
        }
        // Positions are relative to each parent, so they are mapped to the dialog; places[i]
        // belongs to controls[i].
        places << QRect(w->mapTo(dialog, QPoint(0, 0)), w->size());
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (!dialog->rect().contains(places[i]))
            found << QStringLiteral("%1 reaches out of the window").arg(nameOf(controls[i]));
        // Starting at i + 1 reports a pair once. Touching is no overlap: 100 wide at x 0 ends at
        // 99, clear of a neighbour at 100.
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (places[i].intersects(places[j]))
                found << QStringLiteral("%1 and %2 overlap").arg(nameOf(controls[i]), nameOf(controls[j]));
        }
    }
    return found;
}

QString DialogFit::focusedControl(QWidget *dialog)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != dialog)
        return {};
    if (auto *box = qobject_cast<QComboBox *>(focus->parentWidget()); box && box->lineEdit() == focus)
        focus = box;
    return focus->objectName();
}

DialogFit::FontScope::FontScope(int pointSize)
    : m_before(QApplication::font())
{
    if (pointSize <= 0)
        return;
    QFont font = m_before;
    font.setPointSize(pointSize);
    QApplication::setFont(font);
}

DialogFit::FontScope::~FontScope()
{
    // Scopes that nest must end in reverse order, since each puts back the font it found.
    QApplication::setFont(m_before);
}
