// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs the building of the menu items right after the window's first paint,
// so that the window shows without them; at once when a key, which may be an
// item's shortcut, comes first. Watches every event of the application until
// the items are built.
class DeferredMenuItems : public QObject
{
    Q_OBJECT
public:
    // painted is the widget whose first paint tells that the window shows.
    DeferredMenuItems(QWidget &painted, std::function<void()> build, QObject *parent = nullptr);
    ~DeferredMenuItems() override;

    // Builds the items now, unless they are built; later calls do nothing.
    void buildNow();
    bool built() const { return m_built; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QWidget &m_painted;
    std::function<void()> m_build;
    bool m_built = false;
    bool m_queued = false;
};
