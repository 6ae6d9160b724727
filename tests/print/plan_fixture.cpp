/*
 * Writes test data straight into the records of a plan table, without running a calculation. The
 * methods return the fixture itself so that calls can be chained, and wholes() goes through
 * whole() and pieces().
 */
#include "plan_fixture.h"

namespace spaltwerk::print::testing {

PlanFixture& PlanFixture::job(std::int32_t wholeSize, std::int32_t lossPerCut) {
    table_[engine::kWholeSizeRecord].jobValue = wholeSize;
    table_[engine::kLossPerCutRecord].jobValue = lossPerCut;
    return *this;
}

PlanFixture& PlanFixture::partType(int fieldNumber, std::int32_t size, std::int32_t count) {
    table_[engine::sizeRecord(fieldNumber)].jobValue = size;
    table_[engine::countRecord(fieldNumber)].jobValue = count;
    return *this;
}

PlanFixture& PlanFixture::text(std::string printText) {
    table_.setPrintText(std::move(printText));
    return *this;
}

PlanFixture& PlanFixture::language(std::string code) {
    table_.setLanguageCode(std::move(code));
    return *this;
}

PlanFixture& PlanFixture::whole(int w, const std::vector<std::int32_t>& piecesOfWhole) {
    // Positions count from 1; slot 0 and those behind the last given piece keep their content.
    int p = 1;
    for (const std::int32_t piece : piecesOfWhole) {
        table_[w].pattern[p++] = piece;
    }
    return *this;
}

PlanFixture& PlanFixture::wholes(int first, int last, int count, std::int32_t size) {
    // Both ends are included; with last below first nothing is written.
    for (int w = first; w <= last; ++w) {
        whole(w, pieces(count, size));
    }
    return *this;
}

std::vector<std::int32_t> pieces(int count, std::int32_t size) {
    // A negative count would turn into a huge size here.
    return std::vector<std::int32_t>(static_cast<std::size_t>(count), size);
}

}  // namespace spaltwerk::print::testing
