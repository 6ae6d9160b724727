// Text that reaches the diagram: any bytes become well-formed XML, and long texts are cut to
// the room they have.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <spaltwerk/formats/svg_writer.h>

#include "plan_fixture.h"
#include "diagram/text_measure.h"
#include "diagram/xml_writer.h"

namespace spaltwerk::formats {
namespace {

// Each step a text or number takes into the SVG is tested alone first, and then libxml2 reads a
// whole diagram back. Cleaning of bytes and formatting of coordinates are compared with tables of
// exact results, while cutting is held to properties: the width, the final ellipsis and an
// unchanged start. The last test draws one plan in both languages and parses it, so an escaping
// error shows as a failed parse or a wrong title.
const std::string kFffd = "\xEF\xBF\xBD";

TEST(SvgTextTest, AnyBytesBecomeCharactersXmlCanHold) {
    // Malformed input gives one U+FFFD for each byte in these cases, so the surrogate's three
    // bytes give three, but well-formed U+FFFE gives one. Some literals are split because a hex
    // escape would swallow a following "e" or "b". The text with a zero byte needs its length of
    // 3, or it would end at "a".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Regal 12", "Regal 12"},
        {"Gr\xC3\xB6\xC3\x9F"
         "e \xE2\x82\xAC \xF0\x9F\xAA\x9A",
         "Gr\xC3\xB6\xC3\x9F"
         "e \xE2\x82\xAC \xF0\x9F\xAA\x9A"},
        {"a\tb", "a\tb"},
        {"a\x01"
         "b",
         "a" + kFffd + "b"},
        {std::string("a\0b", 3), "a" + kFffd + "b"},
        {"\xFF\xFE", kFffd + kFffd},
        {"x\xC3", "x" + kFffd},                   // cut inside a character
        {"\xED\xA0\x80", kFffd + kFffd + kFffd},  // a surrogate
        {"\xEF\xBF\xBE", kFffd},                  // U+FFFE, no character
        {"<&>\"'", "<&>\"'"},                     // the writer escapes these
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(xmlText(bytes), expected) << ::testing::PrintToString(bytes);
    }
}

TEST(SvgTextTest, CoordinatesAreShortAndRounded) {
    // At most two decimals, without trailing zeros or an exponent. 0.125 is exact in binary, so it
    // is a true tie and pins rounding away from zero; -0.001 must lose its sign too.
    const std::vector<std::pair<double, std::string>> cases = {
        {1.0, "1"},     {0.125, "0.13"},     {-0.001, "0"},  {1000000, "1000000"},
        {12.5, "12.5"}, {-0.05, "-0.05"},    {0.07, "0.07"}, {-1234.5, "-1234.5"},
        {2.999, "3"},   {std::nan(""), "0"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(coordinate(value), expected) << value;
    }
}

TEST(SvgTextTest, LongTextsAreCutBetweenCharactersToTheirRoom) {
    const std::string ellipsis = "\xE2\x80\xA6";
    EXPECT_EQ(fittedText("kurz", 10, 100), "kurz");
    for (const std::string& text : {std::string(200, 'x'), std::string(200, 'W'),
                                    std::string("\xC3\xA4\xE6\x9D\xBF") + std::string(90, 'a'),
                                    std::string(60, '\xE6') /* not UTF-8 at all */}) {
        for (const double room : {40.0, 100.0, 333.0}) {
            const std::string fitted = fittedText(text, 12, room);
            EXPECT_LE(estimatedTextWidth(fitted, 12), room) << text << " in " << room;
            // Must stop the test here: with a shorter result the unsigned subtractions below would
            // wrap around.
            ASSERT_GE(fitted.size(), ellipsis.size());
            EXPECT_EQ(fitted.substr(fitted.size() - ellipsis.size()), ellipsis);
            // What precedes the ellipsis is the input's own bytes, even where they are not UTF-8.
            EXPECT_EQ(text.compare(0, fitted.size() - ellipsis.size(), fitted, 0,
                                   fitted.size() - ellipsis.size()),
                      0);
        }
    }
}

struct XmlDocDeleter {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

// The diagram of a job whose text line holds every byte but the line end.
TEST(SvgTextTest, DiagramOfAHostileTextLineIsWellFormed) {
    std::string text = "Regal <Eiche> & \"Buche\" ";
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\n') {
            text += static_cast<char>(byte);
        }
    }
    const PlanFixture fixture =
        planFixture(1000, 3, {{1, 300, 2}, {2, 200, 1}}, {{300, 300, 200}}, text);
    for (const bool english : {false, true}) {
        const std::string svg = svgDiagram(fixture.job, fixture.plan, english);
        // Without XML_PARSE_RECOVER a malformed document gives null; the other flags only bar
        // network access and silence messages.
        const std::unique_ptr<xmlDoc, XmlDocDeleter> doc(
            xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "diagram.svg", nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
        ASSERT_NE(doc, nullptr) << svg.substr(0, 2000);
        const xmlNode* root = xmlDocGetRootElement(doc.get());
        ASSERT_NE(root, nullptr);
        EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "svg");
        const xmlNode* title = xmlFirstElementChild(const_cast<xmlNode*>(root));
        ASSERT_NE(title, nullptr);
        EXPECT_STREQ(reinterpret_cast<const char*>(title->name), "title");
        // The parser has resolved the escapes, so the title must hold the plain characters again;
        // text escaped twice would still show "&lt;". The returned string is a copy that xmlFree
        // must release.
        xmlChar* content = xmlNodeGetContent(title);
        const std::string titleText(reinterpret_cast<const char*>(content));
        xmlFree(content);
        EXPECT_NE(titleText.find("Regal <Eiche> & \"Buche\""), std::string::npos) << titleText;
        EXPECT_NE(titleText.find(english ? "1 whole" : "1 Ganzes"), std::string::npos) << titleText;
    }
}

}  // namespace
}  // namespace spaltwerk::formats
