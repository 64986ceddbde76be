// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QKeyEvent;
class TextView;

// Keeps a read-only view from asking for edits: eats the keys that would
// type or delete, the input method, drops and the middle-button paste
// before any handler of the view sees them, and lets moves, selection and
// copying through.
class ReadOnlyFilter : public QObject
{
    Q_OBJECT

public:
    explicit ReadOnlyFilter(TextView *view);

    // Kept here, not asked of the view: events still come while it is destroyed.
    void setOn(bool on) { m_on = on; }

    // Whether the key would change the text in an editor.
    static bool isEdit(const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_on = false;
};
