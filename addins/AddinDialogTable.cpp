// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinDialogTable.h"

// Keeps the add-in dialogs by number and puts off building each until dialog() first asks for it.
// define() stores what the building needs, and dialog() uses that up and leaves a tracked pointer,
// which turns null if the window is destroyed elsewhere.
AddinDialogTable::AddinDialogTable() = default;
AddinDialogTable::~AddinDialogTable() = default;

void AddinDialogTable::clear()
{
    // Emptying a slot destroys a dialog that the table owns; one built for an owner window stays
    // with that window.
    for (Slot &slot : m_slots)
        slot = {};
}

void AddinDialogTable::define(int n, DialogDefinition definition, const AddinChoosers &choosers,
                              QWidget *owner)
{
    if (n < 1 || n >= Slots)
        return;
    m_slots[n] = {};
    m_slots[n].pending = std::make_unique<Pending>(Pending{std::move(definition), choosers, owner, owner != nullptr});
}

bool AddinDialogTable::hasDialog(int n) const
{
    return n >= 1 && n < Slots && (m_slots[n].pending || m_slots[n].built);
}

TAddinDialog *AddinDialogTable::dialog(int n)
{
    if (n < 1 || n >= Slots)
        return nullptr;
    Slot &slot = m_slots[n];
    if (slot.pending) {
        // Taking pending out of the slot makes building a one-time step: if the owner is already
        // gone, this call and later ones give null.
        const std::unique_ptr<Pending> pending = std::move(slot.pending);
        if (!pending->hasOwner) {
            slot.ownerless = std::make_unique<TAddinDialog>(pending->definition, pending->choosers);
            slot.built = slot.ownerless.get();
        } else if (pending->owner) {
            // Once its owner window is gone, no dialog is built for it.
            slot.built = new TAddinDialog(pending->definition, pending->choosers, pending->owner);
        }
    }
    return slot.built;
}
