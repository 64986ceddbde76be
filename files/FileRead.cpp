// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileRead.h"

#include <QFile>

#include <algorithm>

QByteArray FileRead::upTo(QFile &file, qint64 most)
{
    constexpr qint64 Piece = 1 << 16;
    QByteArray bytes = file.read(std::clamp(file.size() - file.pos(), qint64(0), most) + 1);
    while (bytes.size() <= most && file.error() == QFileDevice::NoError) {
        const QByteArray more = file.read(std::min(most + 1 - bytes.size(), Piece));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    return bytes;
}
