// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// What decides how a file is saved: facts about the file and its folder.
struct SaveFacts {
    bool exists = false;
    int links = 1;
    bool ownerIsUser = true; // the file's owner is the saving user
    bool groupAsNew = true; // a new file in the folder would get the file's group
    bool extendedAttributes = false; // ACLs or other attributes
    bool specialModeBits = false; // setuid, setgid, sticky
    bool folderWritable = true;
    bool fileWritable = true;

    static SaveFacts of(const QByteArray &path);
};

enum class SaveMethod {
    Replace, // a new file renamed over the old one: atomic
    InPlace, // the old file itself rewritten, after a synced copy of its bytes
};

// Replacing a file through a new one would change what it is where it has
// more names, another owner or group, attributes or special bits, or stands
// in a folder where only the file itself may be written: those are written in
// place.
SaveMethod chooseSaveMethod(const SaveFacts &facts);
