# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit ARM Linux with Debian's cross compiler (g++-aarch64-linux-gnu), its test
# programs run by qemu's user-mode emulator: ctest starts each one as
# `qemu-aarch64 -L /usr/aarch64-linux-gnu PROGRAM`, which finds the aarch64 loader and libraries
# under that folder. Used as: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake ...
# (`make test-aarch64`).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(zw_doel aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${zw_doel}-gcc)
set(CMAKE_CXX_COMPILER ${zw_doel}-g++)

# Libraries, headers and CMake packages only from the target's folder; programs (the build's own
# tools) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${zw_doel})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(ZW_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZW_QEMU_AARCH64} -L /usr/${zw_doel})
