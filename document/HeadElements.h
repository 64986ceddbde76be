// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class HeadMarks;
class InsertionRoad;

// The commands of the HEAD submenu: each writes one line as the first line
// inside the document's head, one undo step; the title command first
// removes the old title. The answers go in verbatim.
namespace HeadElements {

// The head condition: the document holds both "<HEAD>" and "</HEAD>", ASCII
// letters in any case. Answered from the marks, without reading the text.
bool headCondition(const HeadMarks &marks);

// "    <Title>title</Title>", after removing the first title element.
void Tytustrony(InsertionRoad &road, const QString &title);
// "    <nextid n=\"version\">".
void Wersjastrony(InsertionRoad &road, const QString &version);
// "    <BASE href=\"address\">".
void Podstawaadresowania(InsertionRoad &road, const QString &address);
// The ISO-8859-2 charset declaration, without a question.
void metaISO(InsertionRoad &road);

} // namespace HeadElements
