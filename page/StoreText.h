// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <functional>

class QTextDocument;

// The text store's positions (a line break one character) and the commands'
// offsets (a line break two), converted through the block map, never by
// walking the text; and the store's raw text with CR LF line breaks.
namespace StoreText {

int offsetFromPosition(const QTextDocument &doc, int position);
int positionFromOffset(const QTextDocument &doc, int offset);
// A document's raw text, or a cursor's selection, with every paragraph and
// line separator written as CR LF.
QString withCrLf(QString text);
// The text in pieces of whole lines (PageDocument::readPieces).
bool readPieces(const QTextDocument &doc, QLatin1StringView lineBreak, qsizetype copyLimit,
                const std::function<bool(QStringView piece)> &take);

} // namespace StoreText
