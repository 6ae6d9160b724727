#pragma once

#include <string>
#include <utility>
#include <vector>

#include <spaltwerk/formats/cut_plan_text.h>

#include "plan/single_line.h"

namespace spaltwerk::formats {

// The blocks of a plan's text as a writer adds them, each line a single line (singleLine).
class TextBlocks {
  public:
    void add(std::vector<std::string> lines, bool keepWithNext = false) {
        for (std::string& line : lines) {
            line = singleLine(line);
        }
        blocks_.push_back({std::move(lines), keepWithNext});
    }

    std::vector<CutPlanTextBlock> take() { return std::move(blocks_); }

  private:
    std::vector<CutPlanTextBlock> blocks_;
};

}  // namespace spaltwerk::formats
