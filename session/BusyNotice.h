// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QStatusBar;

// A busy cursor and a status bar message for as long as this object lives,
// when the work is large enough to be seen taking time (about half a second
// of reading or writing); smaller work shows nothing.
class BusyNotice
{
public:
    // Bytes of a document this size or larger take about half a second to
    // open or save.
    static constexpr qint64 NoticedBytes = 4LL * 1024 * 1024;

    BusyNotice(QStatusBar &bar, qint64 bytes, const QString &message);
    ~BusyNotice();
    BusyNotice(const BusyNotice &) = delete;
    BusyNotice &operator=(const BusyNotice &) = delete;

    // Ends the notice early, before a message box, say.
    void end();

private:
    QStatusBar *m_bar = nullptr;
};
