/*
 * Keeps plan records that are made only when first needed. Access through a non-const table makes
 * a missing record; access through a const one shows a shared blank record instead, so it never
 * changes the table. Copies are deep: two tables never share a record.
 */
#include <spaltwerk/engine/plan_table.h>

#include <cassert>

namespace spaltwerk::engine {

PlanTable::PlanTable() = default;
PlanTable::~PlanTable() = default;
PlanTable::PlanTable(const PlanTable& other) {
    *this = other;
}

PlanTable& PlanTable::operator=(const PlanTable& other) {
    if (this != &other) {
        for (std::size_t record = 0; record < records_.size(); ++record) {
            const SpaltRecordType* made = other.records_[record].get();
            // The old record is freed either way, so references to it taken before the assignment
            // no longer hold.
            records_[record] = made ? std::make_unique<SpaltRecordType>(*made) : nullptr;
        }
    }
    return *this;
}

PlanTable::PlanTable(PlanTable&&) noexcept = default;
PlanTable& PlanTable::operator=(PlanTable&&) noexcept = default;

SpaltRecordType& PlanTable::operator[](int record) {
    assert(record >= 0 && record <= kPlanRecords);
    std::unique_ptr<SpaltRecordType>& made = records_[static_cast<std::size_t>(record)];
    if (!made) {
        made = std::make_unique<SpaltRecordType>();
    }
    return *made;
}

const SpaltRecordType& PlanTable::operator[](int record) const {
    assert(record >= 0 && record <= kPlanRecords);
    static const SpaltRecordType fresh;
    const std::unique_ptr<SpaltRecordType>& made = records_[static_cast<std::size_t>(record)];
    return made ? *made : fresh;
}

// Resets only the value and the pattern of records 1 to kMaxWholes; the records stay made, and
// record 0 is not touched.
void PlanTable::clearNumbers() {
    // A record not made yet holds only zeros already.
    for (int record = 1; record <= kMaxWholes; ++record) {
        if (SpaltRecordType* r = records_[static_cast<std::size_t>(record)].get()) {
            r->jobValue = 0;
            // A pattern whose first position is 0 holds no piece at all.
            if (r->pattern[1] > 0) {
                r->pattern.fill(0);
            }
        }
    }
}

}  // namespace spaltwerk::engine
