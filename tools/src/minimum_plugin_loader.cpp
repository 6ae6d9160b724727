/*
 * Finds, opens and checks the solver plugin. minimumPlugin keeps the table that openPlugin
 * returns, and openPlugin takes the first existing file among the paths from pluginCandidates.
 * Failures to find, load or match the plugin are reported as SolverUnavailable.
 */
#include "minimum_plugin_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <spaltwerk/plugin_build_key.h>
#include <spaltwerk/tools/minimum_run.h>

namespace spaltwerk::tools {

namespace {

std::vector<std::filesystem::path> pluginCandidates() {
    std::error_code error;
    // The link names the executable itself, so neither the working directory nor the way the
    // program was called matters.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw SolverUnavailable("cannot find the running program (/proc/self/exe): " +
                                error.message());
    }
    const std::filesystem::path folder = program.parent_path();
    return {folder / SPALTWERK_MINIMUM_PLUGIN_FILE,
            (folder / SPALTWERK_PLUGIN_DIR_FROM_BIN / SPALTWERK_MINIMUM_PLUGIN_FILE)
                .lexically_normal()};
}

const SpaltwerkMinimumApi& openPlugin() {
    const std::vector<std::filesystem::path> candidates = pluginCandidates();
    std::string looked;
    for (const std::filesystem::path& candidate : candidates) {
        looked += (looked.empty() ? "" : ", ") + candidate.string();
        // Only a missing file leads on to the next candidate. One that exists but does not load or
        // match ends the search with an error, so a broken plugin is not hidden by another.
        if (!std::filesystem::exists(candidate)) {
            continue;
        }
        // Kept open for the rest of the program: the table points into it.
        void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            throw SolverUnavailable("cannot load the solver plugin: " + std::string(dlerror()));
        }
        auto entry =
            reinterpret_cast<SpaltwerkMinimumEntry>(dlsym(handle, SPALTWERK_MINIMUM_ENTRY));
        const SpaltwerkMinimumApi* api = entry != nullptr ? entry() : nullptr;
        // The order counts: the key is read only once the table exists and its ABI version
        // matches. The string_view compares the characters, not the pointers.
        if (api == nullptr || api->abiVersion != SPALTWERK_MINIMUM_ABI_VERSION ||
            std::string_view(api->buildKey) != SPALTWERK_PLUGIN_BUILD_KEY) {
            throw SolverUnavailable("the solver plugin " + candidate.string() +
                                    " is of another version");
        }
        return *api;
    }
    throw SolverUnavailable("the solver plugin " SPALTWERK_MINIMUM_PLUGIN_FILE
                            " is missing (looked for " +
                            looked + ")");
}

}  // namespace

// The static is set on the first call. If openPlugin throws, it stays unset and the next call
// tries again.
const SpaltwerkMinimumApi& minimumPlugin() {
    static const SpaltwerkMinimumApi& api = openPlugin();
    return api;
}

}  // namespace spaltwerk::tools
