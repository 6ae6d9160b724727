#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/formats/cut_list_file_error.h>

#include "cut_list/values.h"

namespace spaltwerk::formats {

// Builds a cut list from nlohmann's SAX events as they come and refuses each wrong value where
// it stands, with its path ("parts[3].size"). Only the job's own levels are ever open (its
// lists, their entries, a part's list of stock names): an array or object anywhere else is
// refused at its first bracket, so that neither a deeply nested nor a large document builds
// anything beyond the cut list itself.
class CutListJsonHandler final : public nlohmann::json_sax<nlohmann::json> {
  public:
    // content: the document as parsed, for the line and column of a syntax error.
    CutListJsonHandler(std::string_view content, std::string_view fileName, bool english);

    engine::CutList take() { return std::move(cutList_); }

    bool null() override;
    bool boolean(bool value) override;
    bool number_integer(number_integer_t value) override;
    bool number_unsigned(number_unsigned_t value) override;
    bool number_float(number_float_t value, const string_t& text) override;
    bool string(string_t& value) override;
    bool binary(binary_t& value) override;
    bool start_object(std::size_t elements) override;
    bool key(string_t& name) override;
    bool end_object() override;
    bool start_array(std::size_t elements) override;
    bool end_array() override;
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& error) override;

    // Where the reading stands, what a key names and takes, what a value turned out to be.
    enum class Place {
        Job,
        StockList,
        PartList,
        MaterialList,
        StockNames,  // a part's stock types by name
        StockEntry,
        PartEntry,
        MaterialEntry
    };
    enum class Field {
        LossPerCut,
        Trim,
        Remnant,
        Text,
        Materials,
        Stock,
        Parts,
        Size,
        Count,
        Cost,
        Name,
        Offcut,
        Material,
        StockNames,
        Origin,
        Added
    };
    enum class Wanted { Decimal, Count, Text, Boolean, Array, Object };
    enum class Kind { Object, Array, String, Number, True, False, Null };
    struct KeySpec {
        std::string_view name;
        Field field;
        Wanted wanted;
        bool required;
    };

  private:
    struct Frame {
        Place place;
        const KeySpec* key = nullptr;  // an object's current key
        std::uint32_t seen = 0;        // an object's keys so far, one bit each
    };
    struct Scalar {
        Kind kind;
        std::string text;  // a string's value, a number's source text
    };

    void onScalar(Scalar value);
    void storeDecimal(const Frame& frame, engine::Decimal value);
    void storeCount(const Frame& frame, std::int64_t value);
    void storeText(const Frame& frame, std::string value);
    // What the place the reader stands at takes: an object at the top and in the lists.
    Wanted wantedHere() const;
    std::size_t listSize(Place list) const;
    // The path to the value frames_[depth - 1] is at: its current key, or its element; and the
    // same place as data.
    std::string pathOf(std::size_t depth) const;
    CutListFilePlace placeOf(std::size_t depth) const;
    std::size_t valueDepth() const { return frames_.size(); }
    std::size_t objectDepth() const { return frames_.size() - 1; }

    [[noreturn]] void refuseAt(std::size_t depth, const std::string& problem) const;
    [[noreturn]] void refuseValue(const Scalar& value, ValueProblem problem) const;
    [[noreturn]] void refuseKind(Kind found) const;
    [[noreturn]] void refuseSyntax(std::size_t position, std::string_view lastToken,
                                   std::string_view libraryMessage) const;

    std::string_view content_;
    std::string_view fileName_;
    bool english_;
    std::vector<Frame> frames_;
    bool valueExpected_ = false;  // a key was read and its value not yet begun
    engine::CutList cutList_;
};

}  // namespace spaltwerk::formats
