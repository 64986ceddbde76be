// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "addins/AddinDialog.h"
#include "addins/DialogDefinition.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Add-in files written into a temporary folder, and dialogs built from
// definition text.
namespace AddinTestFiles {

// The definition of the examples: one control of every kind.
inline const QByteArray Examples = "Rysunek;320;180\r\n"
                                   "l;8;12;60;13;Kolor tekstu :\r\n"
                                   "editA;80;8;150;21;\r\n"
                                   "nEdit1;80;40;40;21;\r\n"
                                   "comboB;80;72;100;21;yes,no,auto,\r\n"
                                   "kolorC;80;104;100;21;\r\n"
                                   "plikD;80;136;150;21;\r\n";

// Uses EXPECT rather than ASSERT, since ASSERT can leave only a function that returns void. After
// a failed parse the test is marked as failed and goes on with a dialog made from an empty
// definition, so the pointer returned is never null.
inline std::unique_ptr<TAddinDialog> dialogOf(const QByteArray &definition,
                                              const AddinChoosers &choosers = {})
{
    const DialogParse parsed = DialogDefinition::parse(definition);
    EXPECT_TRUE(parsed.definition) << parsed.error.toStdString();
    return std::make_unique<TAddinDialog>(parsed.definition.value_or(DialogDefinition{}), choosers);
}

// Returns void because ASSERT_TRUE needs it. A failed open ends this function but not the calling
// test.
inline void write(const QString &path, const QByteArray &bytes)
{
    // Creates missing parent folders, so a path with sub-folders works in an empty temporary
    // folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // The bytes are on disk once the function returns, when the destructor of file closes it.
    file.write(bytes);
}

} // namespace AddinTestFiles
