/*
 * Builds a cut list from the events of nlohmann's JSON parser and refuses the first thing that
 * does not fit, naming its place in the file. A stack of frames follows the open objects and
 * arrays, and an object's frame holds its latest key and a bit for each key seen. Tables say which
 * keys a place takes and what kind of value each wants; values are checked against them, then
 * stored in the entry begun last. Refusals derive their path from the same stack and the list
 * sizes, so entries and frames must be added in step.
 */
#include "cut_list/json_handler.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "cut_list/json_syntax.h"
#include "cut_list/messages.h"
#include "cut_list/values.h"

namespace spaltwerk::formats {

namespace {

using Field = CutListJsonHandler::Field;
using Kind = CutListJsonHandler::Kind;
using KeySpec = CutListJsonHandler::KeySpec;
using Place = CutListJsonHandler::Place;
using Wanted = CutListJsonHandler::Wanted;

// A row's position is also its bit in a frame's seen mask and its rank in the list of known keys
// that a message shows. The last column marks the keys an object must have. Tables share a Field
// where they share a key, such as trim here and in a material, so the store functions look at the
// frame's place as well.
constexpr std::array<KeySpec, 7> kJobKeys{{
    {"lossPerCut", Field::LossPerCut, Wanted::Decimal, false},
    {"trim", Field::Trim, Wanted::Decimal, false},
    {"remnant", Field::Remnant, Wanted::Decimal, false},
    {"text", Field::Text, Wanted::Text, false},
    {"materials", Field::Materials, Wanted::Array, false},
    {"stock", Field::Stock, Wanted::Array, true},
    {"parts", Field::Parts, Wanted::Array, true},
}};
constexpr std::array<KeySpec, 8> kStockKeys{{
    {"size", Field::Size, Wanted::Decimal, true},
    {"count", Field::Count, Wanted::Count, false},
    {"cost", Field::Cost, Wanted::Decimal, false},
    {"name", Field::Name, Wanted::Text, false},
    {"offcut", Field::Offcut, Wanted::Boolean, false},
    {"material", Field::Material, Wanted::Text, false},
    {"origin", Field::Origin, Wanted::Text, false},
    {"added", Field::Added, Wanted::Text, false},
}};
// A part's stock maps to StockNames and not to Stock, because listOf sees only the field and must
// open a list of texts here, not one of entries.
constexpr std::array<KeySpec, 5> kPartKeys{{
    {"size", Field::Size, Wanted::Decimal, true},
    {"count", Field::Count, Wanted::Count, true},
    {"name", Field::Name, Wanted::Text, false},
    {"material", Field::Material, Wanted::Text, false},
    {"stock", Field::StockNames, Wanted::Array, false},
}};
constexpr std::array<KeySpec, 4> kMaterialKeys{{
    {"name", Field::Name, Wanted::Text, true},
    {"lossPerCut", Field::LossPerCut, Wanted::Decimal, false},
    {"trim", Field::Trim, Wanted::Decimal, false},
    {"remnant", Field::Remnant, Wanted::Decimal, false},
}};

// nlohmann's id for a number beyond the range of a double.
constexpr int kNumberOverflow = 406;

// Lists have no keys of their own and give an empty span. The spans view static tables, so a frame
// can keep a pointer to its current key.
std::span<const KeySpec> keysOf(Place place) {
    switch (place) {
        case Place::Job:
            return kJobKeys;
        case Place::StockEntry:
            return kStockKeys;
        case Place::PartEntry:
            return kPartKeys;
        case Place::MaterialEntry:
            return kMaterialKeys;
        case Place::StockList:
        case Place::PartList:
        case Place::MaterialList:
        case Place::StockNames:
            break;
    }
    return {};
}

bool isList(Place place) {
    return place == Place::StockList || place == Place::PartList ||
           place == Place::MaterialList || place == Place::StockNames;
}

// The list an array of the job's key opens.
Place listOf(Field field) {
    switch (field) {
        case Field::Stock:
            return Place::StockList;
        case Field::Parts:
            return Place::PartList;
        case Field::Materials:
            return Place::MaterialList;
        default:  // the one other key that takes an array
            return Place::StockNames;
    }
}

// The list's name as the job names it.
std::string_view listName(Place list) {
    switch (list) {
        case Place::StockList:
            return "stock";
        case Place::PartList:
            return "parts";
        case Place::MaterialList:
            return "materials";
        default:
            // A part's stock names give an empty view. placeOf then does not take them for a list
            // of entries, and the place stays on the part.
            return {};
    }
}

// Together with notKindText this words the messages of refuseKind, such as "must be a number, not
// a string". German articles and negation change with the noun, so each kind has its full wording.
std::string wantedText(Wanted wanted, bool english) {
    switch (wanted) {
        case Wanted::Decimal:
            return english ? "a number" : "eine Zahl";
        case Wanted::Count:
            return english ? "a whole number" : "eine ganze Zahl";
        case Wanted::Text:
            return english ? "a string" : "ein Text";
        case Wanted::Boolean:
            return english ? "true or false" : "true oder false";
        case Wanted::Array:
            return english ? "an array" : "eine Liste";
        case Wanted::Object:
            break;
    }
    return english ? "an object" : "ein Objekt";
}

// "not an array", "keine Liste".
std::string notKindText(Kind kind, bool english) {
    switch (kind) {
        case Kind::Object:
            return english ? "not an object" : "kein Objekt";
        case Kind::Array:
            return english ? "not an array" : "keine Liste";
        case Kind::String:
            return english ? "not a string" : "kein Text";
        case Kind::Number:
            return english ? "not a number" : "keine Zahl";
        case Kind::True:
            return english ? "not true" : "nicht true";
        case Kind::False:
            return english ? "not false" : "nicht false";
        case Kind::Null:
            break;
    }
    return english ? "not null" : "nicht null";
}

std::string keyNames(std::span<const KeySpec> keys) {
    std::string names;
    for (const KeySpec& key : keys) {
        names += (names.empty() ? "" : ", ") + std::string(key.name);
    }
    return names;
}

}  // namespace

CutListJsonHandler::CutListJsonHandler(std::string_view content, std::string_view fileName,
                                       bool english)
    : content_(content), fileName_(fileName), english_(english) {}

bool CutListJsonHandler::null() {
    onScalar({Kind::Null, {}});
    return true;
}

bool CutListJsonHandler::boolean(bool value) {
    onScalar({value ? Kind::True : Kind::False, {}});
    return true;
}

bool CutListJsonHandler::number_integer(number_integer_t value) {
    // nlohmann reports integers that fit 64 bits as values, whose digits to_string gives back
    // exactly; larger ones arrive in number_float with their source text.
    onScalar({Kind::Number, std::to_string(value)});
    return true;
}

bool CutListJsonHandler::number_unsigned(number_unsigned_t value) {
    onScalar({Kind::Number, std::to_string(value)});
    return true;
}

bool CutListJsonHandler::number_float(number_float_t /*value*/, const string_t& text) {
    // The source text, never the double: lengths are read exactly.
    onScalar({Kind::Number, text});
    return true;
}

bool CutListJsonHandler::string(string_t& value) {
    onScalar({Kind::String, std::move(value)});
    return true;
}

bool CutListJsonHandler::binary(binary_t& /*value*/) {
    // Only the binary formats' parsers report binary values; JSON text has none.
    throw std::logic_error("a binary value in JSON text");
}

bool CutListJsonHandler::start_object(std::size_t /*elements*/) {
    // Cleared as soon as a value begins, so that refuseSyntax can tell a fault in a key from one
    // in a value.
    valueExpected_ = false;
    if (frames_.empty()) {
        frames_.push_back({Place::Job});
    } else if (frames_.back().place == Place::StockList) {
        // The entry is added before its frame, so back() is the open entry while its keys are
        // read, and listSize already counts it.
        cutList_.stock.emplace_back();
        frames_.push_back({Place::StockEntry});
    } else if (frames_.back().place == Place::PartList) {
        cutList_.parts.emplace_back();
        frames_.push_back({Place::PartEntry});
    } else if (frames_.back().place == Place::MaterialList) {
        cutList_.materials.emplace_back();
        frames_.push_back({Place::MaterialEntry});
    } else {
        // Reached for an object that is a key's value or stands among a part's stock names; no key
        // in the tables wants an object.
        refuseKind(Kind::Object);
    }
    return true;
}

bool CutListJsonHandler::key(string_t& name) {
    Frame& frame = frames_.back();  // keys come only inside an object
    const std::span<const KeySpec> keys = keysOf(frame.place);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (keys[k].name != name) {
            continue;
        }
        // One bit per table row: in a part, size has 1 and count has 2. The mask has 32 bits, so
        // no table may grow beyond 32 rows. Without the check for a repeated key, a second value
        // would overwrite the first, and a second list would be appended to it.
        const std::uint32_t bit = 1u << k;
        if ((frame.seen & bit) != 0) {
            refuseAt(objectDepth(),
                     english_ ? "the key " + quotedText(name) + " appears twice"
                              : "der Schlüssel " + quotedText(name) + " kommt zweimal vor");
        }
        frame.seen |= bit;
        // Stays set until the object's next key, as storing, wantedHere and the paths all read it.
        frame.key = &keys[k];
        valueExpected_ = true;
        return true;
    }
    // This call must not return, as no result follows it.
    refuseAt(objectDepth(), (english_ ? "unknown key " : "unbekannter Schlüssel ") +
                               quotedText(name) + (english_ ? " (known: " : " (bekannt: ") +
                               keyNames(keys) + ")");
}

bool CutListJsonHandler::end_object() {
    const Frame& frame = frames_.back();
    const std::span<const KeySpec> keys = keysOf(frame.place);
    // Keys may come in any order, so a missing one shows only at the closing brace. A part with
    // only a size has a mask of 1; count has bit 2, and 1 & 2 is 0, so count is reported as
    // missing. The frame is popped after the check because the message needs the open entry's
    // path.
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (keys[k].required && (frame.seen & (1u << k)) == 0) {
            const std::string key = quotedText(keys[k].name);
            refuseAt(objectDepth(), english_ ? "the key " + key + " is missing"
                                            : "der Schlüssel " + key + " fehlt");
        }
    }
    frames_.pop_back();
    return true;
}

bool CutListJsonHandler::start_array(std::size_t /*elements*/) {
    valueExpected_ = false;
    // This also turns away an array at the top level or directly inside another array, where
    // wantedHere gives an object or a text. Past the check the top frame is an object with its key
    // set, which the next step relies on.
    if (wantedHere() != Wanted::Array) {
        refuseKind(Kind::Array);
    }
    frames_.push_back({listOf(frames_.back().key->field)});
    return true;
}

bool CutListJsonHandler::end_array() {
    frames_.pop_back();
    return true;
}

bool CutListJsonHandler::parse_error(std::size_t position, const std::string& lastToken,
                                     const nlohmann::detail::exception& error) {
    // nlohmann reports a number such as 1e999 here and not through number_float. Handing it on as
    // a scalar lets the message name the key it belongs to, which a plain syntax message would
    // not.
    if (error.id == kNumberOverflow) {
        // Far too large for any length or count, and refused as such where it stands.
        onScalar({Kind::Number, lastToken});
    }
    refuseSyntax(position, lastToken, error.what());
}

// Every scalar the parser reports ends up here. A case that accepts the value stores it and
// returns; a break leads to the refusal at the end, which names the wanted and the found kind.
void CutListJsonHandler::onScalar(Scalar value) {
    valueExpected_ = false;
    const Wanted wanted = wantedHere();
    const bool isNumber = value.kind == Kind::Number;
    const bool isString = value.kind == Kind::String;
    switch (wanted) {
        case Wanted::Decimal:
            // A decimal may also be written as a string; isNumber tells readDecimalValue which
            // form it gets.
            if (isNumber || isString) {
                const ValueRead<engine::Decimal> read = readDecimalValue(value.text, '.', isNumber);
                if (!read.value) {
                    // Must not return: read.value is empty here and is dereferenced next.
                    refuseValue(value, read.problem);
                }
                storeDecimal(frames_.back(), *read.value);
                return;
            }
            break;
        case Wanted::Count:
            if (isNumber || isString) {
                const ValueRead<std::int64_t> read = readCount(value.text, '.', isNumber);
                if (!read.value) {
                    refuseValue(value, read.problem);
                }
                storeCount(frames_.back(), *read.value);
                return;
            }
            break;
        case Wanted::Text:
            if (isString) {
                storeText(frames_.back(), std::move(value.text));
                return;
            }
            break;
        case Wanted::Boolean:
            // The one boolean, a stock type's offcut mark.
            if (value.kind == Kind::True || value.kind == Kind::False) {
                cutList_.stock.back().offcut = value.kind == Kind::True;
                return;
            }
            break;
        case Wanted::Array:
        case Wanted::Object:
            break;
    }
    refuseKind(value.kind);
}

void CutListJsonHandler::storeDecimal(const Frame& frame, engine::Decimal value) {
    // A material shares lossPerCut, trim and remnant with the job, so the place is tested first;
    // otherwise a material's trim would overwrite the job's.
    if (frame.place == Place::MaterialEntry) {
        engine::MaterialSettings& material = cutList_.materials.back();
        const Field field = frame.key->field;
        (field == Field::LossPerCut ? material.lossPerCut
         : field == Field::Trim     ? material.trim
                                    : material.remnant) = value;
        return;
    }
    switch (frame.key->field) {
        case Field::LossPerCut:
            cutList_.lossPerCut = value;
            break;
        case Field::Trim:
            cutList_.trim = value;
            break;
        case Field::Remnant:
            cutList_.remnant = value;
            break;
        case Field::Cost:
            cutList_.stock.back().price = value;
            break;
        default:  // the size, the one decimal both entries have
            (frame.place == Place::StockEntry ? cutList_.stock.back().size
                                              : cutList_.parts.back().size) = value;
            break;
    }
}

void CutListJsonHandler::storeCount(const Frame& frame, std::int64_t value) {
    // Only stock and part entries have a count key, so anything else here is a part.
    if (frame.place == Place::StockEntry) {
        cutList_.stock.back().count = value;
    } else {
        cutList_.parts.back().count = value;
    }
}

// The text a stock type's key names.
std::string& stockText(engine::StockType& stock, CutListJsonHandler::Field field) {
    switch (field) {
        case CutListJsonHandler::Field::Material:
            return stock.material;
        case CutListJsonHandler::Field::Origin:
            return stock.origin;
        case CutListJsonHandler::Field::Added:
            return stock.added;
        default:  // the one other text of a stock type
            return stock.name;
    }
}

void CutListJsonHandler::storeText(const Frame& frame, std::string value) {
    // The frame of a list of stock names has no key, hence the null check before the field is
    // read.
    const bool material = frame.key != nullptr && frame.key->field == Field::Material;
    switch (frame.place) {
        case Place::Job:
            cutList_.text = std::move(value);
            break;
        case Place::StockEntry:
            stockText(cutList_.stock.back(), frame.key->field) = std::move(value);
            break;
        case Place::PartEntry:
            (material ? cutList_.parts.back().material : cutList_.parts.back().name) =
                std::move(value);
            break;
        case Place::MaterialEntry:
            cutList_.materials.back().name = std::move(value);
            break;
        default:  // the one list of texts, a part's stock names
            cutList_.parts.back().stock.push_back(std::move(value));
            break;
    }
}

CutListJsonHandler::Wanted CutListJsonHandler::wantedHere() const {
    // Stock names are a list too, so they must be caught before the isList test, which would ask
    // for an object.
    if (!frames_.empty() && frames_.back().place == Place::StockNames) {
        return Wanted::Text;
    }
    if (frames_.empty() || isList(frames_.back().place)) {
        return Wanted::Object;
    }
    // Inside an object a value comes only after its key, so the key is set here.
    return frames_.back().key->wanted;
}

std::size_t CutListJsonHandler::listSize(Place list) const {
    switch (list) {
        case Place::StockList:
            return cutList_.stock.size();
        case Place::PartList:
            return cutList_.parts.size();
        case Place::MaterialList:
            return cutList_.materials.size();
        default:
            return cutList_.parts.back().stock.size();
    }
}

// Takes the lowest depth frames of the stack. For the size of the second stock entry these are the
// job with key stock, the list, and the entry with key size: depth 3 gives stock[1].size and depth
// 2 gives stock[1]. A stock name that is refused has not been stored yet, so after two good names
// the size of 2 is already its index.
std::string CutListJsonHandler::pathOf(std::size_t depth) const {
    std::string path;
    for (std::size_t i = 0; i < depth; ++i) {
        const Frame& frame = frames_[i];
        if (isList(frame.place)) {
            // The element begun last where one is open above the list, else the next one.
            const std::size_t size = listSize(frame.place);
            path += '[';
            path += std::to_string(i + 1 < frames_.size() ? size - 1 : size);
            path += ']';
        } else if (frame.key != nullptr) {
            if (!path.empty()) {
                path += '.';
            }
            path += frame.key->name;
        }
    }
    return path;
}

// Gives the position of pathOf in separate parts: list, entry from 0, and field. Below the top
// level the job's key is left out, since the list's name already says it. For a stock name of the
// first part the result is list parts, entry 0, field stock, without the name's own index.
CutListFilePlace CutListJsonHandler::placeOf(std::size_t depth) const {
    CutListFilePlace place{.file = std::string(fileName_)};
    for (std::size_t i = 0; i < depth; ++i) {
        const Frame& frame = frames_[i];
        const std::string_view list = listName(frame.place);
        if (!list.empty()) {
            place.list = list;
            const std::size_t size = listSize(frame.place);
            place.entry = i + 1 < frames_.size() ? size - 1 : size;
        } else if (frame.key != nullptr && frame.place != Place::Job) {
            place.field = frame.key->name;
        } else if (frame.key != nullptr && depth == 1) {
            place.field = frame.key->name;  // a value of the job itself
        }
    }
    return place;
}

void CutListJsonHandler::refuseAt(std::size_t depth, const std::string& problem) const {
    refuse(placeOf(depth), pathOf(depth), problem);
}

void CutListJsonHandler::refuseValue(const Scalar& value, ValueProblem problem) const {
    const std::string shown =
        value.kind == Kind::String ? quotedText(value.text) : shownText(value.text);
    refuseAt(valueDepth(), valueProblemText(shown, problem, english_));
}

void CutListJsonHandler::refuseKind(Kind found) const {
    // With no frame open the fault lies in the file's top-level value, which has no key or path to
    // name.
    if (frames_.empty()) {
        refuse({.file = std::string(fileName_)}, {},
               english_ ? "the file must hold a JSON object, " + notKindText(found, true)
                        : "die Datei muss ein JSON-Objekt enthalten, " + notKindText(found, false));
    }
    const std::string wanted = wantedText(wantedHere(), english_);
    refuseAt(valueDepth(), english_ ? "must be " + wanted + ", " + notKindText(found, true)
                                   : "muss " + wanted + " sein, " + notKindText(found, false));
}

void CutListJsonHandler::refuseSyntax(std::size_t position, std::string_view lastToken,
                                      std::string_view libraryMessage) const {
    const JsonSyntaxError syntax =
        jsonSyntaxError(content_, position, lastToken, libraryMessage, english_);
    std::string problem = syntax.text;
    CutListFilePlace place{.file = std::string(fileName_)};
    // Only a UTF-8 fault inside an open object or list gets a path and an entry; other syntax
    // errors are located by line and column alone.
    if (syntax.problem == JsonSyntaxProblem::NotUtf8 && !frames_.empty()) {
        // In a value the path names it; in a key, the object that holds the key.
        const bool inValue = valueExpected_ || isList(frames_.back().place);
        const std::size_t depth = inValue ? valueDepth() : objectDepth();
        const std::string path = pathOf(depth);
        if (!path.empty()) {
            problem = path + ": " + problem;
        }
        place = placeOf(depth);
    }
    // Set last, because placeOf returns a new place that would replace them.
    place.line = syntax.line;
    place.column = syntax.column;
    refuse(place, lineAndColumn(syntax.line, syntax.column, english_), problem);
}

}  // namespace spaltwerk::formats
