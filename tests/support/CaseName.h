// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

// Names each case of a parameterised suite after what its PrintTo prints
// ("lone LF stays" -> lone_LF_stays), so that a case keeps one short name in
// every build and ctest lists it by that name.
namespace CaseName {

// The blank-separated words of the printed text (without the quotes of a
// printed string) joined by "_": in a word with letters or digits they
// stay, each run of other ASCII characters becomes one "_" (so
// "Rysunek;320;180;" -> Rysunek_320_180_) and any other character its code
// point (U0105); a word of punctuation only is spelt by code points
// (U0026U0026); an empty text is "Nothing". At most MaxLength characters.
std::string identifier(const std::string &printed);

constexpr std::size_t MaxLength = 60;

// A file's name, its folder left out, each character but an ASCII letter or
// digit made "_" ("corpus/a-b.htm" -> a_b_htm); without its extension when
// asked (a_b).
enum class Extension { Kept, Dropped };
std::string ofFile(std::string_view path, Extension extension = Extension::Kept);

// How a text is spelt as a case name.
struct AsIs {
    std::string operator()(std::string_view text) const { return std::string(text); }
};
struct FileName {
    Extension extension = Extension::Kept;
    std::string operator()(std::string_view path) const { return ofFile(path, extension); }
};
// As identifier() spells it, an empty text as nothing.
struct Words {
    const char *nothing = "Nothing";
    std::string operator()(std::string_view text) const
    {
        return text.empty() ? std::string(nothing) : identifier(std::string(text));
    }
};

// What of a case names it, for NamedBy: its name member,
struct Name {
    template <class Case>
    std::string operator()(const Case &c) const
    {
        return std::string(c.name);
    }
};
// another member, spelt as asked,
template <auto Member, class Spelling = AsIs>
struct Field {
    Spelling spelling = {};
    template <class Case>
    std::string operator()(const Case &c) const
    {
        return spelling(c.*Member);
    }
};
// or one of two words: the first for a case equal to Value.
template <auto Value>
struct Is {
    const char *yes;
    const char *no;
    template <class Case>
    std::string operator()(const Case &c) const
    {
        return c == Value ? yes : no;
    }
};

} // namespace CaseName

// The name generator for cases that carry their name:
// INSTANTIATE_TEST_SUITE_P(Set, Suite, values, NamedBy(CaseName::Name())). The
// parts of a combined case are named each by its own namer, joined by "_".
template <class... Namers>
class NamedBy
{
public:
    explicit NamedBy(Namers... namers) : m_namers(std::move(namers)...) {}

    template <class Param>
    std::string operator()(const testing::TestParamInfo<Param> &info) const
    {
        if constexpr (sizeof...(Namers) == 1)
            return std::get<0>(m_namers)(info.param);
        else
            return joined(info.param, std::index_sequence_for<Namers...>());
    }

private:
    template <class Tuple, std::size_t... I>
    std::string joined(const Tuple &parts, std::index_sequence<I...>) const
    {
        std::string name;
        ((name += (I == 0 ? "" : "_") + std::get<I>(m_namers)(std::get<I>(parts))), ...);
        return name;
    }

    std::tuple<Namers...> m_namers;
};

// The name generator: INSTANTIATE_TEST_SUITE_P(Set, Suite, values, PrintedName()).
struct PrintedName {
    template <class Param>
    std::string operator()(const testing::TestParamInfo<Param> &info) const
    {
        return CaseName::identifier(testing::PrintToString(info.param));
    }
};
