set(ATLAS_PACKAGE_DIR ${PROJECT_SOURCE_DIR}/build/package)

set(ATLAS_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map>
    <unordered_set> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A target that exists only to compile a set of headers once, for others to reuse.
function(atlas_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
atlas_precompile(atlas_pch ${ATLAS_COMMON_HEADERS})

# The .cpp files in and below the current folder, but for its main.cpp and its module/, which is
# loaded at run time.
function(atlas_folder_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB module module/*.cpp)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp ${module})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# atlas_library(name [PUBLIC libs...] [PRIVATE libs...]): the current folder as a library.
function(atlas_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    atlas_folder_sources(sources)
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/atlas_pch.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM atlas_pch)
endfunction()

# atlas_program(name libs...): the current folder's main.cpp as a program.
function(atlas_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM atlas_pch)
endfunction()

# Adds every folder directly below `parent` that has a CMakeLists.txt.
function(atlas_add_subfolders parent)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        cmake_path(NORMAL_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
