# Everything here comes from the Debian packages in scripts/packages.txt.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)

# A library as a plain link target. Its compile definitions are left out on purpose: one set of
# flags for all our code is what lets it share a precompiled header.
function(atlas_dependency name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(dep::${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(dep::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(dep::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

# The same for a library that ships no pkg-config file.
function(atlas_plain_dependency name library)
    find_library(${name}_LIBRARY ${library} REQUIRED)
    add_library(dep::${name} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(dep::${name} INTERFACE ${${name}_LIBRARY})
endfunction()

atlas_dependency(fmt fmt)
atlas_dependency(spdlog spdlog)
atlas_dependency(sdl sdl2)
atlas_dependency(gles glesv2)
atlas_dependency(freetype freetype2)
atlas_dependency(png libpng)
atlas_dependency(jpeg libjpeg)
atlas_dependency(ffmpeg libavcodec libavformat libavutil libswscale)
atlas_dependency(curl libcurl)
atlas_dependency(httplib cpp-httplib)
atlas_dependency(crypto libcrypto)
atlas_dependency(pugixml pugixml)
atlas_dependency(sqlite sqlite3)
atlas_plain_dependency(embree embree3)
atlas_plain_dependency(tinygltf tinygltf)
atlas_plain_dependency(meshoptimizer meshoptimizer)

# The packaged cpp-httplib is a shared library whose class layout depends on these.
target_compile_options(dep::httplib INTERFACE ${httplib_CFLAGS_OTHER})

add_compile_definitions(FMT_SHARED SPDLOG_SHARED_LIB SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL
                        GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED ATLAS_VERSION="${PROJECT_VERSION}")
