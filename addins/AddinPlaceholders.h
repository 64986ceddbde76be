// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// Filling a template: its later lines indented to the block column, and
// its placeholders ("\e" + id, "\k", "\p", "\n", "\c") replaced by the
// texts of the dialog fields they name.
namespace AddinPlaceholders {

// The kind letters, in the order their passes run.
inline constexpr QStringView Passes = u"ekpnc";

// The current text of the control of that kind letter and id, or none when
// the dialog has no such control.
using FieldText = std::function<std::optional<QString>(QChar kind, QChar id)>;

// blockColumn - 1 spaces after every LF of text.
QString indent(QStringView text, int blockColumn);
// One pass: every placeholder of kind replaced, left to right. The pass
// goes on after what it inserted, so it always ends; a placeholder that
// names no control stays as written.
QString fillPass(QStringView text, QChar kind, const FieldText &fieldText);
// The five passes in order, each over what the earlier ones left.
QString fill(QString text, const FieldText &fieldText);

} // namespace AddinPlaceholders
