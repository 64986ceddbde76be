// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinFit.h"

#include <algorithm>
#include <numeric>

namespace {

bool sameRow(const QRect &a, const QRect &b)
{
    return a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
}

} // namespace

QList<QRect> AddinFit::fit(const QList<Control> &controls)
{
    const qsizetype n = controls.size();
    QList<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&controls](int a, int b) {
        return controls[a].file.left() < controls[b].file.left();
    });
    // The shift of each control is the largest push of a control before it
    // on its row: that control's own shift plus its growth.
    QList<int> shift(n, 0);
    QList<int> growth(n, 0);
    // Only a control that pushes (it grew, or was pushed) can move another.
    // Controls that the file lines up at one left edge stay lined up.
    QList<int> pushers;
    for (qsizetype first = 0; first < n;) {
        qsizetype end = first;
        while (end < n && controls[order[end]].file.left() == controls[order[first]].file.left())
            ++end;
        int columnShift = 0;
        for (qsizetype i = first; i < end; ++i) {
            const Control &c = controls[order[i]];
            for (const int p : pushers) {
                const QRect &before = controls[p].file;
                if (before.left() + before.width() <= c.file.left() && sameRow(before, c.file))
                    columnShift = std::max(columnShift, shift[p] + growth[p]);
            }
        }
        for (qsizetype i = first; i < end; ++i) {
            const int at = order[i];
            shift[at] = columnShift;
            growth[at] = std::max(0, controls[at].needed - controls[at].file.width());
            if (shift[at] + growth[at] > 0)
                pushers << at;
        }
        first = end;
    }
    QList<QRect> placed;
    placed.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QRect &f = controls[i].file;
        placed << QRect(f.left() + shift[i], f.top(), f.width() + growth[i], f.height());
    }
    return placed;
}
