// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/LineWalk.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// A Qt text document's lines as a search walks them, and its edits in one
// undo step: the text the search suites look into and replace in.
class DocumentLines
{
public:
    class Line
    {
    public:
        explicit Line(QTextBlock block) : m_block(block) {}
        bool isValid() const { return m_block.isValid(); }
        int position() const { return m_block.position(); }
        QString text() const { return m_block.text(); }
        Line next() const { return Line(m_block.next()); }
        Line previous() const { return Line(m_block.previous()); }

    private:
        QTextBlock m_block;
    };

    explicit DocumentLines(const QString &text) { m_doc.setPlainText(text); }
    Line lineAt(int position) const { return Line(m_doc.findBlock(position)); }
    int positionCount() const { return m_doc.characterCount(); }
    QTextDocument &document() { return m_doc; }

    // Runs edit with a replace(position, length, text) that writes into the
    // document, every write of it one undo step.
    template <typename Edit>
    void inOneStep(Edit &&edit)
    {
        QTextCursor cursor(&m_doc);
        cursor.beginEditBlock();
        edit([&cursor](int position, int length, const QString &text) {
            cursor.setPosition(position);
            cursor.setPosition(position + length, QTextCursor::KeepAnchor);
            cursor.insertText(text);
        });
        cursor.endEditBlock();
    }

private:
    QTextDocument m_doc;
};

static_assert(LineWalk<DocumentLines>);
