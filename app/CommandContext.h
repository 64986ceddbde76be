// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CommandAsker;
class DocumentManager;
class EditCommands;
class InsertionRoad;
class MainDialogs;
class PageTools;
class SiteTools;
class QMainWindow;
class THTMLCodeEdit;

// The window's services that a menu command may use; the window builds it
// once, after them all, and it lives as long as the window.
struct CommandContext {
    QMainWindow &window;
    THTMLCodeEdit &editor;
    // The editor's insertion road, the one way a command writes markup.
    InsertionRoad &road;
    DocumentManager &document;
    CommandAsker &asker;
    MainDialogs &dialogs;
    EditCommands &edit;
    PageTools &tools;
    // Search and replace across a folder.
    SiteTools &site;
};
