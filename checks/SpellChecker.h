// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;

// A Hunspell dictionary with the words this session added to it; each
// word's answer is kept, so a word is looked up once.
class SpellChecker
{
public:
    // The Polish dictionary of the system, without the .aff and .dic endings.
    static QString systemDictionary();
    // True when both files of dictionary base exist.
    static bool isInstalled(const QString &base);

    SpellChecker();
    ~SpellChecker();
    SpellChecker(const SpellChecker &) = delete;
    SpellChecker &operator=(const SpellChecker &) = delete;

    // Reads dictionary base (base.aff and base.dic); false when either is
    // missing.
    bool load(const QString &base);
    bool isLoaded() const { return m_hunspell != nullptr; }

    // Longer words (a run of letters in generated text, a long address)
    // are no words of a language: they are not looked up, not remembered
    // and get no suggestions, whatever the page holds.
    static constexpr qsizetype MaxWordLength = 100;

    // True when the dictionary knows word, the word has a letter its
    // character set lacks (it is no word of the dictionary's language) or
    // it is longer than MaxWordLength.
    bool isKnown(const QString &word);
    // True when isKnown(word) has been asked before (or need not be).
    bool isAnswered(const QString &word) const
    {
        return word.size() > MaxWordLength || m_answers.contains(word);
    }
    // Up to max suggestions, best first; none for a word longer than
    // MaxWordLength.
    QStringList suggestions(const QString &word, int max = 8);
    // Known from now on, until the program ends.
    void addToSession(const QString &word);

private:
    // The word in the dictionary's character set; empty when it cannot be.
    std::string encode(const QString &word) const;
    QString decode(const std::string &bytes) const;

    std::unique_ptr<Hunspell> m_hunspell;
    bool m_utf8 = false;
    QHash<QString, bool> m_answers;
};
