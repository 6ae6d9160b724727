/*
 * Keeps the entry texts under fixed field names and converts them to numbers. A name is looked up
 * in kEntryFieldNames, and its position there is also the index of its text. readField joins the
 * two halves: it fetches the text, takes a blank one as 0 and turns a failed parse into a
 * ConversionError that carries the field name and the text.
 */
#include <spaltwerk/engine/job_fields.h>

namespace spaltwerk::engine {

namespace {

// The order matters: blank() puts a blank into the first kNumericFieldCount entries only. The
// numbers skip 10, so a lookup of TM10 or AM10 throws.
constexpr std::array<std::string_view, kEntryFieldCount> kEntryFieldNames = {
    "TM1",  "TM2",  "TM3",  "TM4",  "TM5",  "TM6",  "TM7",     "TM8",         "TM9",     "TM11",
    "TM12", "TM13", "TM14", "TM15", "TM16", "TM17", "TM18",    "TM19",        "AM1",     "AM2",
    "AM3",  "AM4",  "AM5",  "AM6",  "AM7",  "AM8",  "AM9",     "AM11",        "AM12",    "AM13",
    "AM14", "AM15", "AM16", "AM17", "AM18", "AM19", "Groesse", "Verlustname", "textfeld"};

// For callers that must have the field; indexOf itself reports an unknown name as nullopt.
int requireIndex(std::string_view name) {
    const std::optional<int> index = JobFields::indexOf(name);
    if (!index) {
        throw std::invalid_argument("no entry field named " + std::string(name));
    }
    return *index;
}

}  // namespace

const std::array<std::string_view, kEntryFieldCount>& entryFieldNames() {
    return kEntryFieldNames;
}

std::string sizeFieldName(int gridNumber) {
    return "TM" + std::to_string(gridNumber);
}
std::string countFieldName(int gridNumber) {
    return "AM" + std::to_string(gridNumber);
}

JobFields JobFields::blank() {
    JobFields fields;
    for (int i = 0; i < kNumericFieldCount; ++i) {
        // assign(count, char) rather than = " ": GCC 12 at -O2 reports a false -Wrestrict on
        // the inlined copy of a string literal (GCC bug 105329).
        fields.texts_[i].assign(1, ' ');
    }
    return fields;
}

std::optional<int> JobFields::indexOf(std::string_view name) {
    for (int i = 0; i < kEntryFieldCount; ++i) {
        if (kEntryFieldNames[i] == name) {
            return i;
        }
    }
    return std::nullopt;
}

const std::string& JobFields::text(std::string_view name) const {
    return texts_[requireIndex(name)];
}

void JobFields::setText(std::string_view name, std::string text) {
    texts_[requireIndex(name)] = std::move(text);
}

// The base class is initialised before the members, so the message is built before text is moved
// from.
ConversionError::ConversionError(std::string fieldName, std::string text)
    : std::runtime_error("'" + text + "' is not a valid whole number."),
      fieldName_(std::move(fieldName)),
      text_(std::move(text)) {}

// Empty text and a single blank are not given. Two blanks are, being longer, and parseWholeNumber
// then refuses them.
bool isGiven(std::string_view text) {
    // std::string_view compares characters as unsigned codes.
    return text.compare(" ") > 0;
}

// Accepts leading blanks, one optional sign and then digits up to the end: "  -12" gives -12,
// while "12 " and "1.5" give nullopt.
std::optional<std::int32_t> parseWholeNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Nothing but blanks or a lone sign.
    if (i == text.size()) {
        return std::nullopt;
    }
    // The magnitude may reach 2^31 for the most negative value.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        // Checked after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is.
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    // Negated while still 64 bits wide, because 2^31 itself does not fit in the 32-bit result.
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t readField(const JobFields& fields, std::string_view name) {
    const std::string& text = fields.text(name);
    if (!isGiven(text)) {
        return 0;
    }
    const std::optional<std::int32_t> value = parseWholeNumber(text);
    if (!value) {
        throw ConversionError(std::string(name), text);
    }
    return *value;
}

}  // namespace spaltwerk::engine
