// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QMenuBar;
class QVBoxLayout;

// The main menu's rows: each row's menus stand in one bar while the window
// is wide enough, and the menus that do not fit go on in a further bar
// below, so that no menu is ever out of sight or out of Alt's reach.
class MenuRows : public QWidget
{
public:
    explicit MenuRows(QWidget *parent);

    // A new row, named by name; its continuations are name + "Wrap1", ...
    QMenuBar *addRow(const char *name);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Row {
        QList<QMenuBar *> bars;
    };
    void reflow(Row &row, int &at);
    int itemWidth(const QMenuBar *bar, const QAction *menu) const;
    int roomInABar(const QMenuBar *bar) const;

    QVBoxLayout *m_layout;
    QList<Row> m_rows;
};
