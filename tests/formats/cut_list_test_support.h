#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <spaltwerk/engine/cut_list.h>

namespace spaltwerk::formats::testing {

// A length in thousandths, as Decimal holds it: mm(1234'500) is 1234.5.
constexpr engine::Decimal mm(std::int64_t thousandths) {
    return engine::Decimal{thousandths};
}

// A file of tests/formats/cut_lists/, whole.
inline std::string cutListFile(const std::string& name) {
    std::ifstream in(std::string(SPALTWERK_CUT_LISTS_DIR) + "/" + name, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot open " << name;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace spaltwerk::formats::testing
