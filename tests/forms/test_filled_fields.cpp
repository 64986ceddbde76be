// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/BodyForm.h"
#include "forms/FramesForm.h"
#include "forms/NewFrameForm.h"
#include "pickers/Kolory.h"

#include "support/CaseName.h"
#include "support/FilledField.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class FilledDocumentField : public FilledFieldTest
{
protected:
    QDialog *dialogNamed(const char *name)
    {
        for (QDialog *dialog : {static_cast<QDialog *>(&body), static_cast<QDialog *>(&newFrame),
                                static_cast<QDialog *>(&frames)}) {
            if (dialog->objectName() == QLatin1String(name))
                return dialog;
        }
        return nullptr;
    }

    TColorDialog colors;
    TBodyOptions body{colors};
    TNewFrameOptions newFrame{colors};
    TFramesOptions frames{colors, newFrame};
};

} // namespace

// After the picker's or the chooser's OK the focus is on the field it
// filled, and the next Enter presses OK.
TEST_P(FilledDocumentField, TakesTheFocusAndEnterPressesOk)
{
    QDialog *dialog = dialogNamed(GetParam().dialog);
    ASSERT_NE(dialog, nullptr);
    expectFocusedFieldAndOk(*dialog, [this](QWidget *m) {
        if (m == &newFrame) // OK needs the frame's source.
            Modal::type(m, "Edit1", QStringLiteral("a.htm"));
    });
}

INSTANTIATE_TEST_SUITE_P(Choosers, FilledDocumentField,
                         testing::Values(FillCase{"BodyOptions", "SpeedButton2", "ComboBox1"},
                                         FillCase{"BodyOptions", "SpeedButton1", "Edit1"},
                                         FillCase{"BodyOptions", "SpeedButton6", "ComboBox5"},
                                         FillCase{"NewFrameOptions", "SpeedButton1", "Edit1"},
                                         FillCase{"NewFrameOptions", "SpeedButton2", "ComboBox2"},
                                         FillCase{"FramesOptions", "SpeedButton1", "ComboBox1"}),
                         PrintedName());
