# Cross-compiles for 32-bit x86 Windows with the MinGW-w64 (posix threads) toolchain: the disc's
# program, which runs on 32- and 64-bit Windows and on Windows on ARM. The posix thread model
# provides std::mutex, which GoogleTest needs; the win32 one does not.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(mingw_triplet i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
