// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The text of a template file: its lines joined with CR LF, blank lines
// before the first text dropped, the bytes otherwise as they are.
namespace AddinTemplate {

QByteArray parse(QByteArrayView bytes);

} // namespace AddinTemplate
