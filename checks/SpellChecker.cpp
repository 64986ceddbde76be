// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/SpellChecker.h"

#include "text/CodePage.h"

#include <QFile>

#include <hunspell/hunspell.hxx>

QString SpellChecker::systemDictionary()
{
    return QStringLiteral("/usr/share/hunspell/pl_PL");
}

bool SpellChecker::isInstalled(const QString &base)
{
    return QFile::exists(base + QLatin1String(".aff")) && QFile::exists(base + QLatin1String(".dic"));
}

SpellChecker::SpellChecker() = default;
SpellChecker::~SpellChecker() = default;

bool SpellChecker::load(const QString &base)
{
    if (!isInstalled(base))
        return false;
    const QByteArray aff = QFile::encodeName(base + QLatin1String(".aff"));
    const QByteArray dic = QFile::encodeName(base + QLatin1String(".dic"));
    m_hunspell = std::make_unique<Hunspell>(aff.constData(), dic.constData());
    const QByteArray set = QByteArray::fromStdString(m_hunspell->get_dict_encoding()).toUpper();
    m_utf8 = set == "UTF-8" || set == "UTF8";
    m_answers.clear();
    return true;
}

std::string SpellChecker::encode(const QString &word) const
{
    if (m_utf8)
        return word.toStdString();
    // The Polish dictionary's own set, ISO-8859-2, which is the editor's too.
    static constexpr CodePage Latin2(CodePage::Set::Iso8859_2);
    std::string bytes;
    bytes.reserve(size_t(word.size()));
    for (QChar c : word) {
        const int b = Latin2.byteForChar(c);
        if (b < 0)
            return {};
        bytes.push_back(char(b));
    }
    return bytes;
}

QString SpellChecker::decode(const std::string &bytes) const
{
    if (m_utf8)
        return QString::fromStdString(bytes);
    static constexpr CodePage Latin2(CodePage::Set::Iso8859_2);
    return Latin2.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

bool SpellChecker::isKnown(const QString &word)
{
    if (word.size() > MaxWordLength)
        return true;
    const auto found = m_answers.constFind(word);
    if (found != m_answers.constEnd())
        return found.value();
    bool known = true;
    if (m_hunspell) {
        const std::string bytes = encode(word);
        known = bytes.empty() || m_hunspell->spell(bytes);
    }
    m_answers.insert(word, known);
    return known;
}

QStringList SpellChecker::suggestions(const QString &word, int max)
{
    QStringList out;
    if (!m_hunspell || word.size() > MaxWordLength)
        return out;
    const std::string bytes = encode(word);
    if (bytes.empty())
        return out;
    for (const std::string &s : m_hunspell->suggest(bytes)) {
        if (out.size() >= max)
            break;
        out.append(decode(s));
    }
    return out;
}

void SpellChecker::addToSession(const QString &word)
{
    if (m_hunspell) {
        const std::string bytes = encode(word);
        if (!bytes.empty())
            m_hunspell->add(bytes);
    }
    m_answers.insert(word, true);
}
