# An object library of every source under FOLDER but its main.cpp.
function(kova_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" LAYERS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_LAYERS})
    target_precompile_headers(${name} PRIVATE src/engine/Prelude.h)
endfunction()

function(kova_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
