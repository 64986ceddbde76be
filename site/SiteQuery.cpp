// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/SiteQuery.h"

#include "site/SiteMessages.h"

#include <QRegularExpression>

QStringList SiteQuery::defaultPatterns()
{
    return {QStringLiteral("*.htm"), QStringLiteral("*.html"), QStringLiteral("*.shtml"), QStringLiteral("*.php")};
}

QStringList SiteQuery::patternsFrom(const QString &typed)
{
    static const QRegularExpression separators(QStringLiteral("[\\s;,]+"));
    QStringList patterns = typed.split(separators, Qt::SkipEmptyParts);
    patterns.removeDuplicates();
    return patterns.isEmpty() ? defaultPatterns() : patterns;
}

TextScan::Query SiteQuery::scanQuery() const
{
    return TextScan::Query::make(text, matchCase, wholeWord, regex);
}

QString SiteQuery::error() const
{
    if (text.isEmpty())
        return SiteMessages::emptyText();
    if (text.contains(u'\n') || text.contains(u'\r'))
        return SiteMessages::lineBreakInText();
    if (regex) {
        const QString why = scanQuery().error();
        if (!why.isEmpty())
            return SiteMessages::faultyExpression(why);
    }
    return {};
}
