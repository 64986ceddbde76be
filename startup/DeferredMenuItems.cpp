// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/DeferredMenuItems.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

DeferredMenuItems::DeferredMenuItems(QWidget &painted, std::function<void()> build, QObject *parent)
    : QObject(parent), m_painted(painted), m_build(std::move(build))
{
    qApp->installEventFilter(this);
}

DeferredMenuItems::~DeferredMenuItems()
{
    if (!m_built)
        qApp->removeEventFilter(this);
}

void DeferredMenuItems::buildNow()
{
    if (m_built)
        return;
    m_built = true;
    qApp->removeEventFilter(this);
    m_build();
}

bool DeferredMenuItems::eventFilter(QObject *watched, QEvent *e)
{
    // The key's shortcut is looked up only after the focus widget has been
    // offered it: built here, the items' shortcuts are found for this key.
    if (e->type() == QEvent::ShortcutOverride) {
        buildNow();
    } else if (e->type() == QEvent::Paint && watched == &m_painted && !m_queued) {
        // Posted from the paint, the building runs once the whole window has
        // been painted and handed to the screen.
        m_queued = true;
        QMetaObject::invokeMethod(this, &DeferredMenuItems::buildNow, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, e);
}
