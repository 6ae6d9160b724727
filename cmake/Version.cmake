# The program's version, from project(): the header <spaltwerk/version.h>, generated into the
# build tree and reached through the interface target spaltwerk::version.
set(version_include_dir ${PROJECT_BINARY_DIR}/generated/version/include)
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in
               ${version_include_dir}/spaltwerk/version.h @ONLY)
add_library(spaltwerk_version INTERFACE)
target_include_directories(spaltwerk_version INTERFACE ${version_include_dir})
add_library(spaltwerk::version ALIAS spaltwerk_version)

# What the solver plugin and the program that opens it must share to hand a cut list across as
# the C++ model itself: the compiler, the version and the model's headers, hashed. A header
# changed runs the configuration again, so the key always follows them.
file(GLOB plugin_model_headers CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/engine/include/spaltwerk/engine/*.h
     ${PROJECT_SOURCE_DIR}/minimum/include/spaltwerk/minimum/*.h)
list(SORT plugin_model_headers)
set(plugin_model_text "")
foreach(header IN LISTS plugin_model_headers)
    file(SHA256 ${header} header_hash)
    string(APPEND plugin_model_text "${header_hash}")
endforeach()
string(SHA256 plugin_model_hash "${plugin_model_text}")
string(SUBSTRING "${plugin_model_hash}" 0 16 plugin_model_hash)
set(SPALTWERK_PLUGIN_BUILD_KEY
    "${PROJECT_VERSION} ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} ${plugin_model_hash}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/plugin_build_key.h.in
               ${version_include_dir}/spaltwerk/plugin_build_key.h @ONLY)
