// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "addins/AddinDialog.h"
#include "addins/AddinError.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class AddinDialogTable;
class QAction;
class QMenu;
class QWidget;

// Reading the add-ins from their folder at start-up: menu items at the end
// of the Insert menu, their dialog windows, their template texts.
namespace AddinLoader {

// Where the add-ins go and what their items and fields call.
struct Host
{
    QWidget *window = nullptr;       // owns the dialogs once built
    QMenu *insertMenu = nullptr;     // gets one item per add-in
    QStringList *templates = nullptr; // gets the 255 template texts
    AddinDialogTable *dialogs = nullptr;
    AddinChoosers choosers;
    std::function<void(QAction *item)> clicked;
};

// A file bigger than this is refused, and so is loading once the files
// read so far hold more in all.
inline constexpr qint64 MaxFileBytes = 16LL * 1024 * 1024;
inline constexpr qint64 MaxTotalBytes = 128LL * 1024 * 1024;
// The dialogs of all add-ins together hold at most this many controls.
inline constexpr int MaxTotalControls = 50000;

// Loads add-ins 1 to 255 from folder (ending in "/"), in ascending order.
// Stops at the first file that fails and gives its error (none when all
// went well); the template list holds 255 entries in every case.
std::optional<AddinError> LoadAddins(const QString &folder, const Host &host);

} // namespace AddinLoader
