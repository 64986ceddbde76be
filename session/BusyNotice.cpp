// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/BusyNotice.h"

#include <QApplication>
#include <QStatusBar>

BusyNotice::BusyNotice(QStatusBar &bar, qint64 bytes, const QString &message)
{
    if (bytes < NoticedBytes)
        return;
    m_bar = &bar;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bar.showMessage(message);
    // The work runs before the event loop could paint the message.
    bar.repaint();
}

BusyNotice::~BusyNotice()
{
    end();
}

void BusyNotice::end()
{
    if (!m_bar)
        return;
    m_bar->clearMessage();
    QApplication::restoreOverrideCursor();
    m_bar = nullptr;
}
