// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "addins/AddinDialog.h"
#include "addins/DialogDefinition.h"

#include <QPointer>

#include <array>
#include <memory>

class QWidget;

// The add-in dialogs by number: a dialog is kept as its read definition
// until it is first asked for, then built once and kept for the run.
class AddinDialogTable
{
public:
    // Slot N (1 to 255) holds the dialog of add-in N, or nothing; slot 0 is unused.
    static constexpr int Slots = 256;

    AddinDialogTable();
    ~AddinDialogTable();
    AddinDialogTable(const AddinDialogTable &) = delete;
    AddinDialogTable &operator=(const AddinDialogTable &) = delete;

    // Every slot empty.
    void clear();
    // Slot n gets the dialog of that definition, built with those choosers
    // when first asked for: owned by the owner window, or by the table when
    // there is none.
    void define(int n, DialogDefinition definition, const AddinChoosers &choosers, QWidget *owner);
    bool hasDialog(int n) const;
    // The dialog of add-in n, built at the first call; none for an empty
    // slot or a number outside 1 to 255.
    TAddinDialog *dialog(int n);

private:
    struct Pending {
        DialogDefinition definition;
        AddinChoosers choosers;
        QPointer<QWidget> owner;
        bool hasOwner = false;
    };
    struct Slot {
        std::unique_ptr<Pending> pending;
        QPointer<TAddinDialog> built;
        std::unique_ptr<TAddinDialog> ownerless;
    };

    std::array<Slot, Slots> m_slots;
};
