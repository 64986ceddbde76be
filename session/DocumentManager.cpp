// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/DocumentManager.h"

#include "session/BusyNotice.h"
#include "session/DocumentFile.h"
#include "session/InterruptedSaves.h"
#include "session/RecoveryFiles.h"
#include "session/RecoveryKeeper.h"
#include "session/SaveDialog.h"
#include "prompts/UserPrompts.h"
#include "editor/EditorText.h"
#include "files/FilePath.h"
#include "editor/HTMLCodeEdit.h"
#include "pickers/DialogParts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>

#include <unistd.h>

#include <utility>

DocumentManager::DocumentManager(THTMLCodeEdit &editor, QWidget *window)
    : QObject(window), m_editor(editor), m_window(window), m_recovery(new RecoveryKeeper(editor, this)),
      m_outside(*this), m_offers(*this)
{
    connect(&m_editor.page(), &PageDocument::contentsChanged, this, &DocumentManager::HTMLCodeChange);
    // A page put into another set, or given other line breaks, writes other
    // bytes, also where its text stays.
    connect(&m_editor, &THTMLCodeEdit::codePageChanged, this, &DocumentManager::HTMLCodeChange);
    connect(&m_editor, &THTMLCodeEdit::lineBreakChanged, this, &DocumentManager::HTMLCodeChange);
    // An undo that brings back a set as well as the text reports the set
    // before the history has come back to its clean state.
    connect(&m_editor.page(), &PageDocument::modifiedChanged, this, &DocumentManager::HTMLCodeChange);
}

DocumentManager::~DocumentManager()
{
    if (!Modified)
        m_recovery->discard();
}

void DocumentManager::HTMLCodeChange()
{
    if (m_markingByHand)
        return;
    // A mark set by hand stays (setModified).
    if (m_editor.page().isModified()) {
        showModified(true);
        m_recovery->changed(CurrentFileName);
    } else if (Modified) {
        showModified(false);
        m_recovery->discard();
    }
}

void DocumentManager::setModified(bool modified)
{
    // The callers keep or discard the recovery file themselves.
    const bool marking = std::exchange(m_markingByHand, true);
    m_editor.page().setModified(modified);
    m_markingByHand = marking;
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
    m_outside.remember(path, state);
}

void DocumentManager::setFileName(const QString &path)
{
    CurrentFileName = path;
    emit fileNameChanged(path);
}

QString DocumentManager::applicationTitle()
{
    return UserPrompts::applicationTitle();
}

QStatusBar &DocumentManager::statusBar() const
{
    return *static_cast<QMainWindow *>(m_window)->statusBar();
}

UserPrompts DocumentManager::prompts() const
{
    return UserPrompts(m_window);
}

void DocumentManager::showError(const QString &message)
{
    prompts().error(message);
}

void DocumentManager::showError(const FileError &error)
{
    prompts().error(error);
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
    prompts().folderNotEntered(folder);
    return false;
}

bool DocumentManager::mayOpenHeldFile(const QString &path)
{
    const std::optional<RecoveryFiles::Process> owner = RecoveryFiles::lockedElsewhere(path);
    if (!owner)
        return true;
    return prompts().openHeldFile(path, owner->pid, QString::fromLocal8Bit(owner->host));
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
    const auto answer = prompts().saveChanges();
    if (answer == UserPrompts::Changes::Cancel)
        return Go::Stop;
    if (answer == UserPrompts::Changes::Save)
        return save() ? Go::On : Go::Stop;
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
    remember({}, {});
}

void DocumentManager::reopenAs(CodePage::Set set)
{
    if (CurrentFileName.isEmpty())
        return;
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
    BusyNotice busy(statusBar(), m_editor.page().positionCount(),
                    tr("Zapisywanie pliku %1...").arg(FilePath::shown(path)));
    RecoveryFiles::makeFolder();
    const FileSave::Journal journal = InterruptedSaves::journal();
    const FileResult<FileSave::Saved> saved = DocumentFile::write(
        path, m_editor.page(), m_editor.codePage(), m_editor.lineBreak(), DocumentFile::CopyLimit,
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

void DocumentManager::checkDisk()
{
    m_outside.checkDisk();
}

void DocumentManager::offerRecovery()
{
    m_offers.offerRecovery();
}

void DocumentManager::recoverLeftovers()
{
    m_offers.recoverLeftovers();
}

bool DocumentManager::mayReplaceReadOnly()
{
    if (!DocumentFile::readOnly(CurrentFileName))
        return true;
    return prompts().replaceReadOnly(CurrentFileName);
}

bool DocumentManager::save()
{
    if (CurrentFileName.isEmpty())
        return saveAs();
    if (!m_outside.mayOverwriteDisk() || !mayReplaceReadOnly() || !writeTo(CurrentFileName))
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
    saveDialog().propose(CurrentFileName);
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
        return false;
    const QString path = FilePath::fromQtName(SaveDialog1->selectedFiles().first());
    if (!writeTo(path))
        return false;
    QDir::setCurrent(QFileInfo(path).absolutePath());
    setModified(false);
    m_recovery->discard();
    setFileName(path);
    return true;
}

bool DocumentManager::mayReplace(const QString &path)
{
    if (::access(FilePath::toBytes(FilePath::fromQtName(path)).constData(), F_OK) != 0)
        return true;
    return UserPrompts(&saveDialog()).replaceExisting(path);
}

bool DocumentManager::acceptsDrop(const QMimeData &data)
{
    return data.hasUrls();
}

QString DocumentManager::droppedFile(const QMimeData &data)
{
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
        m_recovery->discard();
    }
    const QString scratch = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tmp.html"));
    if (QFileInfo::exists(scratch))
        QFile::remove(scratch);
}

bool DocumentManager::openAt(const QString &path, int line, int column, int length)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const bool open = !CurrentFileName.isEmpty()
                      && (QDir::cleanPath(CurrentFileName) == QDir::cleanPath(path)
                          || (!canonical.isEmpty() && QFileInfo(CurrentFileName).canonicalFilePath() == canonical));
    if (!open && ((Modified && AskSaveChanges() == Go::Stop) || !openDocument(path, false)))
        return false;
    // The page may have changed since the search: the place is cut to it.
    const PageDocument::Line at = m_editor.page().line(qMin(line, m_editor.page().lineCount() - 1));
    const int from = qBound(0, column, at.length());
    m_editor.select(at.position() + from, qBound(0, length, at.length() - from));
    m_editor.centerCursor();
    return true;
}
