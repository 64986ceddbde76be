// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// An add-in descriptor (add01.hep ... addFF.hep): menu caption, dialog
// definition file ("null" for none) and template file (empty for none).
struct AddinDescriptor
{
    QString caption;
    QByteArray dialogFile;
    QByteArray templateFile;

    // Line 2 is compared exactly: "Null" and "null " are file names.
    bool hasDialog() const { return dialogFile != "null"; }
    bool hasTemplate() const { return !templateFile.isEmpty(); }
    // The caption with "..." when the add-in asks something first.
    QString menuCaption() const;

    // Lines missing at the end count as empty, so every file gives a value.
    static AddinDescriptor parse(QByteArrayView bytes);
    // "add" + n as two upper-case hexadecimal digits + ".hep".
    static QString fileName(int n);
};
