# Toolchain file for a Windows (x86-64) build with Debian's MinGW-w64 cross compiler:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake ...
# The POSIX thread model is preferred, as it gives std::thread and std::mutex their full
# implementation; the programs are linked statically, so no compiler DLL has to lie beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VELMARO_MINGW_TRIPLE x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${VELMARO_MINGW_TRIPLE}-gcc-posix ${VELMARO_MINGW_TRIPLE}-gcc
             REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${VELMARO_MINGW_TRIPLE}-g++-posix ${VELMARO_MINGW_TRIPLE}-g++
             REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${VELMARO_MINGW_TRIPLE}-windres)

# Libraries and headers come from the cross sysroot only; programs run at build time from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${VELMARO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
