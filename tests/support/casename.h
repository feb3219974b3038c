// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <string>

namespace support
{

// The name of a case of a table whose rows carry a `name` in words: the words joined by "_".
struct CaseName {
    template <typename Row> std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    }
};

} // namespace support
