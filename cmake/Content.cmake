# The compiler knows best what is out of date, so it runs with every build.
if(TARGET kova-content)
    add_custom_target(content ALL
        COMMAND kova-content --root ${CMAKE_SOURCE_DIR} --output ${CMAKE_BINARY_DIR}/data
        COMMENT "Compiling content"
        VERBATIM)
endif()
