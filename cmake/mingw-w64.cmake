# Cross-building for 64-bit Windows with Debian's mingw-w64 (posix threads, for std::thread
# and std::mutex), run under wine where a build runs what it built.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(RX_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${RX_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RX_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${RX_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${RX_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian keeps the 64-bit loader out of PATH; its `wine` wrapper asks for the 32-bit one.
find_program(RX_WINE NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${RX_WINE})
