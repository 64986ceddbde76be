// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinLoader.h"

#include "addins/AddinDescriptor.h"
#include "addins/AddinDialogTable.h"
#include "addins/AddinTemplate.h"
#include "addins/DialogDefinition.h"
#include "addins/AddinLines.h"
#include "engine/FileRead.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace AddinLoader {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("AddinLoader", text);
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Reads a whole add-in file; false with the error text when it cannot be
// read. Only plain files are read, so a pipe or a device never blocks.
bool readFile(const QString &path, qint64 &budget, QByteArray &bytes, QString &error)
{
    const qint64 most = std::min(MaxFileBytes, budget);
    DiskState opened;
    const FileResult<QByteArray> read = FileRead::regularFile(path, most, &opened);
    if (read.ok()) {
        bytes = read.value();
        budget -= bytes.size();
        return true;
    }
    const FileError &e = read.error();
    if (e.cause == FileError::Cause::IsFolder || e.cause == FileError::Cause::NotRegularFile)
        error = tr("Nie można odczytać pliku %1: to nie jest zwykły plik.").arg(shown(path));
    else if (e.cause == FileError::Cause::TooLarge)
        // The file's own limit, or what the files read before it left.
        error = most == MaxFileBytes
                    ? tr("Plik %1 jest zbyt duży (najwięcej %2 MB).").arg(shown(path)).arg(MaxFileBytes >> 20)
                    : tr("Pliki dodatków są razem zbyt duże (najwięcej %1 MB); plik %2 nie został wczytany.")
                          .arg(MaxTotalBytes >> 20)
                          .arg(shown(path));
    else if (opened.exists)
        error = tr("Nie można odczytać pliku %1.\n%2").arg(shown(path), qt_error_string(e.code));
    else
        error = tr("Nie można otworzyć pliku %1.\n%2").arg(shown(path), qt_error_string(e.code));
    return false;
}

// A name written in the descriptor is read through the code page like its
// caption, so that Polish letters name the file they show.
QString pathOf(const QString &folder, const QByteArray &name)
{
    return folder + AddinCodePage.decode(name);
}

class Loading
{
public:
    Loading(const QString &folder, const Host &host)
        : m_folder(folder)
        , m_host(host)
    {
    }

    QString run()
    {
        listFolder();
        QString error;
        for (int n = 1; n <= 255 && error.isEmpty(); ++n)
            error = load(n);
        while (m_host.templates->size() + m_texts.size() < 255)
            m_texts.append(QString());
        m_host.templates->append(m_texts);
        return error;
    }

private:
    // One look at the folder spares asking for 255 names that are not there;
    // a folder that cannot be listed is asked name by name.
    void listFolder()
    {
        const QDir dir(m_folder);
        m_listed = dir.isReadable();
        if (m_listed) {
            const QStringList names =
                dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
            m_names = QSet<QString>(names.begin(), names.end());
        }
    }

    bool exists(const QString &name) const
    {
        return (!m_listed || m_names.contains(name)) && QFileInfo::exists(m_folder + name);
    }

    QString load(int n)
    {
        const QString name = AddinDescriptor::fileName(n);
        if (!exists(name)) {
            m_texts.append(QString());
            return {};
        }
        const QString path = m_folder + name;
        QByteArray bytes;
        QString error;
        if (!readFile(path, m_budget, bytes, error))
            return error;
        const AddinDescriptor descriptor = AddinDescriptor::parse(bytes);
        QAction *item = addItem(n, descriptor);
        if (descriptor.hasDialog()) {
            error = loadDialog(n, pathOf(m_folder, descriptor.dialogFile));
            if (!error.isEmpty()) {
                // The menu never shows an add-in that cannot run.
                m_host.insertMenu->removeAction(item);
                delete item;
                return error;
            }
        }
        QString text;
        if (descriptor.hasTemplate()) {
            if (!readFile(pathOf(m_folder, descriptor.templateFile), m_budget, bytes, error)) {
                // The add-in runs on with an empty template.
                m_texts.append(QString());
                return error;
            }
            text = AddinCodePage.decode(AddinTemplate::parse(bytes));
        }
        m_texts.append(text);
        return {};
    }

    QAction *addItem(int n, const AddinDescriptor &descriptor)
    {
        auto *item = new QAction(descriptor.menuCaption(), m_host.insertMenu);
        item->setObjectName(QStringLiteral("Addin%1").arg(n));
        item->setData(n);
        if (m_host.clicked) {
            const auto clicked = m_host.clicked;
            QObject::connect(item, &QAction::triggered, item, [item, clicked] { clicked(item); });
        }
        m_host.insertMenu->addAction(item);
        return item;
    }

    QString loadDialog(int n, const QString &path)
    {
        QByteArray bytes;
        QString error;
        if (!readFile(path, m_budget, bytes, error))
            return error;
        DialogParse parsed = DialogDefinition::parse(bytes);
        if (!parsed.definition) {
            return tr("Błąd w pliku %1, wiersz %2: %3.")
                .arg(shown(path))
                .arg(parsed.errorLine)
                .arg(parsed.error);
        }
        m_controls += parsed.definition->controls.size();
        if (m_controls > MaxTotalControls) {
            return tr("Okna dodatków mają razem zbyt wiele kontrolek (najwięcej %1); plik %2 nie został wczytany.")
                .arg(MaxTotalControls)
                .arg(shown(path));
        }
        // Read and checked now, built when first shown.
        m_host.dialogs->define(n, std::move(*parsed.definition), m_host.choosers, m_host.window);
        return {};
    }

    QString m_folder;
    const Host &m_host;
    qint64 m_budget = MaxTotalBytes;
    qsizetype m_controls = 0;
    QStringList m_texts;
    QSet<QString> m_names;
    bool m_listed = false;
};

} // namespace

QString LoadAddins(const QString &folder, const Host &host)
{
    return Loading(folder, host).run();
}

} // namespace AddinLoader
