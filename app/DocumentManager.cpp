#include "app/DocumentManager.h"

#include "app/BusyNotice.h"
#include "app/DocumentFile.h"
#include "app/SaveDialog.h"
#include "engine/EditorText.h"
#include "engine/HTMLCodeEdit.h"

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
#include <QUrl>

DocumentManager::DocumentManager(THTMLCodeEdit &editor, QWidget *window)
    : QObject(window), m_editor(editor), m_window(window)
{
    connect(&m_editor, &QPlainTextEdit::textChanged, this, &DocumentManager::HTMLCodeChange);
}

void DocumentManager::HTMLCodeChange()
{
    Modified = true;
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
    return *static_cast<QMainWindow *>(m_window)->statusBar();
}

void DocumentManager::showError(const QString &message)
{
    QMessageBox::critical(m_window, applicationTitle(), message);
}

void DocumentManager::openCommandLine(const QStringList &arguments)
{
    CurrentFileName.clear();
    if (!arguments.isEmpty())
        openDocument(QFileInfo(arguments.first()).absoluteFilePath(), true);
    Modified = false;
}

bool DocumentManager::openDocument(const QString &path, bool changeFolder)
{
    if (changeFolder) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir::setCurrent(folder)) {
            showError(tr("Nie można przejść do folderu %1.").arg(folder));
            return false;
        }
    }
    BusyNotice busy(statusBar(), QFileInfo(path).size(), tr("Otwieranie pliku %1...").arg(path));
    const DocumentFile::ReadResult read = DocumentFile::read(path);
    if (!read.error.isEmpty()) {
        busy.end();
        showError(read.error);
        return false;
    }
    m_editor.loadText(read.text, read.codePage);
    setFileName(path);
    Modified = false;
    return true;
}

DocumentManager::Go DocumentManager::AskSaveChanges()
{
    const auto answer = QMessageBox::question(m_window, QStringLiteral("Uwaga!"),
                                              QStringLiteral("Czy chcesz zapisać zmiany?"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return Go::Stop;
    if (answer == QMessageBox::Yes)
        return save() ? Go::On : Go::Stop;
    return Go::On;
}

void DocumentManager::newDocument()
{
    if (Modified && AskSaveChanges() == Go::Stop)
        return;
    m_editor.loadText(QString());
    Modified = false;
    setFileName(QString());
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
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openDocument(dialog.selectedFiles().first(), false);
}

bool DocumentManager::writeTo(const QString &path)
{
    BusyNotice busy(statusBar(), m_editor.document()->characterCount(),
                    tr("Zapisywanie pliku %1...").arg(path));
    const QString error = DocumentFile::write(path, *m_editor.document(), m_editor.codePage());
    busy.end();
    if (!error.isEmpty()) {
        showError(error);
        return false;
    }
    return true;
}

bool DocumentManager::save()
{
    if (CurrentFileName.isEmpty())
        return saveAs();
    if (!writeTo(CurrentFileName))
        return false;
    Modified = false;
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
    const QString path = SaveDialog1->selectedFiles().first();
    if (!writeTo(path))
        return false;
    QDir::setCurrent(QFileInfo(path).absolutePath());
    Modified = false;
    setFileName(path);
    return true;
}

bool DocumentManager::mayReplace(const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    const QString text = QStringLiteral("Plik \"") + QDir::toNativeSeparators(path)
                         + QStringLiteral("\" już istnieje.\r\nCzy na pewno chcesz go zastąpić?");
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Uwaga!"), text,
                    QMessageBox::Yes | QMessageBox::No, &saveDialog());
    return box.exec() == QMessageBox::Yes;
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
    return urls.first().toLocalFile();
}

void DocumentManager::openDropped(const QString &path)
{
    if (Modified && AskSaveChanges() == Go::Stop)
        return;
    openDocument(path, true);
}

void DocumentManager::guardClose(QCloseEvent *event)
{
    if (Modified && AskSaveChanges() == Go::Stop)
        event->ignore();
    else
        event->accept();
    const QString scratch = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tmp.html"));
    if (QFileInfo::exists(scratch))
        QFile::remove(scratch);
}
