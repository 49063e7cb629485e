# All from Debian's packages: see packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(yaml-cpp REQUIRED)

# What every file may use.
add_library(kova-basics INTERFACE)
target_link_libraries(kova-basics INTERFACE fmt::fmt Threads::Threads)
target_compile_definitions(kova-basics INTERFACE
    GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)

# What stays inside the engine's .cpp files.
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image libpng16 libjpeg glesv2 egl bullet-float64 openal freetype2 harfbuzz spdlog pugixml libzip zlib libcurl
    libavformat libavcodec libavutil libswscale libswresample)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(kova-engine-libraries INTERFACE)
target_link_libraries(kova-engine-libraries INTERFACE PkgConfig::ENGINE Recast Detour)
target_include_directories(kova-engine-libraries SYSTEM INTERFACE ${RECAST_INCLUDE})

pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)
add_library(kova-server-libraries INTERFACE)
target_link_libraries(kova-server-libraries INTERFACE PkgConfig::SERVER)
