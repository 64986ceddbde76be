// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinLoader.h"

#include "addins/AddinDescriptor.h"
#include "addins/AddinDialogTable.h"
#include "addins/AddinTemplate.h"
#include "addins/DialogDefinition.h"
#include "addins/AddinLines.h"
#include "files/FileRead.h"
#include "files/FileResult.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace AddinLoader {
namespace {

AddinError failure(AddinError::Cause cause, const QString &path, const QString &detail = {})
{
    return {cause, path, detail, 0, 0};
}

// Reads a whole add-in file, or says why it cannot be read. Only plain
// files are read, so a pipe or a device never blocks.
FileResult<QByteArray, AddinError> readFile(const QString &path, qint64 &budget)
{
    const qint64 most = std::min(MaxFileBytes, budget);
    DiskState opened;
    const FileResult<QByteArray> read = FileRead::regularFile(path, most, &opened);
    if (read.ok()) {
        budget -= read.value().size();
        return read.value();
    }
    const FileError &e = read.error();
    if (e.cause == FileError::Cause::IsFolder || e.cause == FileError::Cause::NotRegularFile)
        return failure(AddinError::Cause::NotRegularFile, path);
    if (e.cause == FileError::Cause::TooLarge) {
        // The file's own limit, or what the files read before it left.
        const bool alone = most == MaxFileBytes;
        return AddinError{alone ? AddinError::Cause::TooLarge : AddinError::Cause::TooLargeInAll, path, {}, 0,
                          (alone ? MaxFileBytes : MaxTotalBytes) >> 20};
    }
    return failure(opened.exists ? AddinError::Cause::NotRead : AddinError::Cause::NotOpened, path,
                   qt_error_string(e.code));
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

    std::optional<AddinError> run()
    {
        listFolder();
        std::optional<AddinError> error;
        for (int n = 1; n <= 255 && !error; ++n)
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
            // A name not in this list counts as absent, so hidden and system entries have to be
            // asked for too.
            const QStringList names =
                dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
            m_names = QSet<QString>(names.begin(), names.end());
        }
    }

    bool exists(const QString &name) const
    {
        // The set compares names exactly, so in a listed folder "add1a.hep" is not found as
        // "add1A.hep". The second test drops entries such as links whose target is gone.
        return (!m_listed || m_names.contains(name)) && QFileInfo::exists(m_folder + name);
    }

    std::optional<AddinError> load(int n)
    {
        const QString name = AddinDescriptor::fileName(n);
        if (!exists(name)) {
            m_texts.append(QString());
            return {};
        }
        const FileResult<QByteArray, AddinError> read = readFile(m_folder + name, m_budget);
        if (!read.ok())
            return read.error();
        const AddinDescriptor descriptor = AddinDescriptor::parse(read.value());
        QAction *item = addItem(n, descriptor);
        if (descriptor.hasDialog()) {
            std::optional<AddinError> error = loadDialog(n, pathOf(m_folder, descriptor.dialogFile));
            if (error) {
                // The menu never shows an add-in that cannot run.
                m_host.insertMenu->removeAction(item);
                delete item;
                return error;
            }
        }
        QString text;
        if (descriptor.hasTemplate()) {
            const FileResult<QByteArray, AddinError> tpl = readFile(pathOf(m_folder, descriptor.templateFile), m_budget);
            if (!tpl.ok()) {
                // The add-in runs on with an empty template.
                m_texts.append(QString());
                return tpl.error();
            }
            text = AddinCodePage.decode(AddinTemplate::parse(tpl.value()));
        }
        m_texts.append(text);
        return {};
    }

    QAction *addItem(int n, const AddinDescriptor &descriptor)
    {
        auto *item = new QAction(descriptor.menuCaption(), m_host.insertMenu);
        item->setObjectName(QStringLiteral("Addin%1").arg(n));
        // The number travels with the item, so the clicked callback can tell which add-in was
        // chosen.
        item->setData(n);
        if (m_host.clicked) {
            // The connection keeps its own copy of the callback, as the items outlive this run and
            // perhaps the host structure.
            const auto clicked = m_host.clicked;
            QObject::connect(item, &QAction::triggered, item, [item, clicked] { clicked(item); });
        }
        m_host.insertMenu->addAction(item);
        return item;
    }

    std::optional<AddinError> loadDialog(int n, const QString &path)
    {
        const FileResult<QByteArray, AddinError> read = readFile(path, m_budget);
        if (!read.ok())
            return read.error();
        DialogParse parsed = DialogDefinition::parse(read.value());
        if (!parsed.definition)
            return AddinError{AddinError::Cause::Malformed, path, parsed.error, parsed.errorLine, 0};
        m_controls += parsed.definition->controls.size();
        if (m_controls > MaxTotalControls)
            return AddinError{AddinError::Cause::TooManyControls, path, {}, 0, MaxTotalControls};
        // Read and checked now, built when first shown.
        m_host.dialogs->define(n, std::move(*parsed.definition), m_host.choosers, m_host.window);
        return {};
    }

    QString m_folder;
    // Held by reference, so the host must outlive the run; its menu, template list and dialog
    // table must be set.
    const Host &m_host;
    qint64 m_budget = MaxTotalBytes;
    qsizetype m_controls = 0;
    QStringList m_texts;
    QSet<QString> m_names;
    bool m_listed = false;
};

} // namespace

std::optional<AddinError> LoadAddins(const QString &folder, const Host &host)
{
    return Loading(folder, host).run();
}

} // namespace AddinLoader
