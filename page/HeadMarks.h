// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringView>

#include <memory>

class QTextBlock;
class QTextDocument;

// Knows, without reading the whole text, whether any line holds the charset
// declaration, "<HEAD>" or "</HEAD>" (ASCII case ignored).
// Each line keeps its own marks, recounted only when that line changes.
class HeadMarks : public QObject
{
    Q_OBJECT
public:
    struct Counts {
        int charset = 0;
        int head = 0;
        int headEnd = 0;
    };

    explicit HeadMarks(QTextDocument &document);

    bool hasCharset() const { return m_counts->charset > 0; }
    bool hasHead() const { return m_counts->head > 0; }
    bool hasHeadEnd() const { return m_counts->headEnd > 0; }

    // Offset (a line break counting two) of the "<" of the first "<HEAD>",
    // or -1. Walks the marked lines only as far as the first head.
    int firstHeadOffset() const;

    // A whole text set with setPlainText between the two calls is marked
    // from the text itself: only its lines that may hold a mark are read
    // back from the document, with no copy of the whole text.
    void beginLoad();
    void endLoad(QStringView loadedText);

private:
    void contentsChange(int position, int charsRemoved, int charsAdded);
    void markBlock(QTextBlock &block, QStringView text);

    QTextDocument &m_document;
    bool m_loading = false;
    std::shared_ptr<Counts> m_counts;
};
