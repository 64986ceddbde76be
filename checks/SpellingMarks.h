// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "html/LineDecoration.h"
#include "checks/SpellChecker.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTimer>

#include <vector>

class HtmlColouring;
class QPlainTextEdit;

// Spelling in the editor: a red wavy line under the words of the page's
// text that the dictionary does not know, but for the word being typed at
// the caret. The underlines go with the
// colours of the lines on screen; words new to the checker are looked up
// at once while that stays quick, the others right after, and the rest of
// the document is read ahead in idle steps of a few milliseconds, so that
// scrolling finds its words answered.
class SpellingMarks : public QObject, public LineDecoration
{
    Q_OBJECT
public:
    static constexpr int StepMilliseconds = 3;

    SpellingMarks(QPlainTextEdit &editor, HtmlColouring &colouring);
    ~SpellingMarks() override;

    // Turns spelling on or off; the dictionary is read the first time.
    // False, and off, when the dictionary is not installed.
    bool setEnabled(bool on, const QString &dictionary = SpellChecker::systemDictionary());
    bool isEnabled() const { return m_enabled; }
    // True once the document has been read ahead to its end.
    bool isIdle() const { return !m_step.isActive(); }

    // The underlined word at Qt position (as the editor shows it), or an
    // empty word; start is the Qt position of its first letter.
    struct Found {
        int start = -1;
        QString word;
    };
    Found misspelledAt(int position);
    QStringList suggestions(const QString &word);
    // The word is right for the rest of the session.
    void addToSession(const QString &word);
    // The word is not underlined in this document until another is loaded.
    void ignore(const QString &word);

    void decorate(const QTextBlock &block, QStringView line, const std::vector<HtmlLexer::Span> &spans,
                  QList<QTextLayout::FormatRange> &ranges) override;

    // The underline of a misspelled word.
    static QTextCharFormat underlineFormat();

private:
    bool isWrong(const QString &word);
    void step();
    void startStep();
    void contentsChanged(int from, int removed, int added);
    // The word at the caret, left plain while it is typed, is underlined
    // once the caret leaves it.
    void caretMoved();

    QPlainTextEdit &m_editor;
    HtmlColouring &m_colouring;
    SpellChecker m_checker;
    bool m_loaded = false;
    bool m_enabled = false;
    QSet<QString> m_ignored;
    QTextCharFormat m_underline;

    // The word at the caret left plain, as Qt positions of its ends.
    int m_plainFrom = -1;
    int m_plainTo = -1;

    // Words met on screen whose lookup was left for later, by line.
    struct Pending {
        int line;
        QString word;
    };
    std::vector<Pending> m_pending;
    // Lookups made at once since the last idle step.
    QElapsedTimer m_burst;
    qint64 m_burstNs = 0;

    // Reading ahead: the next line (its block when still known) and the
    // state it starts in.
    QTimer m_step;
    int m_aheadLine = 0;
    QTextBlock m_ahead;
    int m_aheadState = 0;
    int m_characters = 1;
};
