// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchText.h"

#include <QStringList>

// Builds a page from a fixed head of five lines, a body that repeats a nine-line section and two
// closing lines, joined by LF with none after the last. The section index follows the count of
// lines so far, so the body begins at entry 5, the end of the list. A lineCount below 7 still
// gives 7 lines.
QString BenchText::markupLines(int lineCount)
{
    static const QStringList section = {
        QStringLiteral("  <H2>Rozdział</H2>"),
        QStringLiteral("  <P>Tekst akapitu z <B>pogrubieniem</B> i <A href=\"strona.html\">odnośnikiem</A>.</P>"),
        QStringLiteral("  <UL>"),
        QStringLiteral("    <LI>pierwszy punkt listy"),
        QStringLiteral("    <LI>drugi punkt listy"),
        QStringLiteral("  </UL>"),
        QStringLiteral("  <TABLE border=\"1\" cellPadding=\"2\">"),
        QStringLiteral("    <TR><TD>komórka</TD><TD>komórka</TD></TR>"),
        QStringLiteral("  </TABLE>"),
    };
    QStringList lines = {QStringLiteral("<HTML>"), QStringLiteral("<HEAD>"),
                         QStringLiteral("  <TITLE>Strona</TITLE>"), QStringLiteral("</HEAD>"),
                         QStringLiteral("<BODY>")};
    while (lines.size() < lineCount - 2)
        lines << section.at(lines.size() % section.size());
    lines << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return lines.join(u'\n');
}

