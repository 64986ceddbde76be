// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CaseName.h"

#include <cstdio>

namespace {

bool isAsciiAlnum(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The code point of the UTF-8 sequence at text[i], and its length; a byte
// that starts no sequence stands for itself.
char32_t decode(const std::string &text, std::size_t i, std::size_t &length)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (size == 1 || i + size > text.size()) {
        length = 1;
        return lead;
    }
    char32_t code = lead & (0x3F >> (size - 1));
    for (std::size_t k = 1; k < size; ++k)
        code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    length = size;
    return code;
}

// Each character of text by its code point (U0105).
std::string codePoints(const std::string &text)
{
    std::string name;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        char code[16];
        std::snprintf(code, sizeof code, "U%04X", static_cast<unsigned>(decode(text, i, length)));
        name += code;
        i += length;
    }
    return name;
}

bool hasAsciiAlnum(const std::string &word)
{
    for (const char c : word) {
        if (isAsciiAlnum(static_cast<unsigned char>(c)))
            return true;
    }
    return false;
}

// A word with letters or digits: they stay, each run of ASCII punctuation
// becomes one "_", any other character its code point.
std::string wordName(const std::string &word)
{
    std::string name;
    bool gap = false;
    for (std::size_t i = 0; i < word.size();) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c < 0x80 && !isAsciiAlnum(c)) {
            gap = true;
            ++i;
            continue;
        }
        if (gap)
            name += '_';
        gap = false;
        if (c < 0x80) {
            name += static_cast<char>(c);
            ++i;
            continue;
        }
        std::size_t length = 1;
        decode(word, i, length);
        name += codePoints(word.substr(i, length));
        i += length;
    }
    return gap ? name + '_' : name;
}

} // namespace

std::string CaseName::identifier(const std::string &printed)
{
    // A printed string comes in quotes, which say nothing of the case.
    std::string text = printed;
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    if (text.empty())
        return "Nothing";
    std::string name;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        if (start > 0)
            name += '_';
        name += hasAsciiAlnum(word) ? wordName(word) : codePoints(word);
        start = end + 1;
    }
    if (name.size() > MaxLength)
        name.resize(MaxLength);
    return name;
}

std::string CaseName::ofFile(std::string_view path, Extension extension)
{
    std::string_view name = path.substr(path.find_last_of('/') + 1);
    if (extension == Extension::Dropped)
        name = name.substr(0, name.find_last_of('.'));
    std::string spelt;
    for (const char c : name)
        spelt += isAsciiAlnum(static_cast<unsigned char>(c)) ? c : '_';
    return spelt;
}
