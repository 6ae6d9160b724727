#include <spaltwerk/engine/plan_table.h>

namespace spaltwerk::engine {

PlanTable::PlanTable() = default;

void PlanTable::clearNumbers() {
    for (int record = 1; record <= kMaxWholes; ++record) {
        SpaltRecordType& r = records_[record];
        r.jobValue = 0;
        // A pattern whose first position is 0 holds no piece at all.
        if (r.pattern[1] > 0) {
            r.pattern.fill(0);
        }
    }
}

}  // namespace spaltwerk::engine
