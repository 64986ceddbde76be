// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The page check's program, veltrane-check: beside the editor when it is
// there (the build tree, a copied program), else the one installed with it.
QString checkProgram();
QString checkProgram(const QString &programFolder);
