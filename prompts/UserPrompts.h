// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

#include <functional>

struct FileError;
class QWidget;

// Every message box of the program: its title, its composed Polish text, its
// buttons and their defaults; a test may answer them in place of the user.
class UserPrompts
{
public:
    enum class Kind { Error, Warning, Question, Information, Plain };
    // A button of the box's own, with the role Qt lays it out by.
    struct Choice {
        QString text;
        QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
    };
    // What a box shows: standard buttons, or choices of its own in order.
    struct Prompt {
        Kind kind = Kind::Plain;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::NoButton;
        // NoButton: the first button of the accept role, as Qt's own boxes.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QList<Choice> choices;
        int defaultChoice = -1;
        int escapeChoice = -1;
    };
    // The answer to a prompt: the standard button pressed (Escape gives the
    // box's escape button), or the index of the choice, -1 for none.
    using Answerer = std::function<int(const Prompt &prompt)>;

    // While it lives, prompts go to answerer and no box is shown; the one
    // before comes back when it ends.
    class Answering
    {
    public:
        explicit Answering(Answerer answerer);
        ~Answering();
        Answering(const Answering &) = delete;
        Answering &operator=(const Answering &) = delete;

    private:
        Answerer m_before;
    };

    // owner parents the boxes.
    explicit UserPrompts(QWidget *owner);

    // Shows prompt (or hands it to the answerer) and gives the answer.
    int ask(const Prompt &prompt) const;

    static QString applicationTitle();

    // Errors carry the application title.
    void error(const QString &message) const;
    // The file's paths as the user writes them.
    void error(const FileError &error) const;
    void folderNotEntered(const QString &folder) const;
    void restoreFailed(const QString &path, const FileError &error, const QString &copy) const;

    // Files.
    enum class Changes { Save, Discard, Cancel };
    Changes saveChanges() const;
    bool openHeldFile(const QString &path, qint64 pid, const QString &host) const;
    bool loseChanges() const;
    bool recreateDeleted(const QString &path) const;
    enum class Overwrite { Reload, Replace, Cancel };
    Overwrite changedBeforeSave(const QString &path) const;
    bool replaceReadOnly(const QString &path) const;
    bool replaceExisting(const QString &path) const;
    void folderChosen(const QString &path) const;
    void deletedOutside(const QString &path) const;
    bool reloadChanged(const QString &path) const;

    // Recovery.
    void nothingToRecover() const;
    enum class Leftover { Recover, Remove, Later };
    Leftover leftover(const QString &document, qsizetype bytes) const;
    bool restoreInterrupted(const QString &path) const;

    // Search.
    void notFound(const QString &text) const;

    // Dialogs.
    void tableTooLarge(const QString &rows, const QString &columns, qint64 maxCells, qint64 maxRows) const;
    void styleBlockByHand() const;
    void styleSelectorMissing(const QString &selector) const;
    void stylePropertyMissing(const QString &property, const QString &selector) const;

private:
    void styleRefusal(const QString &heading, const QString &text) const;

    QWidget *m_owner;
};
