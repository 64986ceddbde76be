// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TagPairMarks.h"

#include "editor/HTMLCodeEdit.h"
#include "html/HtmlColouring.h"

#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The search waits this long after the first caret move or change of a
// burst, so that keys typed or repeated faster than that are answered first
// and the search runs once for them all, between keys.
constexpr int SettleMilliseconds = 25;

// Tells the marks' own extra selections from those of others.
constexpr int OwnMark = QTextFormat::UserProperty + 0x7A9;

QColor blend(const QColor &base, const QColor &mark, double share)
{
    return QColor::fromRgbF(float(base.redF() * (1 - share) + mark.redF() * share),
                            float(base.greenF() * (1 - share) + mark.greenF() * share),
                            float(base.blueF() * (1 - share) + mark.blueF() * share));
}

// The editor's lines for the search: stepped from the last one read, with
// the start states the colouring already knows.
class EditorLines : public TagPairs::Lines
{
public:
    explicit EditorLines(const THTMLCodeEdit &editor)
        : m_store(*editor.document()), m_colouring(editor.colouring())
    {
    }

    int count() const override { return m_store.blockCount(); }
    QString text(int line) override { return blockAt(line).text(); }
    qsizetype length(int line) override { return blockAt(line).length() - 1; }
    int startState(int line) override { return m_colouring.knownStartState(blockAt(line)); }

private:
    QTextBlock blockAt(int line)
    {
        if (m_block.isValid() && line == m_line + 1)
            m_block = m_block.next();
        else if (m_block.isValid() && line == m_line - 1)
            m_block = m_block.previous();
        else if (!m_block.isValid() || line != m_line)
            m_block = m_store.findBlockByNumber(line);
        m_line = line;
        return m_block;
    }

    const QTextDocument &m_store;
    const HtmlColouring &m_colouring;
    QTextBlock m_block;
    int m_line = -1;
};

QTextEdit::ExtraSelection selectionOf(QTextDocument &store, const TagPairs::Place &place, const QColor &colour)
{
    QTextEdit::ExtraSelection selection;
    QTextCursor cursor(&store);
    cursor.setPosition(store.findBlockByNumber(place.line).position() + place.column);
    cursor.setPosition(store.findBlockByNumber(place.endLine).position() + place.endColumn, QTextCursor::KeepAnchor);
    selection.cursor = cursor;
    selection.format.setBackground(colour);
    selection.format.setProperty(OwnMark, true);
    return selection;
}

} // namespace

TagPairMarks::TagPairMarks(THTMLCodeEdit &editor) : QObject(&editor), m_editor(editor)
{
    setObjectName(QStringLiteral("TagPairMarks"));
    m_timer.setSingleShot(true);
    m_timer.setInterval(SettleMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &TagPairMarks::updateNow);
    connect(&editor, &QPlainTextEdit::cursorPositionChanged, this, &TagPairMarks::schedule);
    connect(editor.document(), &QTextDocument::contentsChange, this, &TagPairMarks::schedule);
    // A scroll only decides whether the partner's line is named.
    connect(editor.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { mark(m_shown); });
    schedule();
}

TagPairs::Result TagPairMarks::search(THTMLCodeEdit &editor)
{
    const QTextCursor caret = editor.textCursor();
    EditorLines lines(editor);
    return TagPairs::find(lines, caret.blockNumber(), caret.positionInBlock());
}

bool TagPairMarks::goToPartner(THTMLCodeEdit &editor)
{
    const TagPairs::Result result = search(editor);
    if (result.kind != TagPairs::Result::Found)
        return false;
    editor.setCaretInLine(result.partner.line, result.partner.column);
    editor.ensureCursorVisible();
    return true;
}

QColor TagPairMarks::pairColour(const QPalette &palette)
{
    return blend(palette.color(QPalette::Base), palette.color(QPalette::Highlight), 0.3);
}

QColor TagPairMarks::warningColour(const QPalette &palette)
{
    return blend(palette.color(QPalette::Base), QColor(230, 30, 30), 0.4);
}

void TagPairMarks::schedule()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void TagPairMarks::updateNow()
{
    m_timer.stop();
    mark(search(m_editor));
}

void TagPairMarks::mark(const TagPairs::Result &result)
{
    using TagPairs::Result;
    const bool same = result.kind == m_shown.kind && result.tag == m_shown.tag && result.partner == m_shown.partner;
    m_shown = result;
    const QString note = partnerOffScreen(result)
                             ? QStringLiteral("Para znacznika: wiersz %1").arg(result.partner.line + 1)
                             : QString();
    if (note != m_note) {
        m_note = note;
        emit partnerShown(note);
    }
    QList<QTextEdit::ExtraSelection> selections = m_editor.extraSelections();
    const qsizetype own = selections.removeIf([](const QTextEdit::ExtraSelection &s) { return s.format.hasProperty(OwnMark); });
    // A new whole text drops the marks with the other selections.
    const qsizetype wanted = result.kind == Result::Found ? 2 : result.kind == Result::Unmatched ? 1 : 0;
    if (same && own == wanted)
        return;
    QTextDocument &store = *m_editor.document();
    const QPalette &palette = m_editor.palette();
    if (result.kind == Result::Found) {
        selections.append(selectionOf(store, result.tag, pairColour(palette)));
        selections.append(selectionOf(store, result.partner, pairColour(palette)));
    } else if (result.kind == Result::Unmatched) {
        selections.append(selectionOf(store, result.tag, warningColour(palette)));
    }
    m_editor.setExtraSelections(selections);
}

bool TagPairMarks::partnerOffScreen(const TagPairs::Result &result) const
{
    if (result.kind != TagPairs::Result::Found)
        return false;
    // Without wrapping each line is one row: the rows on screen are counted
    // from the top line, no line's place asked.
    const int top = m_editor.firstShownLine().blockNumber();
    const int rows = m_editor.viewport()->height() / qMax(1, m_editor.fontMetrics().lineSpacing());
    return result.partner.line < top || result.partner.line >= top + rows;
}
