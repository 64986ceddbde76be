// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

class THTMLCodeEdit;
class QWidget;

// A search dialog stands clear of the hit it selected: it moves above or
// below the hit's lines when it would hide them, and stays on the screen.
namespace HitClearance {

// The top-left corner for a window frame that keeps clear of hit (both in
// screen coordinates) within screen; the frame's own corner when it hides
// nothing of the hit. Of the two sides the nearer one that fits wins, else
// the one with more room.
QPoint clearPlace(const QRect &frame, const QRect &hit, const QRect &screen);

// The editor's selection (its caret without one) in screen coordinates, as
// far as the view shows it; empty when it is out of view.
QRect selectionOnScreen(const THTMLCodeEdit &edit);

// Moves a shown dialog aside when it would hide the editor's selection.
void keepClear(QWidget &dialog, const THTMLCodeEdit &edit);

} // namespace HitClearance
