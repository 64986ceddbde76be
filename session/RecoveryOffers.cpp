// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RecoveryOffers.h"

#include "session/DocumentFile.h"
#include "session/DocumentManager.h"
#include "session/InterruptedSaves.h"
#include "session/RecoveryFiles.h"
#include "session/RecoveryKeeper.h"
#include "session/RecoveryTidy.h"
#include "prompts/UserPrompts.h"
#include "files/FilePath.h"
#include "files/FileSave.h"
#include "editor/HTMLCodeEdit.h"

#include <QFile>

#include <utility>

RecoveryOffers::RecoveryOffers(DocumentManager &manager) : m_manager(manager) {}

void RecoveryOffers::offerRecovery()
{
    if (std::exchange(m_offered, true))
        return;
    RecoveryTidy::tidy();
    offerInterruptedSaves();
    offerLeftovers();
}

void RecoveryOffers::recoverLeftovers()
{
    if (!RecoveryFiles::anyLeftover()) {
        m_manager.prompts().nothingToRecover();
        return;
    }
    offerLeftovers();
}

void RecoveryOffers::offerLeftovers()
{
    for (const RecoveryFiles::Entry &entry : RecoveryFiles::leftovers()) {
        const UserPrompts::Leftover answer = m_manager.prompts().leftover(entry.originalPath, entry.bytes.size());
        if (answer == UserPrompts::Leftover::Remove) {
            QFile::remove(entry.file);
            continue;
        }
        if (answer != UserPrompts::Leftover::Recover)
            continue;
        if (m_manager.Modified && m_manager.AskSaveChanges() == DocumentManager::Go::Stop)
            return;
        m_manager.editor().loadText(DocumentFile::toEditorText(entry.bytes, entry.codePage), entry.codePage, {},
                                    entry.lineBreak);
        m_manager.setFileName(entry.originalPath);
        DiskState state;
        if (entry.originalPath.isEmpty() || !DocumentFile::readBytes(entry.originalPath, &state).ok())
            state = {};
        m_manager.remember(entry.originalPath, state);
        m_manager.recovery().discard();
        // The recovered text is this window's now: its file becomes ours, so
        // that it is kept until saved, even should this run end too, and no
        // window offers it again.
        RecoveryFiles::adopt(entry);
        m_manager.setModified(true);
        m_manager.recovery().changed(m_manager.CurrentFileName);
        return;
    }
}

void RecoveryOffers::offerInterruptedSaves()
{
    for (const InterruptedSaves::Note &note : InterruptedSaves::leftovers()) {
        if (InterruptedSaves::stateOf(note) != InterruptedSaves::State::Torn) {
            InterruptedSaves::forget(note); // the file is whole: nothing to ask
            continue;
        }
        if (!m_manager.prompts().restoreInterrupted(note.path)) {
            InterruptedSaves::forget(note);
            continue;
        }
        const FileResult<bool> restored = InterruptedSaves::restore(note);
        if (!restored.ok()) {
            m_manager.prompts().restoreFailed(note.path, restored.error(), note.copy);
            continue;
        }
        // The window shows the file as it is now.
        const QString &current = m_manager.CurrentFileName;
        if (!m_manager.Modified && !current.isEmpty()
            && FileSave::followLinks(FilePath::toBytes(current)) == FilePath::toBytes(note.path))
            m_manager.openDocument(current, false);
    }
}
