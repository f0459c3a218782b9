set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Assertions stay on in every build: they guard programmer mistakes and cost next to nothing.
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1")

add_compile_options(
    -Wall -Wextra -Werror -ffp-contract=off -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
    # Option structs are filled in by name, and GCC 12 misjudges std::string under the other two.
    -Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized
    # It takes our small vectors for expensive to copy.
    -Wno-range-loop-construct)
add_link_options(-Wl,--as-needed)

if(ATLAS_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    # Whole pages for each segment: mold 1.10 otherwise may start the read-only-after-relocation
    # range on a page that no segment maps, when the code ends in the last bytes of a page, and the
    # loader then refuses the program.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

# Relative paths and these allowances let checkouts share one cache, precompiled headers included.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()
