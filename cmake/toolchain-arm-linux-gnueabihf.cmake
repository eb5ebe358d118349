# Cross compiling for the e-reader: 32-bit ARM Linux, ARMv7-A, hard-float
# (Debian's arm-linux-gnueabihf cross compiler and its multiarch libraries).
#
#   cmake -S . -B build/device -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-arm-linux-gnueabihf.cmake \
#     -DLUMBRA_FULLY_STATIC=ON -DLUMBRA_BUILD_TESTS=OFF
#
# The armhf libraries are the Debian multiarch packages (libsqlite3-dev:armhf,
# zlib1g-dev:armhf, libssl-dev:armhf) under /usr/lib/arm-linux-gnueabihf and
# /usr/include/arm-linux-gnueabihf; CMAKE_LIBRARY_ARCHITECTURE makes the
# find_* commands look there instead of at the build machine's libraries.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(LUMBRA_CROSS_TRIPLE arm-linux-gnueabihf)
set(CMAKE_C_COMPILER ${LUMBRA_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${LUMBRA_CROSS_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${LUMBRA_CROSS_TRIPLE})

find_program(LUMBRA_CROSS_STRIP ${LUMBRA_CROSS_TRIPLE}-strip)
if(LUMBRA_CROSS_STRIP)
  set(CMAKE_STRIP ${LUMBRA_CROSS_STRIP} CACHE FILEPATH "Strip for the target")
endif()

# Debian's armhf baseline, spelled out so the target does not depend on how the
# compiler package was configured: ARMv7-A, VFPv3-D16, hard-float calling
# convention, Thumb-2 code (the libraries we link are built the same way).
set(CMAKE_C_FLAGS_INIT "-march=armv7-a -mfpu=vfpv3-d16 -mfloat-abi=hard -mthumb")
# -Wno-psabi: GCC notes that std::vector iterators are passed differently
# since GCC 7.1; everything here is built by one compiler, so it is noise.
set(CMAKE_CXX_FLAGS_INIT "-march=armv7-a -mfpu=vfpv3-d16 -mfloat-abi=hard -mthumb -Wno-psabi")

# pkg-config (which FindOpenSSL and others consult for hints) must describe
# the target's packages, not the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/${LUMBRA_CROSS_TRIPLE}/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Programs (code generators, strip, ...) run on the build machine; libraries,
# headers and package configurations must be the target's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# Lets CMake run target programs (try_run, test discovery) through qemu-user.
find_program(LUMBRA_QEMU_ARM qemu-arm-static)
if(LUMBRA_QEMU_ARM)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LUMBRA_QEMU_ARM})
endif()
