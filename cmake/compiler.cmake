set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEV "-g1")
# The sanitized build keeps only the line tables that a report's stack needs, compressed, and the frame pointers that
# its quick unwinder follows: the programs of every test fit in a few GB.
set(CMAKE_CXX_FLAGS_SANITIZE
    "-g1 -gz -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS")
# The sanitizers pad and describe every global; a program at a fixed address needs no relocation for each of them,
# which made up a third of each test program.
set(CMAKE_EXE_LINKER_FLAGS_SANITIZE "-no-pie")
# For the fuzz targets, which only clang builds: every object is instrumented, and only the targets link the fuzzer.
set(CMAKE_CXX_FLAGS_FUZZ "-O1 -g1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS")
set(CMAKE_EXE_LINKER_FLAGS_FUZZ "-fsanitize=address,undefined")

# No contraction, so that x86-64 and ARM64 round alike and a seed plays the same match on both.
add_compile_options(-ffp-contract=off -fno-math-errno -ffunction-sections -fdata-sections)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<NOT:$<CONFIG:Fuzz>>:-Werror>)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises these inside its own standard library once it inlines.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds -Wno-psabi)
endif()

# Besides being quick, mold does not care about the order of static libraries.
add_link_options(-fuse-ld=mold -Wl,--gc-sections)

find_program(CCACHE ccache)
if(CCACHE)
  # Without this sloppiness ccache refuses every source that uses a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

include_directories(${PROJECT_SOURCE_DIR}/src)
