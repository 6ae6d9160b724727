# Warnings for our own targets only: flags given per target instead of add_compile_options, so
# that nothing reaches code we do not own. Warnings become errors only where the build asks for
# it, through CMake's COMPILE_WARNING_AS_ERROR (set -DCMAKE_COMPILE_WARNING_AS_ERROR=ON, and
# `cmake --compile-no-warning-as-error` turns it off again).

function(spaltwerk_target_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# Code that Qt generates into the build tree for `target` (moc's and rcc's) compiles without
# warnings: it is not ours to fix, and Qt gives its object libraries the owner's options.
function(spaltwerk_silence_generated_code target)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    get_target_property(sources ${target} SOURCES)
    set(generated_sources)
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
        cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} generated)
        if(generated)
            list(APPEND generated_sources ${source})
        endif()
    endforeach()
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
        list(APPEND generated_sources ${binary_dir}/${target}_autogen/mocs_compilation.cpp)
    endif()
    if(generated_sources)
        set_source_files_properties(${generated_sources} TARGET_DIRECTORY ${target}
                                    PROPERTIES COMPILE_OPTIONS -w)
    endif()
endfunction()

# Every compiled target of ours defined in `directory` and the directories below it, so that a
# target added later cannot be missed.
function(spaltwerk_warnings_below directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        spaltwerk_target_warnings(${target})
        spaltwerk_silence_generated_code(${target})
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        spaltwerk_warnings_below(${subdirectory})
    endforeach()
endfunction()
