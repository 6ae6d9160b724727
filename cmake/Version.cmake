# The program's version, from project(): the header <spaltwerk/version.h>, generated into the
# build tree and reached through the interface target spaltwerk::version.
set(version_include_dir ${PROJECT_BINARY_DIR}/generated/version/include)
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in
               ${version_include_dir}/spaltwerk/version.h @ONLY)
add_library(spaltwerk_version INTERFACE)
target_include_directories(spaltwerk_version INTERFACE ${version_include_dir})
add_library(spaltwerk::version ALIAS spaltwerk_version)
