// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

// Where the controls of an add-in dialog go when some need more room than
// their file gives: a control keeps its place, widened to the width it
// needs, and everything to its right on the same row moves right by as
// much, together with the controls the file puts at the same left edge.
namespace AddinFit {

struct Control {
    QRect file;     // as the definition file places it
    int needed = 0; // the width its text needs; 0 for none
};

// The rectangle of each control, in the order given.
QList<QRect> fit(const QList<Control> &controls);

} // namespace AddinFit
