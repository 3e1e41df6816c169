// CaseName: a parameterised test's cases named by their Name.
#pragma once

#include <gtest/gtest.h>

#include <string>

// The last argument of INSTANTIATE_TEST_SUITE_P for a table of cases, each
// with a Name that is a valid test name.
struct TCaseName {
    template <class TCase> std::string operator()(const testing::TestParamInfo<TCase> &info) const
    {
        return std::string(info.param.Name);
    }
};
inline constexpr TCaseName CaseName{};
