#pragma once

// Names for the cases of a parameterised test, so that a failing row reads as its own name.

#include <gtest/gtest.h>

#include <string>

namespace lc::testing {

// Names each case after its row's `name`.
struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const
    {
        return std::string(row.param.name);
    }
};

} // namespace lc::testing
