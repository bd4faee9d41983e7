# Cross build for the panel (32-bit ARM, hard float): Debian's arm-linux-gnueabihf compiler
# against a root of Debian's armhf packages (scripts/build-panel.sh lays it out), with the
# host's Qt tools (moc, uic, rcc, lrelease). Programs built here run under qemu-arm.
#
#   cmake -S . -B build-panel -DCMAKE_TOOLCHAIN_FILE=cmake/arm-linux-gnueabihf.cmake
#         [-DTARVEL_ARMHF_ROOT=/opt/tarvel-armhf]
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)

# try_compile projects read this file again and see only what is passed on to them.
if(NOT TARVEL_ARMHF_ROOT)
  if(DEFINED ENV{TARVEL_ARMHF_ROOT})
    set(TARVEL_ARMHF_ROOT "$ENV{TARVEL_ARMHF_ROOT}")
  else()
    set(TARVEL_ARMHF_ROOT /opt/tarvel-armhf)
  endif()
endif()
set(TARVEL_ARMHF_ROOT "${TARVEL_ARMHF_ROOT}" CACHE PATH "root of the armhf libraries")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TARVEL_ARMHF_ROOT)
set(ENV{TARVEL_ARMHF_ROOT} "${TARVEL_ARMHF_ROOT}")

set(CMAKE_SYSROOT "${TARVEL_ARMHF_ROOT}")
set(CMAKE_FIND_ROOT_PATH "${TARVEL_ARMHF_ROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config answers from the root only.
set(ENV{PKG_CONFIG_DIR} "")
set(ENV{PKG_CONFIG_LIBDIR}
  "${TARVEL_ARMHF_ROOT}/usr/lib/arm-linux-gnueabihf/pkgconfig:${TARVEL_ARMHF_ROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${TARVEL_ARMHF_ROOT}")

# Qt's build tools come from the host's Qt of the same release.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
# Debian's armhf Qt was built natively and does not look for the host's tool packages
# (LinguistTools among them) unless it is shown where the host's Qt is.
set(Qt6HostInfo_DIR "${QT_HOST_PATH_CMAKE_DIR}/Qt6HostInfo" CACHE PATH "host Qt")

# Tests and build steps that run a program built here run it under qemu, one CPU as on the panel.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L "${TARVEL_ARMHF_ROOT}")
