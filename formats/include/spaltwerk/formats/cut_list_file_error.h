#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace spaltwerk::formats {

// Where in a cut list file a problem lies, as data: so that a front end marks the cell or field
// without reading the message's words.
struct CutListFilePlace {
    std::string file{};
    std::optional<std::size_t> line{};    // from 1: a table's row, or a JSON syntax error
    std::optional<std::size_t> column{};  // from 1, with line
    // The list the value stands in ("stock", "parts" or "materials": the table or the JSON
    // job's array), empty for a value of the job itself or none at all.
    std::string list{};
    std::optional<std::size_t> entry{};  // its row or element in the list, from 0
    // The value's key as the JSON job names it ("size", "count", "cost", "name", "offcut",
    // "material", "stock"; "lossPerCut", "trim", "remnant", "text"), empty where none.
    std::string field{};

    bool operator==(const CutListFilePlace&) const = default;
};

// A cut list file that cannot be read. The message is shown to the user as it stands: in the
// language asked for, naming the file and where in it the problem lies.
class CutListFileError : public std::runtime_error {
  public:
    CutListFileError(const std::string& message, CutListFilePlace place)
        : std::runtime_error(message), place_(std::move(place)) {}

    const CutListFilePlace& place() const { return place_; }

  private:
    CutListFilePlace place_;
};

}  // namespace spaltwerk::formats
