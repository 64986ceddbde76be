// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DocumentManager.h"

#include "app/BusyNotice.h"
#include "app/DocumentFile.h"
#include "app/InterruptedSaves.h"
#include "app/RecoveryFiles.h"
#include "app/RecoveryKeeper.h"
#include "app/SaveDialog.h"
#include "editor/EditorText.h"
#include "files/FilePath.h"
#include "editor/HTMLCodeEdit.h"
#include "pickers/DialogParts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QStatusBar>
#include <QTextDocument>
#include <QPushButton>
#include <QUrl>

#include <unistd.h>

#include <utility>

DocumentManager::DocumentManager(THTMLCodeEdit &editor, QWidget *window)
    : QObject(window), m_editor(editor), m_window(window), m_recovery(new RecoveryKeeper(editor, this))
{
    connect(&m_editor, &QPlainTextEdit::textChanged, this, &DocumentManager::HTMLCodeChange);
    // A page put into another set, or given other line breaks, writes other
    // bytes, also where its text stays.
    connect(&m_editor, &THTMLCodeEdit::codePageChanged, this, &DocumentManager::HTMLCodeChange);
    connect(&m_editor, &THTMLCodeEdit::lineBreakChanged, this, &DocumentManager::lineBreakChosen);
}

DocumentManager::~DocumentManager()
{
    // With unsaved changes the recovery copy is left, for offerRecovery to find in a later run.
    if (!Modified)
        m_recovery->discard();
}

void DocumentManager::HTMLCodeChange()
{
    // The undo history knows when the text (and its set) is back to what was
    // last read or written; a mark set by hand stays (setModified).
    if (m_editor.document()->isModified()) {
        showModified(true);
        m_recovery->changed(CurrentFileName);
    } else if (Modified) {
        showModified(false);
        m_recovery->discard();
    }
}

void DocumentManager::lineBreakChosen()
{
    // No step of the undo history: the page stays modified until saved.
    setModified(true);
    m_recovery->changed(CurrentFileName);
}

void DocumentManager::setModified(bool modified)
{
    // Cleared, this state becomes the one the undo history comes back to;
    // set, no state of the history counts as the file's any more (Qt keeps
    // that state when a modified document is set modified: cleared first).
    QTextDocument &document = *m_editor.document();
    if (modified)
        document.setModified(false);
    document.setModified(modified);
    showModified(modified);
}

void DocumentManager::showModified(bool modified)
{
    const bool changed = modified != Modified;
    Modified = modified;
    if (changed)
        emit modifiedChanged(modified);
}

void DocumentManager::remember(const QString &path, const DiskState &state)
{
    m_diskPath = path;
    m_disk = state;
    // A fresh record of the file makes the earlier answer void: the next change by another program
    // is asked about again.
    m_dismissed = {};
}

void DocumentManager::setFileName(const QString &path)
{
    CurrentFileName = path;
    emit fileNameChanged(path);
}

QString DocumentManager::applicationTitle()
{
    return QStringLiteral("HTML Veltrane");
}

QStatusBar &DocumentManager::statusBar() const
{
    // The cast is unchecked: the window given to the constructor must be a QMainWindow, although
    // its type says QWidget.
    return *static_cast<QMainWindow *>(m_window)->statusBar();
}

void DocumentManager::showError(const QString &message)
{
    QMessageBox::critical(m_window, applicationTitle(), message);
}

void DocumentManager::showError(const FileError &error)
{
    // Works on a copy, because the shown form of a path is for reading only and need not name the
    // file any more.
    FileError shown = error;
    shown.path = FilePath::shown(error.path);
    shown.folder = FilePath::shown(error.folder);
    showError(shown.message());
}

void DocumentManager::openCommandLine(const QStringList &arguments)
{
    CurrentFileName.clear();
    if (!arguments.isEmpty()) {
        const QString path = QDir::cleanPath(FilePath::absolute(arguments.first()));
        if (DocumentFile::isNew(path))
            startNamed(path);
        else
            openDocument(path, true);
    }
    setModified(false);
}

void DocumentManager::startNamed(const QString &path)
{
    if (!enterFolderOf(path) || !mayOpenHeldFile(path))
        return;
    m_editor.loadText(QString());
    m_recovery->discard();
    setFileName(path);
    // Remembered as a file that is not there: only its coming counts as a
    // change, and the first save writes it without a question.
    remember(path, {});
}

bool DocumentManager::enterFolderOf(const QString &path)
{
    const QString folder = FilePath::folderOf(path);
    if (::chdir(FilePath::toBytes(folder).constData()) == 0)
        return true;
    showError(tr("Nie można przejść do folderu %1.").arg(FilePath::shown(folder)));
    return false;
}

bool DocumentManager::mayOpenHeldFile(const QString &path)
{
    const std::optional<RecoveryFiles::Process> owner = RecoveryFiles::lockedElsewhere(path);
    if (!owner)
        return true;
    const QString text = tr("Plik %1 jest otwarty w innym oknie programu (proces %2 na komputerze %3) "
                            "i ma tam niezapisane zmiany.\nOtworzyć go także tutaj?")
                             .arg(FilePath::shown(path))
                             .arg(owner->pid)
                             .arg(QString::fromLocal8Bit(owner->host));
    return QMessageBox::warning(m_window, QStringLiteral("Uwaga!"), text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

bool DocumentManager::openDocument(const QString &path, bool changeFolder, std::optional<CodePage::Set> as)
{
    if (changeFolder && !enterFolderOf(path))
        return false;
    if (!mayOpenHeldFile(path))
        return false;
    BusyNotice busy(statusBar(), DiskState::ofPath(FilePath::toBytes(path)).size,
                    tr("Otwieranie pliku %1...").arg(FilePath::shown(path)));
    const FileResult<DocumentFile::Read> read = DocumentFile::read(path, as);
    if (!read.ok()) {
        busy.end();
        showError(read.error());
        return false;
    }
    m_editor.loadText(read.value().text, read.value().codePage, read.value().declared);
    InterruptedSaves::removeLeftFiles(path);
    m_recovery->discard();
    setFileName(path);
    remember(path, read.value().state);
    setModified(false);
    return true;
}

DocumentManager::Go DocumentManager::AskSaveChanges()
{
    const auto answer = QMessageBox::question(m_window, QStringLiteral("Uwaga!"),
                                              QStringLiteral("Czy chcesz zapisać zmiany?"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return Go::Stop;
    // A save that fails, or is cancelled in its dialog, counts as Stop, so the caller does not go
    // on to replace text that was never written.
    if (answer == QMessageBox::Yes)
        return save() ? Go::On : Go::Stop;
    // "No" leaves Modified set; it is the caller's next load that clears it. If that load does not
    // happen, the changes are still there and still count as unsaved.
    return Go::On;
}

void DocumentManager::newDocument()
{
    if (Modified && AskSaveChanges() == Go::Stop)
        return;
    m_editor.loadText(QString());
    m_recovery->discard();
    setModified(false);
    setFileName(QString());
    // An empty path switches the disk comparisons off until the document is opened or saved under
    // a name.
    remember({}, {});
}

void DocumentManager::reopenAs(CodePage::Set set)
{
    if (CurrentFileName.isEmpty())
        return;
    // Answering "Yes" writes the text in its present set first; the file is then read back in the
    // new one.
    if (Modified && AskSaveChanges() == Go::Stop)
        return;
    openDocument(CurrentFileName, false, set);
}

void DocumentManager::openWithChooser()
{
    if (Modified && AskSaveChanges() == Go::Stop)
        return;
    QFileDialog dialog(m_window, QStringLiteral("Otwórz plik..."));
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("strony html (*.htm; *.html) (*.htm *.html)"),
                           QStringLiteral("wszystkie pliki (*)")});
    DialogParts::closeCompletionsWith(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openDocument(FilePath::fromQtName(dialog.selectedFiles().first()), false);
}

bool DocumentManager::writeTo(const QString &path)
{
    BusyNotice busy(statusBar(), m_editor.document()->characterCount(),
                    tr("Zapisywanie pliku %1...").arg(FilePath::shown(path)));
    RecoveryFiles::makeFolder();
    const FileSave::Journal journal = InterruptedSaves::journal();
    const FileResult<FileSave::Saved> saved = DocumentFile::write(
        path, *m_editor.document(), m_editor.codePage(), m_editor.lineBreak(), DocumentFile::CopyLimit,
        &journal);
    busy.end();
    if (!saved.ok()) {
        showError(saved.error());
        return false;
    }
    InterruptedSaves::removeLeftFiles(path);
    remember(path, saved.value().state);
    return true;
}

bool DocumentManager::confirmLoss()
{
    if (!Modified)
        return true;
    return QMessageBox::warning(m_window, QStringLiteral("Uwaga!"),
                                tr("Niezapisane zmiany w edytorze zostaną utracone.\nWczytać plik mimo to?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void DocumentManager::reloadFromDisk()
{
    if (confirmLoss())
        readAgain();
}

bool DocumentManager::readAgain()
{
    BusyNotice busy(statusBar(), DiskState::ofPath(FilePath::toBytes(CurrentFileName)).size,
                    tr("Wczytywanie pliku %1...").arg(FilePath::shown(CurrentFileName)));
    FileResult<DocumentFile::Read> read = DocumentFile::read(CurrentFileName);
    busy.end();
    if (!read.ok()) {
        showError(read.error());
        return false;
    }
    // One undo step, so that Ctrl+Z gives back the text as it was; the text
    // is handed over, so that no copy of a large page is made.
    m_editor.replaceText(std::move(read.value().text), read.value().codePage, read.value().declared);
    remember(CurrentFileName, read.value().state);
    setModified(false);
    m_recovery->discard();
    emit noted(tr("Wczytano zmiany z dysku"));
    return true;
}

bool DocumentManager::mayOverwriteDisk()
{
    // Only a file the editor itself read or wrote is compared.
    if (CurrentFileName.isEmpty() || CurrentFileName != m_diskPath)
        return true;
    const QByteArray name = FilePath::toBytes(CurrentFileName);
    const DiskCheck::Change change = DiskCheck::compare(name, m_disk);
    if (change == DiskCheck::Change::None)
        return true;
    // The answer given here stands for the window's coming back, too.
    m_dismissed = DiskState::ofPath(name);
    // Closing the box brings the window back, which must not start a second question through
    // checkDisk. The former value is restored rather than false, so a check already under way
    // stays marked.
    const bool checking = std::exchange(m_checking, true);
    const bool go = askBeforeOverwrite(change);
    m_checking = checking;
    return go;
}

bool DocumentManager::askBeforeOverwrite(DiskCheck::Change change)
{
    const QString shown = FilePath::shown(CurrentFileName);
    if (change == DiskCheck::Change::Deleted)
        return QMessageBox::question(m_window, QStringLiteral("Uwaga!"),
                                     tr("Pliku %1 nie ma już na dysku: inny program go usunął albo przeniósł.\n"
                                        "Zapisać tekst z edytora pod tą nazwą, tworząc plik na nowo?")
                                         .arg(shown),
                                     QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Uwaga!"),
                    tr("Plik %1 został zmieniony na dysku przez inny program, odkąd edytor go wczytał "
                       "lub zapisał.\nZapisanie zastąpi tamte zmiany tekstem z edytora.")
                        .arg(shown),
                    QMessageBox::NoButton, m_window);
    QPushButton *reload = box.addButton(tr("&Wczytaj plik z dysku"), QMessageBox::ActionRole);
    QPushButton *overwrite = box.addButton(tr("&Zastąp tekstem z edytora"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(tr("Anuluj"), QMessageBox::RejectRole);
    // Enter and Escape both cancel; overwriting or reloading takes a deliberate choice.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == overwrite)
        return true;
    // Reloading still returns false, as the text that was to be saved is gone. The save is thereby
    // called off, and so is a close or an opening that asked for it.
    if (box.clickedButton() == reload)
        reloadFromDisk();
    return false;
}

bool DocumentManager::mayReplaceReadOnly()
{
    if (!DocumentFile::readOnly(CurrentFileName))
        return true;
    return QMessageBox::question(m_window, QStringLiteral("Uwaga!"),
                                 tr("Plik %1 jest tylko do odczytu. Zapisać go mimo to?")
                                     .arg(FilePath::shown(CurrentFileName)),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void DocumentManager::checkDisk()
{
    if (m_checking || QApplication::activeModalWidget() || CurrentFileName.isEmpty()
        || CurrentFileName != m_diskPath)
        return;
    const QByteArray name = FilePath::toBytes(CurrentFileName);
    const DiskCheck::Change change = DiskCheck::compare(name, m_disk);
    if (change == DiskCheck::Change::None)
        return;
    // A change answered once is not asked about again each time the window
    // comes back; a save still asks.
    const DiskState now = DiskState::ofPath(name);
    if (m_dismissed && now.sameFacts(*m_dismissed))
        return;
    m_dismissed = now;
    m_checking = true;
    const QString shown = FilePath::shown(CurrentFileName);
    if (change == DiskCheck::Change::Deleted) {
        QMessageBox::warning(m_window, QStringLiteral("Uwaga!"),
                             tr("Pliku %1 nie ma już na dysku: inny program go usunął albo przeniósł.\n"
                                "Tekst zostaje w edytorze; zapisanie utworzy plik na nowo.")
                                 .arg(shown));
        // The text is the page's only copy now: kept like typed text.
        setModified(true);
        m_recovery->changed(CurrentFileName);
    } else if (!Modified) {
        // Nothing of the editor's would be lost: read without a question.
        if (!readAgain()) {
            setModified(true); // the text differs from the file now
            m_recovery->changed(CurrentFileName);
        }
    } else {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Uwaga!"),
                        tr("Plik %1 został zmieniony na dysku przez inny program.\nWczytać go ponownie?").arg(shown),
                        QMessageBox::NoButton, m_window);
        QPushButton *reload = box.addButton(tr("&Wczytaj ponownie"), QMessageBox::AcceptRole);
        QPushButton *keep = box.addButton(tr("&Zostaw tekst edytora"), QMessageBox::RejectRole);
        // Only a modified page is asked about, and reading would lose its
        // changes: keeping them is the default.
        box.setDefaultButton(keep);
        box.setEscapeButton(keep);
        box.exec();
        if (box.clickedButton() != reload || !confirmLoss() || !readAgain())
            setModified(true); // the text differs from the file now
    }
    m_checking = false;
}

void DocumentManager::offerRecovery()
{
    if (std::exchange(m_recoveryOffered, true))
        return;
    offerInterruptedSaves();
    offerLeftovers();
}

void DocumentManager::recoverLeftovers()
{
    if (!RecoveryFiles::anyLeftover()) {
        QMessageBox::information(m_window, QStringLiteral("Odzyskiwanie tekstu"), tr("Nie ma tekstu do odzyskania."));
        return;
    }
    offerLeftovers();
}

void DocumentManager::offerLeftovers()
{
    for (const RecoveryFiles::Entry &entry : RecoveryFiles::leftovers()) {
        const QString document = entry.originalPath.isEmpty() ? tr("(dokument bez nazwy)")
                                                              : FilePath::shown(entry.originalPath);
        QMessageBox box(QMessageBox::Question, QStringLiteral("Odzyskiwanie tekstu"),
                        tr("Program zakończył się poprzednio bez zapisania zmian w dokumencie:\n%1\n"
                           "Zachowany tekst (%2 bajtów) można odzyskać.")
                            .arg(document)
                            .arg(entry.bytes.size()),
                        QMessageBox::NoButton, m_window);
        QPushButton *recover = box.addButton(tr("Odzyskaj"), QMessageBox::AcceptRole);
        QPushButton *remove = box.addButton(tr("Usuń"), QMessageBox::DestructiveRole);
        QPushButton *later = box.addButton(tr("Później"), QMessageBox::RejectRole);
        box.setDefaultButton(recover);
        box.setEscapeButton(later);
        box.exec();
        if (box.clickedButton() == remove) {
            QFile::remove(entry.file);
            continue;
        }
        if (box.clickedButton() != recover)
            continue;
        if (Modified && AskSaveChanges() == Go::Stop)
            return;
        m_editor.loadText(DocumentFile::toEditorText(entry.bytes, entry.codePage), entry.codePage, {},
                          entry.lineBreak);
        setFileName(entry.originalPath);
        DiskState state;
        if (entry.originalPath.isEmpty() || !DocumentFile::readBytes(entry.originalPath, &state).ok())
            state = {};
        remember(entry.originalPath, state);
        m_recovery->discard();
        // The recovered text is this window's now: its file becomes ours, so
        // that it is kept until saved, even should this run end too, and no
        // window offers it again.
        RecoveryFiles::adopt(entry);
        setModified(true);
        m_recovery->changed(CurrentFileName);
        return;
    }
}

void DocumentManager::offerInterruptedSaves()
{
    for (const InterruptedSaves::Note &note : InterruptedSaves::leftovers()) {
        if (InterruptedSaves::stateOf(note) != InterruptedSaves::State::Torn) {
            InterruptedSaves::forget(note); // the file is whole: nothing to ask
            continue;
        }
        const QString shown = FilePath::shown(note.path);
        QMessageBox box(QMessageBox::Warning, tr("Przerwany zapis"),
                        tr("Zapisywanie pliku %1 zostało przerwane: program zakończył się w trakcie zapisu, "
                           "więc plik może być niepełny.\nPoprzednia wersja pliku została zachowana "
                           "i można ją przywrócić.")
                            .arg(shown),
                        QMessageBox::NoButton, m_window);
        QPushButton *restore = box.addButton(tr("Przywróć poprzednią wersję"), QMessageBox::AcceptRole);
        QPushButton *keep = box.addButton(tr("Zostaw plik bez zmian"), QMessageBox::RejectRole);
        box.setDefaultButton(restore);
        box.setEscapeButton(keep);
        box.exec();
        if (box.clickedButton() != restore) {
            InterruptedSaves::forget(note);
            continue;
        }
        const FileResult<bool> restored = InterruptedSaves::restore(note);
        if (!restored.ok()) {
            showError(tr("Nie udało się przywrócić poprzedniej wersji pliku %1.\n%2.\n\n"
                         "Jej kopia zostaje w pliku %3; program zapyta o nią przy następnym uruchomieniu.")
                          .arg(shown, restored.error().causeText(), FilePath::shown(note.copy)));
            continue;
        }
        // The window shows the file as it is now.
        if (!Modified && !CurrentFileName.isEmpty()
            && FileSave::followLinks(FilePath::toBytes(CurrentFileName)) == FilePath::toBytes(note.path))
            openDocument(CurrentFileName, false);
    }
}

bool DocumentManager::save()
{
    if (CurrentFileName.isEmpty())
        return saveAs();
    if (!mayOverwriteDisk() || !mayReplaceReadOnly() || !writeTo(CurrentFileName))
        return false;
    setModified(false);
    m_recovery->discard();
    return true;
}

TSaveDialog &DocumentManager::saveDialog()
{
    // Built at its first use, which keeps it out of the start-up; from then
    // on it keeps its folder and name between showings.
    if (!SaveDialog1) {
        SaveDialog1 = new TSaveDialog(m_window);
        SaveDialog1->canClose = [this](const QString &path) { return mayReplace(path); };
    }
    return *SaveDialog1;
}

bool DocumentManager::saveAs()
{
    // This call also builds the dialog when needed, so it has to precede the direct uses of
    // SaveDialog1 below.
    saveDialog().propose(CurrentFileName);
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
        return false;
    const QString path = FilePath::fromQtName(SaveDialog1->selectedFiles().first());
    // The name, the folder and the modified mark change only after the write has succeeded; a
    // failure leaves the document under its old name.
    if (!writeTo(path))
        return false;
    QDir::setCurrent(QFileInfo(path).absolutePath());
    setModified(false);
    m_recovery->discard();
    // writeTo has already recorded path as m_diskPath; with the name set to match, the disk checks
    // apply to the new file.
    setFileName(path);
    return true;
}

bool DocumentManager::mayReplace(const QString &path)
{
    // The name's own bytes are tested, so a file whose name is not UTF-8 is found too. Anything
    // that exists under the name brings up the question.
    if (::access(FilePath::toBytes(FilePath::fromQtName(path)).constData(), F_OK) != 0)
        return true;
    const QString text = QStringLiteral("Plik \"") + QDir::toNativeSeparators(path)
                         + QStringLiteral("\" już istnieje.\r\nCzy na pewno chcesz go zastąpić?");
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Uwaga!"), text,
                    QMessageBox::Yes | QMessageBox::No, &saveDialog());
    return box.exec() == QMessageBox::Yes;
}

bool DocumentManager::acceptsDrop(const QMimeData &data)
{
    // Any address is accepted at this stage; droppedFile sorts out those that are not local files.
    return data.hasUrls();
}

QString DocumentManager::droppedFile(const QMimeData &data)
{
    // Only the first address counts, however many are dropped. One ending in "/a%20b.html" gives a
    // path ending in "/a b.html".
    const QList<QUrl> urls = data.urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return {};
    // The address's own bytes: a name that is not UTF-8 stays as it is.
    return FilePath::fromBytes(QByteArray::fromPercentEncoding(urls.first().path(QUrl::FullyEncoded).toLatin1()));
}

void DocumentManager::openDropped(const QString &path)
{
    if (Modified && AskSaveChanges() == Go::Stop)
        return;
    openDocument(path, true);
}

void DocumentManager::guardClose(QCloseEvent *event)
{
    if (Modified && AskSaveChanges() == Go::Stop) {
        event->ignore();
    } else {
        event->accept();
        // Needed after "No" as well: Modified is still set then, so the destructor would keep the
        // copy and the next start would offer changes the user chose to drop.
        m_recovery->discard();
    }
    // The scratch page beside the program is removed even when the close was called off.
    const QString scratch = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tmp.html"));
    if (QFileInfo::exists(scratch))
        QFile::remove(scratch);
}
