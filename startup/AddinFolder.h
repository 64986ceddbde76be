// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The add-in folder: "adds" beside the program when it is there (the build
// tree, a copied program), else the one installed with the program.
QString addinFolder();
QString addinFolder(const QString &programFolder);
