// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "html/HtmlLexer.h"
#include "html/OutlineSource.h"

#include <QString>

#include <vector>

// The outline of a page: its headings H1-H6 with their text, its anchors,
// forms and tables, each nested under the heading it follows. It reads the
// page in steps of a few lines, so that a caller can spread the reading over
// the idle moments of its event loop; comments, SCRIPT and STYLE hold none.
class PageOutline
{
public:
    struct Entry {
        enum Kind { Heading, Anchor, Form, Table };
        Kind kind = Heading;
        // 1 to 6 for a heading, 0 for the others.
        int level = 0;
        // A heading's text (tags left out, references read, blanks joined,
        // cut to MaxText), an anchor's NAME or ID, a form's ACTION or NAME,
        // a table's SUMMARY or ID; empty where the page gives none.
        QString text;
        // 0-based, of the start tag's '<'.
        int line = 0;
        int column = 0;
        // The index of the entry it stands under, -1 at the top.
        int parent = -1;
        bool operator==(const Entry &) const = default;
    };

    // The characters of a heading's text kept before "…".
    static constexpr int MaxText = 80;
    // The entries kept at most, so that a page of a million headings does
    // not fill the memory; the others are only counted.
    static constexpr int MaxEntries = 10000;

    explicit PageOutline(const OutlineSource &source);

    // Reads up to lines more lines (a very long line counts once for each
    // piece of it that is read); true when the page has been read to its end.
    bool step(int lines);
    bool isDone() const { return m_done; }
    // The entries in the page's order, complete once isDone().
    const std::vector<Entry> &entries() const { return m_entries; }
    // The entries past MaxEntries.
    qint64 leftOut() const { return m_leftOut; }
    // The outline of the whole of source at once.
    static std::vector<Entry> of(const OutlineSource &source);

private:
    void readPiece(QStringView piece, int columnBase);
    void gap(QStringView text);
    void references(QStringView text);
    void tagSpan(QStringView text, int columnBase, int start);
    void attributeName(QStringView name);
    void attributeValue(QStringView value);
    void keepAttribute(const QString &value);
    void beginTag(QStringView name, bool closing, int column);
    void endTag();
    bool add(Entry::Kind kind, int level, const QString &text);
    void addText(QStringView text);
    void stopText();
    QString attribute(const char16_t *name) const;

    const OutlineSource &m_source;
    int m_lineCount;
    int m_line = 0;
    // The line being read and how much of it is read, for a line read in
    // pieces.
    QString m_text;
    int m_pieceStart = -1;
    int m_lexerState = HtmlLexer::TextState;
    std::vector<HtmlLexer::Span> m_spans;
    bool m_done = false;

    // The tag being read: its name (lower case), whether it is an end tag,
    // its place, and the few attributes an entry takes.
    bool m_inTag = false;
    bool m_inDeclaration = false;
    QString m_tagName;
    bool m_closing = false;
    int m_tagLine = 0;
    int m_tagColumn = 0;
    QString m_attributeName;
    QString m_attributeValue;
    char16_t m_quote = 0;
    struct Attribute {
        QString name;
        QString value;
    };
    std::vector<Attribute> m_attributes;

    std::vector<Entry> m_entries;
    qint64 m_leftOut = 0;
    // The headings the next entry may stand under, innermost last.
    std::vector<int> m_openHeadings;
    // The heading whose text is being read, -1 when none, and from which line.
    int m_textOf = -1;
    int m_textLine = 0;
    bool m_pendingSpace = false;
};
