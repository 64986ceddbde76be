// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/CodePage.h"

#include <QByteArrayView>

// Add-in files are written in Windows-1250: their captions, labels, items
// and file names read through it, whatever the document's set.
inline constexpr CodePage AddinCodePage{CodePage::Set::Windows1250};

// The lines of an 8-bit add-in file: a CR ends a line and takes one LF after
// it along, a lone LF stays in the line, character 26 ends the file.
class AddinLines
{
public:
    explicit AddinLines(QByteArrayView text);

    // The next line, false after the last one; the break that ends the last
    // line starts no line of its own.
    bool next(QByteArrayView &line);
    // The 1-based number of the line next() gave last.
    qsizetype lineNumber() const { return m_number; }

private:
    QByteArrayView m_text;
    qsizetype m_pos = 0;
    qsizetype m_number = 0;
};
