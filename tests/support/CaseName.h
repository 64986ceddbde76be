// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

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

} // namespace CaseName

// The name generator: INSTANTIATE_TEST_SUITE_P(Set, Suite, values, PrintedName()).
struct PrintedName {
    template <class Param>
    std::string operator()(const testing::TestParamInfo<Param> &info) const
    {
        return CaseName::identifier(testing::PrintToString(info.param));
    }
};
