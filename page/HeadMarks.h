// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <vector>

class PageDocument;

// Knows, without reading the whole text, whether any line of a page holds
// the charset declaration, "<HEAD>" or "</HEAD>" (ASCII case ignored).
// Only the lines with a mark are kept, by number, each recounted only when
// that line changes; the page reads its lines for it.
class HeadMarks
{
public:
    explicit HeadMarks(const PageDocument &page);

    bool hasCharset() const { return m_counts.charset > 0; }
    bool hasHead() const { return m_counts.head > 0; }
    bool hasHeadEnd() const { return m_counts.headEnd > 0; }

    // Offset (a line break counting two) of the "<" of the first "<HEAD>",
    // or -1. Walks the marked lines only as far as the first head.
    int firstHeadOffset() const;

    // A whole text put into the page between the two calls is marked from
    // the text itself: only its lines that may hold a mark are read back
    // from the page, with no copy of the whole text.
    void beginLoad();
    void endLoad(QStringView loadedText);

    // Follows a change of the page, as its contentsChange tells it, once the
    // change is in: the lines after it move with the lines it added or took.
    void follow(int position, int removed, int added);

private:
    struct Marks {
        bool charset = false;
        bool head = false;
        bool headEnd = false;

        bool any() const { return charset || head || headEnd; }
    };
    struct MarkedLine {
        int line = 0;
        Marks marks;
    };
    struct Counts {
        int charset = 0;
        int head = 0;
        int headEnd = 0;

        void add(const Marks &marks, int sign);
    };
    static Marks marksOf(QStringView text);
    // Puts fresh in place of the marks of the lines from first to last.
    void replaceMarks(int first, int last, const std::vector<MarkedLine> &fresh);

    const PageDocument &m_page;
    bool m_loading = false;
    Counts m_counts;
    // Sorted by line.
    std::vector<MarkedLine> m_lines;
    // The page's lines when the marks last followed it.
    int m_lineCount = 0;
};
