// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <utility>
#include <variant>

// Why reading or writing a file failed, with the file it concerns; the
// message the user sees is composed from it in one place.
struct FileError {
    enum class Action { Read, Write };
    enum class Cause {
        System, // code holds the errno value
        IsFolder,
        NotRegularFile,
        TooLarge, // size holds the file's size
        FolderNotWritable, // folder holds the folder
        Interrupted, // a pipe or device ended early: fewer bytes than asked
        Malformed, // not in the form the program writes
    };

    Action action = Action::Read;
    Cause cause = Cause::System;
    QString path;
    int code = 0;
    qint64 size = 0;
    qint64 limit = 0;
    QString folder;

    static FileError system(Action action, const QString &path, int code);
    static FileError of(Action action, Cause cause, const QString &path);

    // The cause alone, in Polish ("Brak miejsca na dysku").
    QString causeText() const;
    // The whole message: what failed, on which file, why, and what to do.
    QString message() const;
};

// A value or the error that kept it from being made; an error of another
// kind has a message() composed in one place, as FileError has.
template <class T, class Error = FileError>
class FileResult
{
public:
    FileResult(T value) : m_state(std::move(value)) {}
    FileResult(Error error) : m_state(std::move(error)) {}

    bool ok() const { return m_state.index() == 0; }
    const T &value() const { return std::get<0>(m_state); }
    T &value() { return std::get<0>(m_state); }
    const Error &error() const { return std::get<1>(m_state); }

private:
    std::variant<T, Error> m_state;
};
