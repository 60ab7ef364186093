# Bullet compiled from Debian's own source of it, with this game's floating-point flags. Debian's arm64 library is
# compiled with contraction on, so its fused multiply-adds round otherwise than x86-64 does and bodies drift apart by a
# bit at a time; x86-64 has no fused multiply-add unless asked, and keeps the packaged library.
# KESTROVA_BULLET_SOURCE is the unpacked source package, which scripts/arm64.sh fetches.
include(ExternalProject)

set(bullet_build ${CMAKE_BINARY_DIR}/bullet)
# Bullet's float arc cosine, arc tangents and tangent become the engine's, which round as x86-64's C library does, the
# one that the packaged library calls there.
set(bullet_maths "-I${PROJECT_SOURCE_DIR}/src -include ${PROJECT_SOURCE_DIR}/src/engine/physics/bullet_source_maths.h")
# The game is C++ alone; Bullet's project wants a C compiler too, which comes with the C++ one.
string(REGEX REPLACE "g\\+\\+([^/]*)$" "gcc\\1" bullet_c_compiler ${CMAKE_CXX_COMPILER})
set(bullet_libraries)
foreach(library BulletDynamics BulletCollision LinearMath)
  list(APPEND bullet_libraries ${bullet_build}/src/src/${library}/lib${library}.a)
endforeach()
ExternalProject_Add(
  bullet_from_source
  SOURCE_DIR ${KESTROVA_BULLET_SOURCE}
  BINARY_DIR ${bullet_build}/src
  PREFIX ${bullet_build}
  CMAKE_ARGS -DCMAKE_SYSTEM_NAME=${CMAKE_SYSTEM_NAME}
             -DCMAKE_SYSTEM_PROCESSOR=${CMAKE_SYSTEM_PROCESSOR}
             -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
             -DCMAKE_C_COMPILER=${bullet_c_compiler}
             -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE}
             -DCMAKE_BUILD_TYPE=Release
             "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
             "-DCMAKE_CXX_FLAGS=-ffp-contract=off -fno-math-errno -ffunction-sections -fdata-sections -w ${bullet_maths}"
             -DCMAKE_POSITION_INDEPENDENT_CODE=ON
             -DBUILD_SHARED_LIBS=OFF
             -DUSE_DOUBLE_PRECISION=OFF
             -DBUILD_BULLET3=OFF
             -DBUILD_EXTRAS=OFF
             -DBUILD_CPU_DEMOS=OFF
             -DBUILD_BULLET2_DEMOS=OFF
             -DBUILD_OPENGL3_DEMOS=OFF
             -DBUILD_UNIT_TESTS=OFF
             -DBUILD_PYBULLET=OFF
             -DINSTALL_LIBS=OFF
  # Its own build runs beside the game's, on a machine that others share.
  BUILD_COMMAND ${CMAKE_COMMAND} --build . --parallel 3 --target BulletDynamics BulletCollision LinearMath
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${bullet_libraries})

add_library(bullet_from_source_libraries INTERFACE)
add_dependencies(bullet_from_source_libraries bullet_from_source)
target_include_directories(bullet_from_source_libraries SYSTEM INTERFACE ${KESTROVA_BULLET_SOURCE}/src)
target_link_libraries(bullet_from_source_libraries INTERFACE ${bullet_libraries})
add_library(lib::bullet ALIAS bullet_from_source_libraries)
