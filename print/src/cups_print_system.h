#pragma once

#include "print_system.h"

// libcups' connection, left opaque here.
typedef struct _http_s http_t;

namespace spaltwerk::print {

// The print system through libcups, on the server the environment names (CUPS_SERVER, the
// client configuration, or the local scheduler). One connection for its lifetime.
class CupsPrintSystem final : public PrintSystem {
  public:
    CupsPrintSystem();
    ~CupsPrintSystem() override;
    CupsPrintSystem(const CupsPrintSystem&) = delete;
    CupsPrintSystem& operator=(const CupsPrintSystem&) = delete;

    bool reachable() override;
    std::optional<QueueState> queueState(const std::string& queue) override;
    std::vector<QueuedJob> jobs(const std::string& queue) override;

  private:
    http_t* http_;
};

}  // namespace spaltwerk::print
