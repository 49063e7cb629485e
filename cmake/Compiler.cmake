if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Kova needs clang 19 or later: g++ 12 frees temporaries in a co_await expression twice. "
                        "Configure with one of the presets, or run ./play.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(KOVA_GAME_OPTIONS "" CACHE STRING "Extra compiler options for the game's own code")
option(KOVA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Designated initialisers leave fields out on purpose, and overrides leave parameters unused.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-unused-parameter)
# The standard library of Debian 12 trips over its own deprecations in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# The same run on every machine: no fused multiply-adds.
add_compile_options(-ffp-contract=off)
# Debian 12's mold can end the writable segment's thread-local block short of a page, which makes the loader refuse
# the program ("cannot apply additional memory protection after relocation") at some code sizes. Padding each
# segment to its own pages keeps that from depending on how large the code happens to be.
add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)

if(KOVA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
