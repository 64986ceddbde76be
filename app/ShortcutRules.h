// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class MenuTree;
class THTMLCodeEdit;

// The enabling rules of the Edit menu and of the HEAD submenu, run before an
// item is carried out by its shortcut so that a disabled item's key does
// nothing; also gives the activation back to the window a dialog closed over.
// Watches every event of the application while it lives.
class ShortcutRules : public QObject
{
    Q_OBJECT
public:
    ShortcutRules(const MenuTree &menus, const THTMLCodeEdit &editor);
    ~ShortcutRules() override;

    // Undo and Redo need a step to take; Cut, Copy and Delete need a
    // selection; Paste needs text on the clipboard.
    void updateEditItems();
    // The head items need both a HEAD start and end tag.
    void updateHeadItems();
    // Reading the file again needs a file; converting, another set;
    // recovering, text left behind.
    void updateFileItems(bool hasFile);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    const MenuTree &m_menus;
    const THTMLCodeEdit &m_editor;
};
