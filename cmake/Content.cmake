# The compiler knows best what is out of date, so it runs with every build.
if(TARGET kova-content)
    add_custom_target(content ALL
        COMMAND kova-content --source ${CMAKE_SOURCE_DIR}/content --tests ${CMAKE_SOURCE_DIR}/tests/content
                --code ${CMAKE_SOURCE_DIR}/tools/content --output ${CMAKE_BINARY_DIR}/data
        COMMENT "Compiling content"
        VERBATIM)
endif()
