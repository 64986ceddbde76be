// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/OutsideChanges.h"
#include "session/RecoveryOffers.h"
#include "text/CodePage.h"
#include "files/DiskState.h"

#include <QObject>
#include <QString>

#include <optional>

class QCloseEvent;
class QMimeData;
class QStatusBar;
class QWidget;
struct FileError;
class RecoveryKeeper;
class THTMLCodeEdit;
class TSaveDialog;
class UserPrompts;

// The document's file state: its name, the modified flag, New, Open, Save
// and Save As, the unsaved-changes question, the command-line document,
// dropped files and the guard on closing the window; it notices another
// program's change of the file and keeps the recovery file of the text.
class DocumentManager : public QObject
{
    Q_OBJECT
public:
    enum class Go { On, Stop };

    // window parents the question boxes and the file choosers.
    DocumentManager(THTMLCodeEdit &editor, QWidget *window);
    // A document without unsaved changes leaves no recovery file behind.
    ~DocumentManager() override;

    QString CurrentFileName; // empty for an untitled document
    // The page's modified state, kept in step with it (a test may set it).
    bool Modified = false;

    // Start-up: opens the first argument, if any, in its folder; start-up
    // goes on after a document that could not be opened.
    void openCommandLine(const QStringList &arguments);
    void newDocument();
    void openWithChooser();
    bool save();
    bool saveAs();
    // The Save As chooser asks this before it closes on path.
    bool mayReplace(const QString &path);
    Go AskSaveChanges();
    // Opens path into the editor; false (after the error box) when it failed.
    // as reads it in that set in place of the one its bytes choose.
    bool openDocument(const QString &path, bool changeFolder, std::optional<CodePage::Set> as = std::nullopt);
    // Reads the document's file again in set, asking first about unsaved
    // changes; the file is not touched.
    void reopenAs(CodePage::Set set);

    // The window became active again: asks when another program changed or
    // removed the file.
    void checkDisk();
    // Start-up: offers to undo a save in place that was cut short, then the
    // text that a window which ended without saving left in the recovery
    // folder.
    void offerRecovery();
    // Plik's "Odzyskaj tekst...": the same question for the text still left
    // in the recovery folder, or a note that there is none.
    void recoverLeftovers();
    RecoveryKeeper &recovery() { return *m_recovery; }

    // Dropped files: the first one is opened, when it is a local file.
    static bool acceptsDrop(const QMimeData &data);
    static QString droppedFile(const QMimeData &data);
    void openDropped(const QString &path);

    // Closing the window: asks about unsaved changes and removes the scratch
    // file beside the program in every case.
    void guardClose(QCloseEvent *event);

    // Error boxes carry the application title.
    static QString applicationTitle();
    void showError(const QString &message);
    void showError(const FileError &error);

    // What the watch on the file (OutsideChanges) and the offers of
    // recovery (RecoveryOffers) work on, as the document's own parts: the
    // editor they read a text into, the boxes over the window (prompts), the
    // status bar for the notice of a long read, and the document's state.
    THTMLCodeEdit &editor() const { return m_editor; }
    UserPrompts prompts() const;
    QStatusBar &statusBar() const;
    // Marks the page modified or not by hand: no edit, the recovery file
    // kept or discarded by the caller.
    void setModified(bool modified);
    void setFileName(const QString &path);
    // The document's file is path, as it was on disk (state).
    void remember(const QString &path, const DiskState &state);

signals:
    void fileNameChanged(const QString &path);
    // The modified flag changed (set by an edit, cleared by a load or save,
    // or by an undo or redo back to the text last read or written).
    void modifiedChanged(bool modified);
    // A note for the status bar.
    void noted(const QString &text);

private:
    void HTMLCodeChange();
    void showModified(bool modified);
    bool writeTo(const QString &path);
    // Right before a save: false when the file is read-only and the user
    // keeps it so.
    bool mayReplaceReadOnly();
    // A command-line name of a page yet to be written: a new document under
    // that name, in its folder.
    void startNamed(const QString &path);
    bool enterFolderOf(const QString &path);
    // Another running window holds path with unsaved changes: asks whether
    // to open it here all the same.
    bool mayOpenHeldFile(const QString &path);
    TSaveDialog &saveDialog();

    THTMLCodeEdit &m_editor;
    QWidget *m_window;
    TSaveDialog *SaveDialog1 = nullptr;
    RecoveryKeeper *m_recovery;
    OutsideChanges m_outside;
    RecoveryOffers m_offers;
    // setModified is marking the page: its signals are no edit.
    bool m_markingByHand = false;

public:
    // Opens path as Otwórz does, asking first about unsaved changes (the
    // open page itself is not read again), and selects length characters
    // from column of line (0-based); false when nothing was opened.
    bool openAt(const QString &path, int line, int column, int length);
};
