// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLineEdit;

// Numeric fields take only the typed digits and Backspace (and "%" where
// allowed); pasted text is not filtered. Numbers read from fields are
// decimal integers, an empty or non-numeric text counting as 0.
namespace NumericKeyFilter {

enum class Percent { Refused, Allowed };

// The filter is owned by the field.
void install(QLineEdit *field, Percent percent = Percent::Refused);
bool accepts(QChar typed, Percent percent);
int valueOf(const QString &text);

} // namespace NumericKeyFilter
