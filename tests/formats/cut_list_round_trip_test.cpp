// Seeded random cut lists through both formats: what a writer writes, its reader reads back
// unchanged, and the JSON writer writes it again in the same bytes. Names are drawn from the
// pieces that need care: quotes, separators, line breaks, blanks at the ends, escapes, UTF-8.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <spaltwerk/formats/cut_list_csv.h>
#include <spaltwerk/formats/cut_list_json.h>

#include "seeded_random.h"

namespace spaltwerk::formats {
namespace {

using engine::CutList;
using engine::Decimal;
using spaltwerk::testing::Random;

std::string randomName(Random& random) {
    static constexpr std::array<std::string_view, 16> kPieces = {
        "Sparren", " ",  "\t", ",",    ";",        "\"",           "\n",
        "\r\n",    "\\", "/",  "\x01", "\xC3\xA4", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
        "\"\"",    "x",
    };
    std::string name;
    const int pieces = random.between(0, 5);
    for (int p = 0; p < pieces; ++p) {
        name += kPieces[static_cast<std::size_t>(
            random.between(0, static_cast<int>(kPieces.size()) - 1))];
    }
    return name;
}

// Any number of places up to three, from small to the largest a file may give.
Decimal randomDecimal(Random& random) {
    const std::int64_t digits = random.between(1, 15);
    std::int64_t limit = 1;
    for (std::int64_t d = 0; d < digits; ++d) {
        limit *= 10;
    }
    return Decimal{
        std::min(random.between<std::int64_t>(0, limit), engine::kMaxDecimal.thousandths)};
}

// A material, most often none: the job's unnamed one.
std::string randomMaterial(Random& random) {
    return random.oneIn(2) ? std::string() : randomName(random);
}

// The names a part gives for the stock it may come from: without "|", which separates them in a
// table's cell, and without blanks at their ends, which the table's reader drops.
std::vector<std::string> randomStockNames(Random& random) {
    static constexpr std::array<std::string_view, 4> kNames = {"6 m", "KVH \"5\" m", "\xC3\x84, 12",
                                                               "Rest"};
    std::vector<std::string> names;
    const int count = random.oneIn(2) ? 0 : random.between(1, 3);
    for (int n = 0; n < count; ++n) {
        names.emplace_back(kNames[static_cast<std::size_t>(random.between(0, 3))]);
    }
    return names;
}

CutList randomCutList(Random& random) {
    CutList cutList;
    const int stockTypes = random.between(0, 4);
    for (int s = 0; s < stockTypes; ++s) {
        engine::StockType stock{randomDecimal(random), {},
                                {},                    randomName(random),
                                random.oneIn(3),       randomMaterial(random)};
        if (random.oneIn(2)) {
            stock.count = random.between<std::int64_t>(0, 1'000'000'000'000);
        }
        if (random.oneIn(2)) {
            stock.price = randomDecimal(random);
        }
        cutList.stock.push_back(stock);
    }
    const int partTypes = random.between(0, 6);
    for (int p = 0; p < partTypes; ++p) {
        cutList.parts.push_back({randomDecimal(random), random.between<std::int64_t>(0, 1000),
                                 randomName(random), randomMaterial(random),
                                 randomStockNames(random)});
    }
    const int materials = random.oneIn(2) ? 0 : random.between(1, 3);
    for (int m = 0; m < materials; ++m) {
        engine::MaterialSettings& material = cutList.materials.emplace_back();
        material.name = randomName(random);
        for (std::optional<Decimal>* value :
             {&material.lossPerCut, &material.trim, &material.remnant}) {
            if (random.oneIn(2)) {
                *value = randomDecimal(random);
            }
        }
    }
    cutList.lossPerCut = random.oneIn(2) ? randomDecimal(random) : Decimal{};
    cutList.trim = random.oneIn(2) ? randomDecimal(random) : Decimal{};
    if (random.oneIn(2)) {
        cutList.remnant = randomDecimal(random);
    }
    cutList.text = randomName(random);
    return cutList;
}

TEST(CutListRoundTripTest, RandomCutListsComeBackUnchanged) {
    Random random(20261217);
    for (int n = 0; n < 2000; ++n) {
        const CutList cutList = randomCutList(random);
        const std::string json = cutListJson(cutList);
        const CutList fromJson = readCutListJson(json, "random.json", true);
        ASSERT_EQ(fromJson, cutList) << json;
        ASSERT_EQ(cutListJson(fromJson), json);

        const std::string parts = partsCsv(cutList.parts);
        ASSERT_EQ(readPartsCsv(parts, "parts.csv", true).rows, cutList.parts) << parts;
        const std::string stock = stockCsv(cutList.stock);
        ASSERT_EQ(readStockCsv(stock, "stock.csv", true).rows, cutList.stock) << stock;
    }
}

}  // namespace
}  // namespace spaltwerk::formats
