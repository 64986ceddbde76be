// SPDX-License-Identifier: GPL-3.0-or-later
#include "prompts/UserPrompts.h"

#include "files/FilePath.h"
#include "files/FileResult.h"

#include <QDir>
#include <QPushButton>

#include <utility>

namespace {

// Questions and warnings carry this title.
const QString Caution = QStringLiteral("Uwaga!");
const QString Recovery = QStringLiteral("Odzyskiwanie tekstu");

UserPrompts::Answerer &installed()
{
    static UserPrompts::Answerer answerer;
    return answerer;
}

QMessageBox::Icon iconOf(UserPrompts::Kind kind)
{
    switch (kind) {
    case UserPrompts::Kind::Error:
        return QMessageBox::Critical;
    case UserPrompts::Kind::Warning:
        return QMessageBox::Warning;
    case UserPrompts::Kind::Question:
        return QMessageBox::Question;
    case UserPrompts::Kind::Information:
        return QMessageBox::Information;
    case UserPrompts::Kind::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

// The standard buttons in Qt's order, the default chosen as Qt's own
// static boxes choose it.
int showStandard(QMessageBox &box, const UserPrompts::Prompt &prompt)
{
    for (uint mask = QMessageBox::FirstButton; mask <= QMessageBox::LastButton; mask <<= 1) {
        const uint standard = prompt.buttons & mask;
        if (!standard)
            continue;
        QPushButton *button = box.addButton(QMessageBox::StandardButton(standard));
        if (box.defaultButton())
            continue;
        if (prompt.defaultButton == QMessageBox::NoButton ? box.buttonRole(button) == QMessageBox::AcceptRole
                                                          : standard == uint(prompt.defaultButton))
            box.setDefaultButton(button);
    }
    if (box.exec() == -1)
        return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

int showChoices(QMessageBox &box, const UserPrompts::Prompt &prompt)
{
    QList<QPushButton *> buttons;
    for (const UserPrompts::Choice &choice : prompt.choices)
        buttons << box.addButton(choice.text, choice.role);
    if (prompt.defaultChoice >= 0)
        box.setDefaultButton(buttons.at(prompt.defaultChoice));
    if (prompt.escapeChoice >= 0)
        box.setEscapeButton(buttons.at(prompt.escapeChoice));
    box.exec();
    return int(buttons.indexOf(box.clickedButton()));
}

UserPrompts::Prompt standard(UserPrompts::Kind kind, const QString &title, const QString &text,
                             QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    return {kind, title, text, buttons, defaultButton, {}, -1, -1};
}

UserPrompts::Prompt choosing(UserPrompts::Kind kind, const QString &title, const QString &text,
                             QList<UserPrompts::Choice> choices, int defaultChoice, int escapeChoice)
{
    return {kind, title, text, QMessageBox::NoButton, QMessageBox::NoButton, std::move(choices),
            defaultChoice, escapeChoice};
}

} // namespace

UserPrompts::Answering::Answering(Answerer answerer) : m_before(std::exchange(installed(), std::move(answerer))) {}

UserPrompts::Answering::~Answering()
{
    installed() = std::move(m_before);
}

UserPrompts::UserPrompts(QWidget *owner) : m_owner(owner) {}

int UserPrompts::ask(const Prompt &prompt) const
{
    if (installed())
        return installed()(prompt);
    QMessageBox box(iconOf(prompt.kind), prompt.title, prompt.text, QMessageBox::NoButton, m_owner);
    return prompt.choices.isEmpty() ? showStandard(box, prompt) : showChoices(box, prompt);
}

QString UserPrompts::applicationTitle()
{
    return QStringLiteral("HTML Veltrane");
}

void UserPrompts::error(const QString &message) const
{
    ask(standard(Kind::Error, applicationTitle(), message));
}

void UserPrompts::error(const FileError &error) const
{
    FileError shown = error;
    shown.path = FilePath::shown(error.path);
    shown.folder = FilePath::shown(error.folder);
    this->error(shown.message());
}

void UserPrompts::folderNotEntered(const QString &folder) const
{
    error(QStringLiteral("Nie można przejść do folderu %1.").arg(FilePath::shown(folder)));
}

void UserPrompts::restoreFailed(const QString &path, const FileError &error, const QString &copy) const
{
    this->error(QStringLiteral("Nie udało się przywrócić poprzedniej wersji pliku %1.\n%2.\n\n"
                               "Jej kopia zostaje w pliku %3; program zapyta o nią przy następnym uruchomieniu.")
                    .arg(FilePath::shown(path), error.causeText(), FilePath::shown(copy)));
}

UserPrompts::Changes UserPrompts::saveChanges() const
{
    const int answer = ask(standard(Kind::Question, Caution, QStringLiteral("Czy chcesz zapisać zmiany?"),
                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
    if (answer == QMessageBox::Cancel)
        return Changes::Cancel;
    return answer == QMessageBox::Yes ? Changes::Save : Changes::Discard;
}

bool UserPrompts::openHeldFile(const QString &path, qint64 pid, const QString &host) const
{
    const QString text = QStringLiteral("Plik %1 jest otwarty w innym oknie programu (proces %2 na komputerze %3) "
                                        "i ma tam niezapisane zmiany.\nOtworzyć go także tutaj?")
                             .arg(FilePath::shown(path))
                             .arg(pid)
                             .arg(host);
    return ask(standard(Kind::Warning, Caution, text, QMessageBox::Yes | QMessageBox::No)) == QMessageBox::Yes;
}

bool UserPrompts::loseChanges() const
{
    return ask(standard(Kind::Warning, Caution,
                        QStringLiteral("Niezapisane zmiany w edytorze zostaną utracone.\nWczytać plik mimo to?"),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No))
           == QMessageBox::Yes;
}

bool UserPrompts::recreateDeleted(const QString &path) const
{
    return ask(standard(Kind::Question, Caution,
                        QStringLiteral("Pliku %1 nie ma już na dysku: inny program go usunął albo przeniósł.\n"
                                       "Zapisać tekst z edytora pod tą nazwą, tworząc plik na nowo?")
                            .arg(FilePath::shown(path)),
                        QMessageBox::Yes | QMessageBox::No))
           == QMessageBox::Yes;
}

UserPrompts::Overwrite UserPrompts::changedBeforeSave(const QString &path) const
{
    const int answer = ask(choosing(
        Kind::Warning, Caution,
        QStringLiteral("Plik %1 został zmieniony na dysku przez inny program, odkąd edytor go wczytał "
                       "lub zapisał.\nZapisanie zastąpi tamte zmiany tekstem z edytora.")
            .arg(FilePath::shown(path)),
        {{QStringLiteral("&Wczytaj plik z dysku"), QMessageBox::ActionRole},
         {QStringLiteral("&Zastąp tekstem z edytora"), QMessageBox::AcceptRole},
         {QStringLiteral("Anuluj"), QMessageBox::RejectRole}},
        2, 2));
    if (answer == 0)
        return Overwrite::Reload;
    return answer == 1 ? Overwrite::Replace : Overwrite::Cancel;
}

bool UserPrompts::replaceReadOnly(const QString &path) const
{
    return ask(standard(Kind::Question, Caution,
                        QStringLiteral("Plik %1 jest tylko do odczytu. Zapisać go mimo to?").arg(FilePath::shown(path)),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No))
           == QMessageBox::Yes;
}

bool UserPrompts::replaceExisting(const QString &path) const
{
    const QString text = QStringLiteral("Plik \"") + QDir::toNativeSeparators(path)
                         + QStringLiteral("\" już istnieje.\r\nCzy na pewno chcesz go zastąpić?");
    return ask(standard(Kind::Warning, Caution, text, QMessageBox::Yes | QMessageBox::No)) == QMessageBox::Yes;
}

void UserPrompts::folderChosen(const QString &path) const
{
    ask(standard(Kind::Warning, Caution,
                 QLatin1Char('"') + QDir::toNativeSeparators(path)
                     + QStringLiteral("\" jest folderem.\r\nPodaj nazwę pliku.")));
}

void UserPrompts::deletedOutside(const QString &path) const
{
    ask(standard(Kind::Warning, Caution,
                 QStringLiteral("Pliku %1 nie ma już na dysku: inny program go usunął albo przeniósł.\n"
                                "Tekst zostaje w edytorze; zapisanie utworzy plik na nowo.")
                     .arg(FilePath::shown(path))));
}

bool UserPrompts::reloadChanged(const QString &path) const
{
    // Only a modified page is asked about, and reading would lose its
    // changes: keeping them is the default.
    return ask(choosing(Kind::Question, Caution,
                        QStringLiteral("Plik %1 został zmieniony na dysku przez inny program.\nWczytać go ponownie?")
                            .arg(FilePath::shown(path)),
                        {{QStringLiteral("&Wczytaj ponownie"), QMessageBox::AcceptRole},
                         {QStringLiteral("&Zostaw tekst edytora"), QMessageBox::RejectRole}},
                        1, 1))
           == 0;
}

void UserPrompts::nothingToRecover() const
{
    ask(standard(Kind::Information, Recovery, QStringLiteral("Nie ma tekstu do odzyskania.")));
}

UserPrompts::Leftover UserPrompts::leftover(const QString &document, qsizetype bytes) const
{
    const QString shown = document.isEmpty() ? QStringLiteral("(dokument bez nazwy)") : FilePath::shown(document);
    const int answer = ask(choosing(Kind::Question, Recovery,
                                    QStringLiteral("Program zakończył się poprzednio bez zapisania zmian w "
                                                   "dokumencie:\n%1\nZachowany tekst (%2 bajtów) można odzyskać.")
                                        .arg(shown)
                                        .arg(bytes),
                                    {{QStringLiteral("Odzyskaj"), QMessageBox::AcceptRole},
                                     {QStringLiteral("Usuń"), QMessageBox::DestructiveRole},
                                     {QStringLiteral("Później"), QMessageBox::RejectRole}},
                                    0, 2));
    if (answer == 0)
        return Leftover::Recover;
    return answer == 1 ? Leftover::Remove : Leftover::Later;
}

bool UserPrompts::restoreInterrupted(const QString &path) const
{
    return ask(choosing(Kind::Warning, QStringLiteral("Przerwany zapis"),
                        QStringLiteral("Zapisywanie pliku %1 zostało przerwane: program zakończył się w trakcie "
                                       "zapisu, więc plik może być niepełny.\nPoprzednia wersja pliku została "
                                       "zachowana i można ją przywrócić.")
                            .arg(FilePath::shown(path)),
                        {{QStringLiteral("Przywróć poprzednią wersję"), QMessageBox::AcceptRole},
                         {QStringLiteral("Zostaw plik bez zmian"), QMessageBox::RejectRole}},
                        0, 1))
           == 0;
}

void UserPrompts::notFound(const QString &text) const
{
    ask(standard(Kind::Plain, QString(), text));
}

void UserPrompts::tableTooLarge(const QString &rows, const QString &columns, qint64 maxCells, qint64 maxRows) const
{
    ask(standard(Kind::Warning, Caution,
                 QStringLiteral("Tabela jest za duża (wiersze: %1, kolumny: %2). Można "
                                "wstawić najwyżej %3 komórek i %4 wierszy.")
                     .arg(rows, columns)
                     .arg(maxCells)
                     .arg(maxRows)));
}

void UserPrompts::styleBlockByHand() const
{
    ask(standard(Kind::Warning, QStringLiteral("Edytor Stylów"),
                 QStringLiteral("Blok STYLE tego dokumentu trzeba poprawić ręcznie: "
                                "edytor stylów nie odczyta go w całości.")));
}

void UserPrompts::styleSelectorMissing(const QString &selector) const
{
    styleRefusal(QStringLiteral("Arkusz stylów nie zawiera znacznika \"") + selector + u'"',
                 QStringLiteral("Nie można usunąć tej właściwości, ponieważ dla \"") + selector
                     + QStringLiteral("\" nie zdefiniowano żadnych właściwości"));
}

void UserPrompts::stylePropertyMissing(const QString &property, const QString &selector) const
{
    styleRefusal(QStringLiteral("Brak właściwości \"") + property + u'"',
                 QStringLiteral("Nie można usunąć właściwości \"") + property + QStringLiteral("\", ponieważ \"")
                     + selector + QStringLiteral("\" jej nie zawiera"));
}

// What went wrong heads the text, a line above why.
void UserPrompts::styleRefusal(const QString &heading, const QString &text) const
{
    ask(standard(Kind::Warning, Caution, heading + QStringLiteral(".\r\n") + text + QLatin1Char('.')));
}
