// The JSON of a cut list's plan beyond its golden files: decimals at the ends of their range
// written with their own digits, and the layout of the window's documents.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <spaltwerk/formats/json_writer.h>

#include "checked_cut_list.h"
#include "json/json_text_writer.h"

namespace spaltwerk::formats {
namespace {

using engine::Decimal;

bool holds(const std::string& document, const std::string& member) {
    return document.find(member) != std::string::npos;
}

// A whole of the longest stock with one piece that leaves a thousandth: no digit may move.
TEST(CutPlanJsonTest, DecimalsKeepTheirDigitsAtTheEndsOfTheirRange) {
    engine::CutList cutList;
    cutList.stock.push_back({Decimal{1'000'000'000}, {}, Decimal{999'999'999}, "", false});
    cutList.parts.push_back({Decimal{999'999'996}, 1, ""});
    cutList.lossPerCut = Decimal{1};
    cutList.trim = Decimal{3};
    const std::string document =
        cutPlanJson(testing::checkedPlan(cutList, {{{0, {0}}}}, {Decimal{999'999'999}}));
    for (const std::string member :
         {"\"size\": 1000000,", "\"cost\": 999999.999", "\"size\": 999999.996,",
          "\"lossPerCut\": 0.001,", "\"trim\": 0.003,", "\"sum\": 999999.996,", "\"rest\": 0.001,",
          "\"waste\": 0.001", "\"lowerBound\": 999999.999,"}) {
        EXPECT_TRUE(holds(document, member)) << member << "\n" << document;
    }
    EXPECT_TRUE(nlohmann::json::accept(document));
}

// A refused cut list is written as it came, negative values and all.
TEST(CutPlanJsonTest, RefusedCutListKeepsItsNegativeValues) {
    engine::CutList cutList;
    cutList.stock.push_back({Decimal::whole(6000), -2, {}, "Latte", false});
    cutList.parts.push_back({Decimal{-1'500}, 3, "Brett"});
    cutList.lossPerCut = Decimal{-3'125};
    const std::string document = cutListRefusalJson(cutList, "  Keine Länge darf negativ sein. ");
    for (const std::string member :
         {"\"lossPerCut\": -3.125,", "\"count\": -2,", "\"size\": -1.5,",
          "\"result\": \"refused\",", "\"message\": \"Keine Länge darf negativ sein.\""}) {
        EXPECT_TRUE(holds(document, member)) << member << "\n" << document;
    }
}

// Without decimals, the writer gives nlohmann's own layout, the window documents'.
TEST(CutPlanJsonTest, LayoutIsTheWindowDocumentsLayout) {
    using json = nlohmann::ordered_json;
    const json expected = {{"empty", json::object()},
                           {"none", json::array()},
                           {"list", {1, {{"a", true}, {"b", json::array({-7})}}, "x\ty\xFF"}},
                           {"last", false}};
    JsonTextWriter writer;
    writer.beginObject();
    writer.key("empty");
    writer.beginObject();
    writer.endObject();
    writer.key("none");
    writer.beginArray();
    writer.endArray();
    writer.key("list");
    writer.beginArray();
    writer.number(std::int64_t{1});
    writer.beginObject();
    writer.key("a");
    writer.boolean(true);
    writer.key("b");
    writer.beginArray();
    writer.number(std::int64_t{-7});
    writer.endArray();
    writer.endObject();
    writer.string("x\ty\xFF");
    writer.endArray();
    writer.key("last");
    writer.boolean(false);
    writer.endObject();
    EXPECT_EQ(writer.finish(), expected.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
}

}  // namespace
}  // namespace spaltwerk::formats
