#include "document/TextFind.h"

#include "engine/TextScan.h"

#include <QTextDocument>

QTextCursor TextFind::find(const QTextDocument &document, QLatin1String needle, int from)
{
    // The scan folds ASCII letters only and reads line by line; the
    // document's own search then selects the hit it stands on.
    const QString text(needle);
    const int at = TextScan::find(document, text, qMax(0, from), false);
    return at < 0 ? QTextCursor() : document.find(text, at);
}
