// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/SvgSize.h"

#include <QByteArray>
#include <QList>

#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace SvgSize {
namespace {

// Past the largest size a page may name; a bigger length stays there, so
// that rounding it cannot overflow.
constexpr double Ceiling = 1e12;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The root's attributes that size it, as written.
struct Root {
    std::optional<QByteArray> width;
    std::optional<QByteArray> height;
    std::optional<QByteArray> viewBox;
};

// Reads the bytes from the start to the root element's start tag.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes) : m_b(bytes) {}

    Result::Kind root(Root &root)
    {
        if (m_b.startsWith("\xEF\xBB\xBF"))
            m_at = 3;
        skipSpace();
        m_start = m_at;
        for (;;) {
            skipSpace();
            // Nothing but spaces is no markup at all.
            if (m_at >= m_b.size())
                return m_at == m_start ? Result::NotSvg : Result::Truncated;
            if (!at("<"))
                return Result::NotSvg;
            if (at("<?") || at("<!--")) {
                if (!skipPast(at("<?") ? "?>" : "-->"))
                    return Result::Truncated;
            } else if (at("<!")) {
                if (!skipDoctype())
                    return Result::Truncated;
            } else {
                return element(root);
            }
        }
    }

private:
    bool at(QByteArrayView what) const { return m_b.sliced(m_at).startsWith(what); }

    void skipSpace()
    {
        while (m_at < m_b.size() && isSpace(m_b[m_at]))
            ++m_at;
    }

    bool skipPast(QByteArrayView end)
    {
        const qsizetype found = m_b.indexOf(end, m_at + 2);
        if (found < 0)
            return false;
        m_at = found + end.size();
        return true;
    }

    // Up to the '>' that is outside the internal subset and any quotes.
    bool skipDoctype()
    {
        int depth = 0;
        char quote = 0;
        for (qsizetype i = m_at + 2; i < m_b.size(); ++i) {
            const char c = m_b[i];
            if (quote) {
                quote = c == quote ? 0 : quote;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++depth;
            } else if (c == ']') {
                depth = qMax(0, depth - 1);
            } else if (c == '>' && depth == 0) {
                m_at = i + 1;
                return true;
            }
        }
        return false;
    }

    QByteArrayView name()
    {
        const qsizetype from = m_at;
        while (m_at < m_b.size() && !isSpace(m_b[m_at]) && m_b[m_at] != '=' && m_b[m_at] != '>'
               && m_b[m_at] != '/')
            ++m_at;
        return m_b.sliced(from, m_at - from);
    }

    Result::Kind element(Root &root)
    {
        ++m_at;
        const QByteArrayView tag = name();
        if (m_at >= m_b.size())
            return Result::Truncated;
        const qsizetype colon = tag.lastIndexOf(':');
        if (tag.sliced(colon + 1) != "svg")
            return Result::NotSvg;
        for (;;) {
            skipSpace();
            if (m_at >= m_b.size())
                return Result::Truncated;
            if (at(">") || at("/>"))
                return Result::Sized;
            const QByteArrayView attribute = name();
            if (attribute.isEmpty())
                return Result::NotSvg;
            skipSpace();
            if (m_at >= m_b.size())
                return Result::Truncated;
            if (!at("="))
                continue; // a name without a value, which XML refuses: passed over
            ++m_at;
            skipSpace();
            if (m_at >= m_b.size())
                return Result::Truncated;
            const char quote = m_b[m_at];
            if (quote != '"' && quote != '\'')
                return Result::NotSvg;
            const qsizetype end = m_b.indexOf(quote, m_at + 1);
            if (end < 0)
                return Result::Truncated;
            keep(root, attribute, m_b.sliced(m_at + 1, end - m_at - 1));
            m_at = end + 1;
        }
    }

    static void keep(Root &root, QByteArrayView attribute, QByteArrayView value)
    {
        if (attribute == "width")
            root.width = value.toByteArray();
        else if (attribute == "height")
            root.height = value.toByteArray();
        else if (attribute == "viewBox")
            root.viewBox = value.toByteArray();
    }

    QByteArrayView m_b;
    qsizetype m_at = 0;
    // Where the first markup begins.
    qsizetype m_start = 0;
};

// The length of a number's text at the start of text: sign, digits,
// fraction, exponent; 0 when there is none.
qsizetype numberLength(QByteArrayView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const qsizetype digitsFrom = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
    }
    if (i == digitsFrom || (i == digitsFrom + 1 && text[digitsFrom] == '.'))
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        qsizetype e = i + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-'))
            ++e;
        if (e < text.size() && isDigit(text[e])) {
            while (e < text.size() && isDigit(text[e]))
                ++e;
            i = e;
        }
    }
    return i;
}

// Pixels per unit of CSS's absolute units; 0 for any other unit.
double unitPixels(QByteArrayView unit)
{
    const QByteArray u = unit.toByteArray().toLower();
    if (u.isEmpty() || u == "px")
        return 1;
    if (u == "in")
        return 96;
    if (u == "cm")
        return 96 / 2.54;
    if (u == "mm")
        return 96 / 25.4;
    if (u == "pt")
        return 96.0 / 72;
    if (u == "pc")
        return 16;
    return 0;
}

// The four numbers' width and height, both above zero, or nothing.
std::optional<std::pair<double, double>> viewBoxSize(const QByteArray &text)
{
    QByteArray spaced = text;
    spaced.replace(',', ' ');
    const QList<QByteArray> parts = spaced.simplified().split(' ');
    if (parts.size() != 4)
        return std::nullopt;
    bool wOk = false;
    bool hOk = false;
    const double w = parts[2].toDouble(&wOk);
    const double h = parts[3].toDouble(&hOk);
    if (!wOk || !hOk || !(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h))
        return std::nullopt;
    return std::pair{w, h};
}

qint64 rounded(double value)
{
    return value >= Ceiling ? qint64(Ceiling) : qMax<qint64>(1, qRound64(value));
}

double usable(const std::optional<QByteArray> &length)
{
    return length ? pixels(*length) : -1;
}

} // namespace

double pixels(QByteArrayView length)
{
    const QByteArray text = length.toByteArray().trimmed();
    const qsizetype n = numberLength(text);
    if (n == 0)
        return -1;
    bool ok = false;
    const double value = text.first(n).toDouble(&ok);
    const double unit = unitPixels(QByteArrayView(text).sliced(n).trimmed());
    if (!ok || unit == 0 || !std::isfinite(value) || !(value > 0))
        return -1;
    return qMin(value * unit, Ceiling);
}

Result read(QByteArrayView bytes)
{
    Root root;
    Result result;
    result.kind = Reader(bytes).root(root);
    if (result.kind != Result::Sized)
        return result;
    double w = usable(root.width);
    double h = usable(root.height);
    const auto box = root.viewBox ? viewBoxSize(*root.viewBox) : std::nullopt;
    if ((w < 0 || h < 0) && box) {
        if (w > 0)
            h = w * box->second / box->first;
        else if (h > 0)
            w = h * box->first / box->second;
        else
            std::tie(w, h) = *box;
    }
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) {
        result.kind = Result::NoSize;
        return result;
    }
    result.width = rounded(w);
    result.height = rounded(h);
    return result;
}

} // namespace SvgSize
