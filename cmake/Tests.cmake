find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Helpers that need only the engine lie in tests/support/, those that know the game in tests/support/game/.
file(GLOB engine_support CONFIGURE_DEPENDS tests/support/*.cpp)
file(GLOB game_support CONFIGURE_DEPENDS tests/support/game/*.cpp)

add_library(kova-test-options INTERFACE)
target_include_directories(kova-test-options INTERFACE tests tools)
target_compile_options(kova-test-options INTERFACE -O0)
target_link_libraries(kova-test-options INTERFACE GTest::gmock kova-server-libraries)

add_library(kova-test-support OBJECT ${engine_support})
target_link_libraries(kova-test-support PUBLIC kova-engine kova-test-options)
target_precompile_headers(kova-test-support PRIVATE src/engine/Prelude.h <gmock/gmock.h>)

add_library(kova-game-test-support OBJECT ${game_support})
target_link_libraries(kova-game-test-support PUBLIC kova-engine kova-test-options)
target_precompile_headers(kova-game-test-support REUSE_FROM kova-test-support)

# One program for each folder, so that a change relinks and reruns little: tests/game/data/ is test-game-data.
function(kova_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
    string(REPLACE "/" "-" name test/${folder})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} kova-test-support GTest::gmock_main)
    target_precompile_headers(${name} REUSE_FROM kova-test-support)
    target_compile_definitions(${name} PRIVATE KOVA_FIXTURES="${CMAKE_SOURCE_DIR}/tests/${folder}/fixtures")
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
endfunction()

file(GLOB engine_folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/engine/*)
foreach(folder ${engine_folders})
    kova_tests(${folder} kova-engine)
endforeach()
# Counts the calls of `new`, for what must not allocate.
target_sources(test-engine-physics PRIVATE tests/support/alloc/NewCount.cpp)

file(GLOB game_folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/game/*)
foreach(folder ${game_folders} providers server)
    kova_tests(${folder} ${KOVA_APP} kova-game-test-support)
endforeach()

kova_tests(tools kova-engine kova-compiler)

kova_library(kova-driver tests/driver LAYERS kova-engine)
target_include_directories(kova-driver PUBLIC tests)
target_compile_options(kova-driver PRIVATE ${KOVA_GAME_OPTIONS})
kova_program(kova-drive tests/driver/main.cpp ${KOVA_APP} kova-driver CLI11::CLI11)

file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script ${scripts})
    cmake_path(GET script STEM name)
    add_test(NAME play-${name} COMMAND sh -c [[rm -rf "$1" && exec "$0" --data-dir "$1" "$2"]]
             $<TARGET_FILE:kova-drive> ${CMAKE_BINARY_DIR}/play/${name} ${script})
endforeach()

# A short form of the kill test; docs/saves.md tells how to run the whole.
add_test(NAME kill-test COMMAND ${CMAKE_SOURCE_DIR}/tools/kill-test --kills 20 --purchases 8 --bin $<TARGET_FILE_DIR:kova-drive>)

# The scripts above prove nothing unless the driver can fail.
add_test(NAME play-failure
         COMMAND sh -c [[printf 'wait 0\ntap Claim\n' | "$0" --bare --scene WidgetGallery - 2>&1; echo "exit $?"]]
                 $<TARGET_FILE:kova-drive>)
set_tests_properties(play-failure PROPERTIES PASS_REGULAR_EXPRESSION "-:2: tap Claim: 'Claim' is not in view.*exit 1")

file(GLOB benchmarks CONFIGURE_DEPENDS benchmarks/*.cpp)
add_executable(kova-bench ${benchmarks} tests/support/alloc/NewCount.cpp)
target_include_directories(kova-bench PRIVATE benchmarks tests)
target_link_libraries(kova-bench PRIVATE ${KOVA_APP} kova-engine-libraries benchmark::benchmark_main)
target_precompile_headers(kova-bench PRIVATE src/engine/Prelude.h)

# Fuzzers, built on request with `ninja -C build kova-fuzzers`; tests/fuzz/README.md says how to run them. Each
# compiles the readers that it feeds again, with the coverage hooks and sanitizers that fuzzing needs, and takes
# the rest of the game from the ordinary build.
add_custom_target(kova-fuzzers)
function(kova_fuzzer name source)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" READERS)
    set(rebuilt)
    set(pattern)
    foreach(reader ${ARG_READERS})
        file(GLOB found ${CMAKE_SOURCE_DIR}/${reader})
        list(APPEND rebuilt ${found})
        foreach(file ${found})
            file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${file})
            string(REPLACE "." "\\." relative ${relative})
            list(APPEND pattern "/${relative}\\.o$")
        endforeach()
    endforeach()
    list(JOIN pattern "|" pattern)
    set(objects)
    foreach(library kova-engine kova-providers kova-game)
        list(APPEND objects $<FILTER:$<TARGET_OBJECTS:${library}>,EXCLUDE,${pattern}>)
    endforeach()

    add_executable(kova-fuzz-${name} EXCLUDE_FROM_ALL tests/fuzz/${source} ${rebuilt} ${objects})
    target_precompile_headers(kova-fuzz-${name} PRIVATE src/engine/Prelude.h)
    target_include_directories(kova-fuzz-${name} PRIVATE src tests)
    target_compile_options(kova-fuzz-${name} PRIVATE -O1 -g -fsanitize=fuzzer,address,undefined
                           -fno-sanitize-recover=all ${KOVA_GAME_OPTIONS})
    target_link_options(kova-fuzz-${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(kova-fuzz-${name} PRIVATE kova-basics kova-engine-libraries kova-server-libraries)
    add_dependencies(kova-fuzzers kova-fuzz-${name})
endfunction()

kova_fuzzer(nrbf NrbfFuzzer.cpp READERS src/engine/io/nrbf/*.cpp)
kova_fuzzer(picture PictureFuzzer.cpp READERS src/engine/render/BitmapDecoding.cpp)
kova_fuzzer(xml XmlFuzzer.cpp READERS src/engine/io/Xml.cpp src/engine/io/StoredForm.cpp)
kova_fuzzer(json JsonFuzzer.cpp READERS src/engine/io/Json.cpp src/engine/core/Value.cpp)
kova_fuzzer(csv CsvFuzzer.cpp READERS src/game/framework/localization/Csv.cpp)
kova_fuzzer(bundle BundleFuzzer.cpp READERS src/engine/net/Bundle.cpp src/engine/io/Pack.cpp src/engine/core/Value.cpp)
kova_fuzzer(replies RepliesFuzzer.cpp READERS src/game/services/ServerReplies.cpp src/engine/io/Json.cpp)
kova_fuzzer(preferences PreferencesFuzzer.cpp READERS src/engine/io/Preferences.cpp src/engine/io/Json.cpp)
