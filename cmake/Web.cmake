# The page's build: the engine, the formats and the printout compiled to WebAssembly with
# emscripten (configure with emcmake), and the site around them. No window, no command line, no
# solver plugin, no tests of the native build.
if(NOT EMSCRIPTEN)
    message(FATAL_ERROR
        "SPALTWERK_WEB=ON needs emscripten's toolchain: emcmake cmake -S . -B build-web "
        "-DSPALTWERK_WEB=ON (Debian: emscripten), or use scripts/web.sh.")
endif()
set(SPALTWERK_BUILD_APP OFF)

# One way of throwing for every object and library of the module: WebAssembly's own.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# nlohmann-json is a header library: Debian's copy serves this build too, from a folder of its
# own, since the host's /usr/include must never come before emscripten's system headers.
find_path(SPALTWERK_NLOHMANN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(host_headers ${PROJECT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
file(CREATE_LINK ${SPALTWERK_NLOHMANN_JSON_INCLUDE}/nlohmann ${host_headers}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${host_headers})

# The solver's module is built where COIN-OR for WebAssembly is given (the prefix that
# scripts/build-coinor-wasm.sh prints): its pkg-config files, and its libraries found there
# although they lie outside emscripten's system root.
set(SPALTWERK_COINOR_WASM "" CACHE PATH
    "COIN-OR built for WebAssembly (scripts/build-coinor-wasm.sh); empty: no solver module")
if(SPALTWERK_COINOR_WASM)
    set(ENV{PKG_CONFIG_LIBDIR} ${SPALTWERK_COINOR_WASM}/lib/pkgconfig)
    set(ENV{PKG_CONFIG_PATH} "")
    set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
endif()
