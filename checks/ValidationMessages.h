// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The Polish wording of the validator's message kinds; the arguments are
// the ones the validator gives, in its order.
namespace ValidationMessages {

// The Polish text of message kind key (the validator's name of it, such as
// "MISSING_ENDTAG_FOR") with arguments filled in; empty when the program has
// no translation of the kind or the arguments do not fit it.
QString polish(const QString &key, const QStringList &arguments);

} // namespace ValidationMessages
