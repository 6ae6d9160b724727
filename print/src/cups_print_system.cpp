#include "cups_print_system.h"

#include <cups/cups.h>
#include <string_view>

namespace spaltwerk::print {

namespace {

// How long to wait for a server that does not answer, in milliseconds.
constexpr int kConnectTimeout = 5000;

}  // namespace

CupsPrintSystem::CupsPrintSystem()
    : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         kConnectTimeout, nullptr)) {}

CupsPrintSystem::~CupsPrintSystem() {
    httpClose(http_);
}

bool CupsPrintSystem::reachable() {
    return http_ != nullptr;
}

std::optional<QueueState> CupsPrintSystem::queueState(const std::string& queue) {
    cups_dest_t* dest = cupsGetNamedDest(http_, queue.c_str(), nullptr);
    if (dest == nullptr) {
        return std::nullopt;
    }
    const char* accepting =
        cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    // A queue that does not say otherwise is taken to work, as Qt takes it.
    const QueueState result{
        accepting == nullptr || std::string_view(accepting) != "false",
        state != nullptr && std::string_view(state) == std::to_string(IPP_PSTATE_STOPPED)};
    cupsFreeDests(1, dest);
    return result;
}

std::vector<QueuedJob> CupsPrintSystem::jobs(const std::string& queue) {
    cups_job_t* list = nullptr;
    const int count = cupsGetJobs2(http_, &list, queue.c_str(), 1, CUPS_WHICHJOBS_ALL);
    std::vector<QueuedJob> result;
    for (int i = 0; i < count; ++i) {
        result.push_back({list[i].id, list[i].title == nullptr ? "" : list[i].title});
    }
    cupsFreeJobs(count, list);
    return result;
}

}  // namespace spaltwerk::print
