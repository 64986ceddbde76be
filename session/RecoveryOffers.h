// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class DocumentManager;

// What a window that ended badly left behind, offered back: a save in place
// that was cut short, and the text left in the recovery folder.
class RecoveryOffers
{
public:
    explicit RecoveryOffers(DocumentManager &manager);

    // Start-up: offers to undo a save in place that was cut short, then the
    // text that a window which ended without saving left in the recovery
    // folder; once only.
    void offerRecovery();
    // Plik's "Odzyskaj tekst...": the same question for the text still left
    // in the recovery folder, or a note that there is none.
    void recoverLeftovers();

private:
    void offerInterruptedSaves();
    void offerLeftovers();

    DocumentManager &m_manager;
    bool m_offered = false;
};
