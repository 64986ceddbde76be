// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A search that cannot run: its regular expression is faulty. The note the
// user sees is composed from it in one place.
struct SearchError {
    QString problem; // what is wrong with the expression, in words

    QString message() const;
};
