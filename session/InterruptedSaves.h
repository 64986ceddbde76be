// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/RecoveryFiles.h"
#include "files/FileResult.h"
#include "files/FileSave.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Notes in the recovery folder of the saves in place under way: which file
// is being rewritten and where the synced copy of its old bytes lies, so
// that a save cut short can be undone at the next start.
namespace InterruptedSaves {

struct Note {
    RecoveryFiles::Process owner;
    QString path; // the file being rewritten, its links followed
    QString copy; // the copy of its old bytes
    FileSave::Sum old; // what the copy holds
    FileSave::Sum written; // the new bytes once all are written; size -1 before
    QString file = {}; // where the note was read from
};

// What the file holds now.
enum class State {
    Old, // the old bytes whole: nothing was changed, or they were put back
    New, // the new bytes whole: only the note's removal was missed
    Torn, // anything else: cut short, or changed since by another program
};

QByteArray encode(const Note &note);
FileResult<Note> decode(const QByteArray &data);

// A save's journal: a note (mode 0600, written atomically and synced) before
// the file changes, brought up to date once the new bytes are written,
// removed once they are synced.
FileSave::Journal journal();
// Notes whose process is gone, oldest first.
QList<Note> leftovers();
State stateOf(const Note &note);
// Takes the note over for this process (a kill now leaves it to the next
// start), writes the copy back whole, then removes the note and the copy;
// both stay when the writing back failed.
FileResult<bool> restore(const Note &note);
// Removes the note and then its copy.
void forget(const Note &note);
// Removes what saves of path cut short left beside it and in the recovery
// folder (FileSave::leftFiles), but for copies a note names; nothing while
// another running window holds path.
void removeLeftFiles(const QString &path);

} // namespace InterruptedSaves
