// Fuzzes the text-to-integer conversion of the entry fields and checks each answer against a
// reading of the same text by the C library.

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <spaltwerk/engine/job_fields.h>

namespace {

// Leading blanks, an optional sign, then decimal digits only, up to the end.
bool hasWholeNumberShape(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) {
        return false;
    }
    if (text[i] == '+' || text[i] == '-') {
        ++i;
    }
    return i < text.size() && text.find_first_not_of("0123456789", i) == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> value = spaltwerk::engine::parseWholeNumber(text);

    std::optional<std::int32_t> expected;
    if (hasWholeNumberShape(text)) {
        errno = 0;
        const long long wide = std::strtoll(text.c_str(), nullptr, 10);
        if (errno == 0 && wide >= INT32_MIN && wide <= INT32_MAX) {
            expected = static_cast<std::int32_t>(wide);
        }
    }
    if (value != expected) {
        std::abort();
    }
    return 0;
}
