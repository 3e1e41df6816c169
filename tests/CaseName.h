// CaseName: a parameterised test's cases named by their Name.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// The base of a table's case: its Name names the test (CaseName below) and is
// what a failure prints for the case, instead of the case's bytes. A case
// derived from it is still an aggregate: {"Name", fields...}.
struct TNamedCase {
    const char *Name;
};

inline std::ostream &operator<<(std::ostream &os, const TNamedCase &c) { return os << c.Name; }

// The last argument of INSTANTIATE_TEST_SUITE_P for a table of cases, each
// with a Name that is a valid test name.
struct TCaseName {
    template <class TCase> std::string operator()(const testing::TestParamInfo<TCase> &info) const
    {
        return std::string(info.param.Name);
    }
};
inline constexpr TCaseName CaseName{};
