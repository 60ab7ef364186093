# A set of precompiled headers and the options that go with it; targets pick one with FLAVOUR.
function(kestrova_flavour name)
  cmake_parse_arguments(ARG "" "" "HEADERS;OPTIONS" ${ARGN})
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(pch_${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_precompile_headers(pch_${name} PRIVATE ${ARG_HEADERS})
  target_compile_options(pch_${name} PRIVATE ${ARG_OPTIONS})
endfunction()

set(standard_headers
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)
kestrova_flavour(engine HEADERS ${standard_headers} OPTIONS $<$<CONFIG:Dev,Sanitize>:-O1>)
# Under the sanitizers the game is optimised a little too, or its longest tests take most of an hour.
kestrova_flavour(game HEADERS ${standard_headers} <core/prelude.h> OPTIONS $<$<CONFIG:Sanitize>:-O1>)
kestrova_flavour(test HEADERS ${standard_headers} <gmock/gmock.h> <gtest/gtest.h> OPTIONS -O0)

# A static library or, with PROGRAM, an executable from every source below FOLDER. A folder without
# sources makes no target. JOINS names the interface library that gathers it.
function(kestrova_target name)
  cmake_parse_arguments(ARG "PROGRAM" "FOLDER;FLAVOUR;JOINS;EXCEPT" "LINKS;NEEDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}/*.cpp)
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
  endif()
  if(NOT sources)
    return()
  endif()

  if(ARG_PROGRAM)
    add_executable(${name} ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} lib::fmt)
  target_precompile_headers(${name} REUSE_FROM pch_${ARG_FLAVOUR})
  target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:pch_${ARG_FLAVOUR},COMPILE_OPTIONS>)
  if(ARG_NEEDS)
    add_dependencies(${name} ${ARG_NEEDS})
  endif()
  if(ARG_JOINS)
    target_link_libraries(${ARG_JOINS} INTERFACE ${name})
  endif()
endfunction()

# The names of the folders in `parent` that hold sources.
function(kestrova_source_folders result parent)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${parent} ${parent}/*.cpp)
  list(FILTER sources INCLUDE REGEX "/")
  list(TRANSFORM sources REPLACE "/.*" "")
  list(REMOVE_DUPLICATES sources)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()
