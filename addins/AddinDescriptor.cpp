#include "addins/AddinDescriptor.h"

#include "addins/AddinLines.h"

QString AddinDescriptor::menuCaption() const
{
    return hasDialog() ? caption + QStringLiteral("...") : caption;
}

AddinDescriptor AddinDescriptor::parse(QByteArrayView bytes)
{
    AddinDescriptor d;
    AddinLines lines(bytes);
    QByteArrayView line;
    if (lines.next(line))
        d.caption = AddinCodePage.decode(line);
    if (lines.next(line))
        d.dialogFile = line.toByteArray();
    if (lines.next(line))
        d.templateFile = line.toByteArray();
    return d;
}

QString AddinDescriptor::fileName(int n)
{
    return QStringLiteral("add") + QString::number(n, 16).toUpper().rightJustified(2, QLatin1Char('0'))
           + QStringLiteral(".hep");
}
