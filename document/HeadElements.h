// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class HeadMarks;
class InsertionRoad;
class TGetStringForm;

// The commands of the HEAD submenu: each writes one line as the first line
// inside the document's head; the title command first removes the old title.
namespace HeadElements {

// The head condition: the document holds both "<HEAD>" and "</HEAD>", ASCII
// letters in any case. Answered from the marks, without reading the text.
bool headCondition(const HeadMarks &marks);

// "    <Title>answer</Title>", after removing the first title element.
void Tytustrony(InsertionRoad &road, TGetStringForm &prompt);
// The title command's work once the title is known.
void writeTitle(InsertionRoad &road, const QString &title);
// "    <nextid n=\"answer\">".
void Wersjastrony(InsertionRoad &road, TGetStringForm &prompt);
// "    <BASE href=\"answer\">".
void Podstawaadresowania(InsertionRoad &road, TGetStringForm &prompt);
// The ISO-8859-2 charset declaration, without a question.
void metaISO(InsertionRoad &road);

} // namespace HeadElements
