#pragma once

#include <algorithm>
#include <cstdint>

#include <spaltwerk/minimum/minimum_plan.h>

namespace spaltwerk::minimum {

// The work one search may still do: its limits, and what is left of its budget of pricing nodes,
// which every pricing step draws on, so that a large job stops by counts where a small one
// finishes; the same job stops at the same place on every machine.
class SearchWork {
  public:
    explicit SearchWork(const WorkLimits& limits)
        : limits(limits), pricingNodesLeft_(limits.searchPricingNodes) {}

    const WorkLimits& limits;

    // The nodes a pricing step may take: as many as wanted, if the budget has them.
    long pricingNodes(long wanted) const {
        return static_cast<long>(std::max<std::int64_t>(0, std::min<std::int64_t>(wanted, pricingNodesLeft_)));
    }
    void spendPricingNodes(long nodes) { pricingNodesLeft_ -= nodes; }
    bool exhausted() const { return pricingNodesLeft_ <= 0; }

  private:
    std::int64_t pricingNodesLeft_;
};

}  // namespace spaltwerk::minimum
