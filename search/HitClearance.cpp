// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/HitClearance.h"

#include "editor/HTMLCodeEdit.h"

#include <QScreen>
#include <QWidget>

namespace {

// Room left between the hit and the moved window.
constexpr int Gap = 8;

} // namespace

QPoint HitClearance::clearPlace(const QRect &frame, const QRect &hit, const QRect &screen)
{
    if (hit.isEmpty() || !frame.intersects(hit))
        return frame.topLeft();
    const int below = hit.bottom() + 1 + Gap;
    const int above = hit.top() - Gap - frame.height();
    const bool belowFits = below + frame.height() - 1 <= screen.bottom();
    const bool aboveFits = above >= screen.top();
    int top;
    if (belowFits && aboveFits)
        top = qAbs(below - frame.top()) <= qAbs(above - frame.top()) ? below : above;
    else if (belowFits || aboveFits)
        top = belowFits ? below : above;
    else
        top = screen.bottom() - hit.bottom() >= hit.top() - screen.top() ? below : above;
    // A window taller than the room on either side covers as little as it
    // can while it stays on the screen.
    top = qBound(screen.top(), top, qMax(screen.top(), screen.bottom() + 1 - frame.height()));
    const int left = qBound(screen.left(), frame.left(), qMax(screen.left(), screen.right() + 1 - frame.width()));
    return {left, top};
}

QRect HitClearance::selectionOnScreen(const THTMLCodeEdit &edit)
{
    const THTMLCodeEdit::Place selection = edit.caret();
    const QRect first = edit.caretRectAt(selection.start());
    const QRect last = edit.caretRectAt(selection.end());
    const QRect view = edit.viewport()->rect();
    // A hit across lines takes the width of the view.
    QRect hit = edit.lineAt(selection.start()) == edit.lineAt(selection.end()) ? first.united(last)
                                                          : QRect(view.left(), first.top(), view.width(),
                                                                  last.bottom() - first.top() + 1);
    hit = hit.intersected(view);
    if (hit.isEmpty())
        return {};
    return {edit.viewport()->mapToGlobal(hit.topLeft()), hit.size()};
}

void HitClearance::keepClear(QWidget &dialog, const THTMLCodeEdit &edit)
{
    if (!dialog.isVisible())
        return;
    const QScreen *screen = dialog.screen() ? dialog.screen() : edit.screen();
    if (!screen)
        return;
    const QRect frame = dialog.frameGeometry();
    const QPoint place = clearPlace(frame, selectionOnScreen(edit), screen->availableGeometry());
    // A window's position is that of its frame.
    if (place != frame.topLeft())
        dialog.move(place);
}
