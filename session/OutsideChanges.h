// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/DiskState.h"

#include <QString>

#include <optional>

class DocumentManager;
class PageDocument;

// Another program's change of the document's file, noticed when the window
// comes back and right before a save: the file is read again or kept.
class OutsideChanges
{
public:
    explicit OutsideChanges(DocumentManager &manager);

    // The file as the editor last read or wrote it, and its path (kept by
    // the page).
    void remember(const QString &path, const DiskState &state);
    // The window became active again: asks when another program changed or
    // removed the file.
    void checkDisk();
    // Right before a save: false when the user keeps the file as another
    // program left it (or has it read again).
    bool mayOverwriteDisk();

private:
    bool askBeforeOverwrite(DiskCheck::Change change);
    // Reads the file again, after a second question when the text has
    // unsaved changes.
    void reloadFromDisk();
    // Reads the file again as one undo step, the caret kept on its line;
    // false (after the error box) when it cannot be read.
    bool readAgain();
    bool confirmLoss();
    // The page keeps what its file was on disk.
    PageDocument &page() const;
    DiskCheck::Change compareDisk(const QByteArray &name);

    DocumentManager &m_manager;
    // A change the user already answered when the window came back; none
    // while nothing was answered (a missing file's state is all zero too).
    std::optional<DiskState> m_dismissed;
    bool m_checking = false;
};
