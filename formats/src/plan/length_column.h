#pragma once

#include <algorithm>
#include <string>

namespace spaltwerk::formats {

// The text right-aligned in width characters (bytes: the texts it aligns are ASCII).
inline std::string padded(const std::string& text, std::size_t width) {
    return std::string(width - std::min(width, text.size()), ' ') + text;
}

// A column of lengths lined up at their points: the units right-aligned, the places after them
// left-aligned. Every length is added before any cell is asked for.
class LengthColumn {
  public:
    void add(const std::string& length) {
        const std::size_t point = std::min(length.find('.'), length.size());
        units_ = std::max(units_, point);
        places_ = std::max(places_, length.size() - point);
    }

    std::string cell(const std::string& length) const {
        const std::size_t point = std::min(length.find('.'), length.size());
        const std::string aligned = padded(length, units_ - point + length.size());
        return aligned + std::string(width() - aligned.size(), ' ');
    }

    std::size_t width() const { return units_ + places_; }

  private:
    std::size_t units_ = 0;
    std::size_t places_ = 0;  // with the point
};

}  // namespace spaltwerk::formats
