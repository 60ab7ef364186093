# Builds for 64-bit ARM on an x86-64 Debian with its aarch64 cross compiler and the arm64 packages of
# scripts/packages-arm64.txt. The baker, the test discovery and the tests run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# The arm64 libraries live beside the host's, in Debian's multiarch folders; the headers that every
# architecture shares are found where the host finds them.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# The cross compiler looks for mold under its own name only in the folders given to it with -B.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/linker)
file(CREATE_LINK /usr/bin/mold ${CMAKE_BINARY_DIR}/linker/ld.mold SYMBOLIC)
set(CMAKE_EXE_LINKER_FLAGS_INIT -B${CMAKE_BINARY_DIR}/linker)

# Debian's arm64 Bullet fuses multiplies into adds; cmake/bullet_source.cmake compiles its source package instead.
set(KESTROVA_BULLET_SOURCE ${CMAKE_CURRENT_LIST_DIR}/../build/bullet-source CACHE PATH "Bullet's unpacked source package")
if(NOT EXISTS ${KESTROVA_BULLET_SOURCE}/src/btBulletDynamicsCommon.h)
  message(FATAL_ERROR "No Bullet source in ${KESTROVA_BULLET_SOURCE}: scripts/arm64.sh fetches it")
endif()

# The pack is baked by this machine's own baker, which scripts/arm64.sh builds first.
set(KESTROVA_HOST_BAKER ${CMAKE_CURRENT_LIST_DIR}/../build/release/bin/bake CACHE FILEPATH "The host's baker")
