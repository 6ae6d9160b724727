# Hardened programs on our own build path: position-independent executables, a strong stack
# protector, fortified C library calls (where the build optimises) and a read-only relocation
# table bound at start-up. A packager's own flags win: nothing is added when the build type is
# None (Debian's) or when compiler flags were given (the CXXFLAGS environment variable or
# -DCMAKE_CXX_FLAGS), and -DSPALTWERK_HARDENING=OFF turns it off. The fuzzing build is left as
# it is; the sanitizer build goes without fortifying, which AddressSanitizer does not support.
option(SPALTWERK_HARDENING "Harden the programs unless the packager gives flags" ON)

if(NOT SPALTWERK_HARDENING OR SPALTWERK_FUZZ
   OR CMAKE_BUILD_TYPE STREQUAL "None" OR NOT CMAKE_CXX_FLAGS STREQUAL "")
    return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# Beside them, where the compiler has it: probes that keep a large stack frame from jumping over
# the guard page. (Control flow protection is left out: Debian 12's C start-up files lack it,
# so the linker would drop it from every program anyway.)
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fstack-clash-protection SPALTWERK_HAS_STACK_CLASH_PROTECTION)
if(SPALTWERK_HAS_STACK_CLASH_PROTECTION)
    add_compile_options(-fstack-clash-protection)
endif()
add_compile_options(-fstack-protector-strong)
# Fortifying needs optimisation; a toolchain's own setting gives way.
if(NOT SPALTWERK_SANITIZE)
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
