// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

// What a careful user sees wrong in a shown dialog: a label, check box,
// radio button or button narrower than its text needs, two controls on top
// of each other, or the focus on a button.
namespace DialogFit {

// Every fault of the dialog's visible controls, one line each; empty when
// everything fits.
QStringList faults(QWidget *dialog);
// The control that has the focus, an editable combo box for its line
// edit; empty when the focus is elsewhere.
QString focusedControl(QWidget *dialog);

// Sets the application font at that point size while it lives (0 keeps
// the default); widgets built meanwhile take it.
class FontScope
{
public:
    explicit FontScope(int pointSize);
    ~FontScope();
    FontScope(const FontScope &) = delete;
    FontScope &operator=(const FontScope &) = delete;

private:
    QFont m_before;
};

} // namespace DialogFit
