// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/ReadBudget.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

// The NAME and ID anchors of target pages, each file read once (safe from
// several threads) and decoded as opening it would decode it; only the
// names are kept, a page's text goes once they are read.
class AnchorCache
{
public:
    using Anchors = std::shared_ptr<const QSet<QString>>;

    // budget (may be null: none) bounds the pages read at once; it outlives the cache.
    explicit AnchorCache(ReadBudget *budget = nullptr) : m_budget(budget) {}

    // The anchors of the page at path; null when it cannot be read.
    Anchors of(const QString &path);
    // Keeps anchors as those of path (its text was read already).
    void remember(const QString &path, const QSet<QString> &anchors);
    // A page's text, decoded from its file's bytes as opening it decodes
    // them (its character set chosen by its bytes, a byte order mark
    // dropped); empty optional when it cannot be read.
    static std::optional<QString> pageText(const QString &path, QString *error = nullptr);

private:
    ReadBudget *m_budget;
    QMutex m_mutex;
    QHash<QString, Anchors> m_anchors;
};
