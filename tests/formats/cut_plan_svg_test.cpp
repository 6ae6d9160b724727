// The cutting diagram of a cut list's plan, read back with libxml2: names as text, every bar to
// one scale, remnants apart from waste, long names cut to the picture, and breaks between bars
// that cut through nothing; the breaks of the window's diagram likewise.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <spaltwerk/formats/svg_writer.h>

#include "checked_cut_list.h"
#include "cut_plan_fixture.h"
#include "diagram/diagram_layout.h"
#include "plan_fixture.h"
#include "diagram/text_measure.h"

namespace spaltwerk::formats {
namespace {

using engine::Decimal;

struct XmlDocDeleter {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

// One element of the diagram with its attributes and text, and the bar's group it lies in.
struct Element {
    std::string name;
    std::string text;
    std::map<std::string, std::string> attributes;
    int group = -1;  // the index of its bar's <g> among the bars, -1 outside any bar

    double number(const std::string& attribute) const {
        const auto found = attributes.find(attribute);
        return found == attributes.end() ? 0 : std::stod(found->second);
    }
    std::string attribute(const std::string& attribute) const {
        const auto found = attributes.find(attribute);
        return found == attributes.end() ? std::string() : found->second;
    }
};

std::string contentOf(const xmlNode* node) {
    xmlChar* content = xmlNodeGetContent(node);
    std::string text(reinterpret_cast<const char*>(content));
    xmlFree(content);
    return text;
}

void collect(const xmlNode* node, int group, int& groups, std::vector<Element>& out) {
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) {
            continue;
        }
        Element element{reinterpret_cast<const char*>(child->name), contentOf(child), {}, group};
        for (const xmlAttr* a = child->properties; a != nullptr; a = a->next) {
            element.attributes[reinterpret_cast<const char*>(a->name)] = contentOf(a->children);
        }
        out.push_back(element);
        // The legend is the first group; each further one is a bar.
        const bool isGroup = element.name == "g";
        const int childGroup = isGroup ? groups++ - 1 : group;
        collect(child, childGroup, groups, out);
    }
}

// Every element of a well-formed diagram in document order; fails the test where it is none.
std::vector<Element> elementsOf(const std::string& svg) {
    const std::unique_ptr<xmlDoc, XmlDocDeleter> doc(
        xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "diagram.svg", nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    EXPECT_NE(doc, nullptr) << svg.substr(0, 2000);
    std::vector<Element> elements;
    if (doc) {
        int groups = 0;
        collect(xmlDocGetRootElement(doc.get()), -1, groups, elements);
    }
    return elements;
}

std::vector<Element> named(const std::vector<Element>& elements, const std::string& name) {
    std::vector<Element> found;
    std::copy_if(elements.begin(), elements.end(), std::back_inserter(found),
                 [&](const Element& e) { return e.name == name; });
    return found;
}

// The outline of each bar: unfilled, drawn in black.
std::vector<Element> outlines(const std::vector<Element>& elements) {
    std::vector<Element> found;
    for (const Element& rect : named(elements, "rect")) {
        if (rect.attribute("fill") == "none" && rect.attribute("stroke") == "#000000") {
            found.push_back(rect);
        }
    }
    return found;
}

int countFilled(const std::vector<Element>& elements, const std::string& fill) {
    return static_cast<int>(std::count_if(elements.begin(), elements.end(), [&](const Element& e) {
        return e.name == "rect" && e.group >= 0 && e.attribute("fill") == fill;
    }));
}

std::string svgOf(const CutPlanFixture& fixture, bool english) {
    return cutPlanSvg(*fixture.plan, english);
}

TEST(CutPlanSvgTest, NamesWithMarkupAreShownAsText) {
    const CutPlanFixture fixture = cutPlanFixture("markup");
    for (const bool english : {false, true}) {
        const std::vector<Element> elements = elementsOf(svgOf(fixture, english));
        std::vector<std::string> texts;
        for (const Element& e : elements) {
            EXPECT_NE(e.name, "script");
            EXPECT_NE(e.name, "b");
            if (e.name == "text" || e.name == "title") {
                texts.push_back(e.text);
            }
        }
        const auto shown = [&](const std::string& part) {
            return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
                return text.find(part) != std::string::npos;
            });
        };
        EXPECT_TRUE(shown("<script>alert('x')</script>"));
        EXPECT_TRUE(shown("<b>Stab</b> & \"Co\""));
        EXPECT_TRUE(shown("Regal <Eiche> & \"Buche\"  zwei"));
        EXPECT_TRUE(shown("Tab here und Zeile"));
    }
}

TEST(CutPlanSvgTest, BarsOfAllStockTypesShareOneScale) {
    const CutPlanFixture fixture = cutPlanFixture("roof");
    const std::vector<Element> elements = elementsOf(svgOf(fixture, false));
    const std::vector<Element> bars = outlines(elements);
    // Five wholes, the first two alike: four bars, in plan order.
    const std::vector<double> lengths = {6000, 5000, 2650, 4000};
    ASSERT_EQ(bars.size(), lengths.size());
    for (std::size_t b = 0; b < bars.size(); ++b) {
        EXPECT_DOUBLE_EQ(bars[b].number("x"), kBarLeft);
        EXPECT_NEAR(bars[b].number("width"), kBarWidth * lengths[b] / 6000, 0.01) << b;
    }
    std::vector<std::string> texts;
    for (const Element& text : named(elements, "text")) {
        texts.push_back(text.text);
    }
    for (const std::string_view label :
         {"1\xE2\x80\x93"
          "2  \xC3\x97 2",
          "KVH 6 m (6000)", "Stab 3 (4000)", "Lager (2650)", "Reststück 1796", "Abfall 67.5",
          "Sparren", "Besäumung 10", "Reststück (ab 500)"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), std::string(label)), texts.end()) << label;
    }
}

// Each bar: the trim at its start, and its rest as one remnant or as waste.
TEST(CutPlanSvgTest, TrimAtTheStartAndRemnantsApartFromWaste) {
    const CutPlanFixture fixture = cutPlanFixture("roof");
    const std::vector<Element> elements = elementsOf(svgOf(fixture, true));
    int trims = 0;
    for (const Element& rect : named(elements, "rect")) {
        if (rect.group >= 0 && rect.attribute("fill") == kTrimFill) {
            EXPECT_DOUBLE_EQ(rect.number("x"), kBarLeft);
            EXPECT_NEAR(rect.number("width"), kBarWidth * 10 / 6000, 0.01);
            ++trims;
        }
    }
    EXPECT_EQ(trims, 4);
    EXPECT_EQ(countFilled(elements, std::string(kRemnantFill)), 2);
    EXPECT_EQ(countFilled(elements, std::string(kRestFill)), 2);
}

double estimatedWidth(const Element& text) {
    return estimatedTextWidth(text.text, text.number("font-size"));
}

// Names far too long for any place of the diagram: every text stays within the picture.
TEST(CutPlanSvgTest, LongNamesAreCutToThePicture) {
    const std::string longName(400, 'W');
    engine::CutList cutList;
    cutList.stock.push_back({Decimal::whole(3000), {}, {}, longName, false});
    cutList.parts.push_back({Decimal::whole(1000), 2, longName + "1"});
    cutList.parts.push_back({Decimal::whole(15), 3, longName + "2"});
    cutList.lossPerCut = Decimal::whole(4);
    cutList.text = longName;
    const engine::CheckedCutPlan plan = testing::checkedPlan(cutList, {{{0, {0, 1, 0, 1, 1}}}});
    const std::string ellipsis = "\xE2\x80\xA6";
    for (const bool english : {false, true}) {
        const std::vector<Element> elements =
            elementsOf(cutPlanSvg(plan, english));
        int cut = 0;
        for (const Element& text : named(elements, "text")) {
            const double x = text.number("x");
            const std::string anchor = text.attribute("text-anchor");
            const double left = anchor == "end"      ? x - estimatedWidth(text)
                                : anchor == "middle" ? x - estimatedWidth(text) / 2
                                                     : x;
            EXPECT_GE(left, 0) << text.text;
            EXPECT_LE(left + estimatedWidth(text), kDiagramWidth) << text.text;
            cut += text.text.ends_with(ellipsis) ? 1 : 0;
        }
        // The title, the stock label, both parts in the legend, and the labels below the bar.
        EXPECT_GE(cut, 5);
    }
}

// No element of one bar reaches across a break: each break lies between two bars.
void expectBreaksBetweenBars(const std::vector<Element>& elements,
                             const std::vector<double>& breaks, const std::string& where) {
    const std::vector<Element> bars = outlines(elements);
    ASSERT_EQ(breaks.size(), bars.size()) << where;
    for (std::size_t b = 0; b < breaks.size(); ++b) {
        EXPECT_LE(breaks[b], bars[b].number("y")) << where;
        if (b > 0) {
            EXPECT_GT(breaks[b], breaks[b - 1]) << where;
        }
    }
    for (const Element& e : elements) {
        double top = 0;
        double bottom = 0;
        if (e.name == "rect" && e.group >= 0) {
            top = e.number("y");
            bottom = top + e.number("height");
        } else if (e.name == "text") {
            bottom = e.number("y");
            top = bottom - e.number("font-size");
        } else if (e.name == "line") {
            top = std::min(e.number("y1"), e.number("y2"));
            bottom = std::max(e.number("y1"), e.number("y2"));
        } else {
            continue;
        }
        for (const double cut : breaks) {
            EXPECT_FALSE(top < cut && cut < bottom) << where << ": <" << e.name << "> from " << top
                                                    << " to " << bottom << " is cut at " << cut;
        }
    }
}

TEST(CutPlanSvgTest, BreaksLieBetweenBarsOfBothKindsOfPlan) {
    for (const std::string name : {"roof", "shelf", "markup"}) {
        const CutPlanFixture fixture = cutPlanFixture(name);
        for (const bool english : {false, true}) {
            expectBreaksBetweenBars(
                elementsOf(svgOf(fixture, english)),
                diagramBreaks(*fixture.plan, english), name);
        }
    }
    // The window's plan: narrow pieces whose labels take lanes below their bars.
    const PlanFixture window = planFixture(
        6000, 3, {{1, 2408, 2}, {2, 40, 12}, {3, 35, 6}},
        {{2408, 40, 40, 40, 40, 40, 40, 35, 35, 35}, {2408, 40, 40, 40, 40, 40, 40}, {35, 35, 35}});
    for (const bool english : {false, true}) {
        expectBreaksBetweenBars(elementsOf(svgDiagram(window.job, window.plan, english)),
                                diagramBreaks(window.job, window.plan, english), "window");
    }
}

}  // namespace
}  // namespace spaltwerk::formats
