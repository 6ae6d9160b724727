#pragma once

#include <string>
#include <string_view>

namespace spaltwerk::engine {

// The six reasons for refusing a job, in the order in which they are checked.
enum class Rejection {
    NothingEntered = 1,
    PartNotSmallerThanWhole,
    IncompletePair,
    TooManyPiecesPerWhole,
    TooManyParts,
    DuplicateSize,
};

// The message shown for a refused job: English when the language code is "E", German otherwise.
std::string_view rejectionMessage(Rejection rejection, bool english);

// The message for a field's text that is no whole number, as the error box shows it: English
// or German.
std::string conversionMessage(std::string_view fieldText, bool english);

}  // namespace spaltwerk::engine
