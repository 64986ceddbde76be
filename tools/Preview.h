// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/PreviewError.h"
#include "files/FileResult.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QTemporaryDir;

// Pages written for a browser to show: the document's bytes with a BASE for
// its folder, in a private temporary folder that goes with this object.
class Preview
{
public:
    Preview();
    ~Preview();

    // page with `<BASE href="…">` for the folder of documentPath right after
    // its <HEAD> tag, or at its start when it has none; an untitled document
    // (empty path) gets no BASE.
    static QByteArray withBase(const QByteArray &page, const QString &documentPath);

    // Writes page, with its BASE, as a new file of the private folder; the
    // file written.
    FileResult<QString, PreviewError> write(const QByteArray &page, const QString &documentPath);

    // Shows file in a browser: the first command of $BROWSER that starts
    // (commands separated by ':', "%s" standing for the address), or the
    // desktop's default browser when $BROWSER is not set. False when none
    // started.
    static bool open(const QString &file);

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    int m_written = 0;
};
