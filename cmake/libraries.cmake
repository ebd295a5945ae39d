# Finds every library, and names all the missing ones in one message.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
set(missing)

foreach(module sdl2 SDL2_image SDL2_ttf SDL2_mixer harfbuzz freetype2 libutf8proc imgui stb libcurl openssl libenet
               sqlite3 libarchive pugixml cpp-httplib libmicrohttpd gnutls librsvg-2.0 cairo libpng libjpeg ogg vorbis
               vorbisenc)
    pkg_check_modules(${module} QUIET IMPORTED_TARGET ${module})
    if(NOT ${module}_FOUND)
        list(APPEND missing ${module})
    endif()
endforeach()

foreach(package fmt spdlog glm nlohmann_json CLI11 GTest benchmark)
    find_package(${package} QUIET CONFIG)
    if(NOT ${package}_FOUND)
        list(APPEND missing ${package})
    endif()
endforeach()

find_path(MSGPACK_INCLUDE_DIR msgpack.hpp)
if(NOT MSGPACK_INCLUDE_DIR)
    list(APPEND missing msgpack-cxx)
endif()
add_compile_definitions(MSGPACK_NO_BOOST GLM_FORCE_CTOR_INIT)

if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "These libraries are missing: ${missing}. packages.txt lists their Debian packages.")
endif()
