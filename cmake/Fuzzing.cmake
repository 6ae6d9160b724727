# The engine's libFuzzer targets, and nothing else: they need a compiler that links
# -fsanitize=fuzzer (clang); any other stops here with the way out.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
check_cxx_source_compiles([[
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
]] SPALTWERK_COMPILER_CAN_FUZZ)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(NOT SPALTWERK_COMPILER_CAN_FUZZ)
    message(FATAL_ERROR
        "SPALTWERK_FUZZ=ON needs a compiler that builds libFuzzer targets (-fsanitize=fuzzer), "
        "and ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} (${CMAKE_CXX_COMPILER}) "
        "cannot. Configure a fresh build folder with clang: CXX=clang++ cmake -S . -B build-fuzz "
        "-DSPALTWERK_FUZZ=ON (Debian: clang and libclang-rt-14-dev), or use scripts/fuzz.sh.")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                    -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)
