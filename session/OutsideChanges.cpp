// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/OutsideChanges.h"

#include "session/BusyNotice.h"
#include "session/DocumentFile.h"
#include "session/DocumentManager.h"
#include "session/RecoveryKeeper.h"
#include "prompts/UserPrompts.h"
#include "files/FilePath.h"
#include "editor/HTMLCodeEdit.h"

#include <QApplication>

#include <utility>

OutsideChanges::OutsideChanges(DocumentManager &manager) : m_manager(manager) {}

void OutsideChanges::remember(const QString &path, const DiskState &state)
{
    page().setDiskState(path, state);
    m_dismissed = {};
}

PageDocument &OutsideChanges::page() const
{
    return m_manager.editor().page();
}

DiskCheck::Change OutsideChanges::compareDisk(const QByteArray &name)
{
    // The remembered facts follow the file's.
    DiskState remembered = page().diskState();
    const DiskCheck::Change change = DiskCheck::compare(name, remembered);
    page().setDiskState(page().diskPath(), remembered);
    return change;
}

bool OutsideChanges::confirmLoss()
{
    if (!m_manager.Modified)
        return true;
    return m_manager.prompts().loseChanges();
}

void OutsideChanges::reloadFromDisk()
{
    if (confirmLoss())
        readAgain();
}

bool OutsideChanges::readAgain()
{
    const QString &path = m_manager.CurrentFileName;
    BusyNotice busy(m_manager.statusBar(), DiskState::ofPath(FilePath::toBytes(path)).size,
                    DocumentManager::tr("Wczytywanie pliku %1...").arg(FilePath::shown(path)));
    FileResult<DocumentFile::Read> read = DocumentFile::read(path);
    busy.end();
    if (!read.ok()) {
        m_manager.showError(read.error());
        return false;
    }
    // One undo step, so that Ctrl+Z gives back the text as it was; the text
    // is handed over, so that no copy of a large page is made.
    m_manager.editor().replaceText(std::move(read.value().text), read.value().codePage, read.value().declared);
    remember(path, read.value().state);
    m_manager.setModified(false);
    m_manager.recovery().discard();
    emit m_manager.noted(DocumentManager::tr("Wczytano zmiany z dysku"));
    return true;
}

bool OutsideChanges::mayOverwriteDisk()
{
    // Only a file the editor itself read or wrote is compared.
    const QString &path = m_manager.CurrentFileName;
    if (path.isEmpty() || path != page().diskPath())
        return true;
    const QByteArray name = FilePath::toBytes(path);
    const DiskCheck::Change change = compareDisk(name);
    if (change == DiskCheck::Change::None)
        return true;
    // The answer given here stands for the window's coming back, too.
    m_dismissed = DiskState::ofPath(name);
    const bool checking = std::exchange(m_checking, true);
    const bool go = askBeforeOverwrite(change);
    m_checking = checking;
    return go;
}

bool OutsideChanges::askBeforeOverwrite(DiskCheck::Change change)
{
    const UserPrompts prompts = m_manager.prompts();
    if (change == DiskCheck::Change::Deleted)
        return prompts.recreateDeleted(m_manager.CurrentFileName);
    const UserPrompts::Overwrite answer = prompts.changedBeforeSave(m_manager.CurrentFileName);
    if (answer == UserPrompts::Overwrite::Reload)
        reloadFromDisk();
    return answer == UserPrompts::Overwrite::Replace;
}

void OutsideChanges::checkDisk()
{
    const QString &path = m_manager.CurrentFileName;
    if (m_checking || QApplication::activeModalWidget() || path.isEmpty() || path != page().diskPath())
        return;
    const QByteArray name = FilePath::toBytes(path);
    const DiskCheck::Change change = compareDisk(name);
    if (change == DiskCheck::Change::None)
        return;
    // A change answered once is not asked about again each time the window
    // comes back; a save still asks.
    const DiskState now = DiskState::ofPath(name);
    if (m_dismissed && now.sameFacts(*m_dismissed))
        return;
    m_dismissed = now;
    m_checking = true;
    if (change == DiskCheck::Change::Deleted) {
        m_manager.prompts().deletedOutside(path);
        // The text is the page's only copy now: kept like typed text.
        m_manager.setModified(true);
        m_manager.recovery().changed(path);
    } else if (!m_manager.Modified) {
        // Nothing of the editor's would be lost: read without a question.
        if (!readAgain()) {
            m_manager.setModified(true); // the text differs from the file now
            m_manager.recovery().changed(path);
        }
    } else {
        if (!m_manager.prompts().reloadChanged(path) || !confirmLoss() || !readAgain())
            m_manager.setModified(true); // the text differs from the file now
    }
    m_checking = false;
}
