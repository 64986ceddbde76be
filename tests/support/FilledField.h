// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/ModalHelper.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

class QDialog;
class QWidget;

// A "..." button of a dialog and the field that its chooser fills.
struct FillCase {
    const char *dialog;
    const char *button;
    const char *field;
};

void PrintTo(const FillCase &c, std::ostream *os);

// The check that after a chooser's OK the focus is on the field it filled,
// and the next Enter presses the dialog's OK.
class FilledFieldTest : public testing::TestWithParam<FillCase>
{
protected:
    void SetUp() override;
    // Shows the dialog, lets prepare fill what its OK needs, presses the
    // case's button with Enter, answers the window it opens with OK, then
    // presses Enter where the focus went, and checks both.
    void expectFocusedFieldAndOk(QDialog &dialog, const Modal::Answer &prepare = {});
    // Answers a window that a button opened with OK: a file chooser with
    // picture, any other window as it stands.
    virtual void answerOk(QWidget *opened);

    QTemporaryDir dir;
    QString picture;
};
