# Cross build for Windows x64 with Debian's MinGW-w64 (GCC 12, POSIX threads).
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DTARVO_WINDOWS_DEPS=<prefix of scripts/windows-deps>
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

# The static libpng, libjpeg and GoogleTest of scripts/windows-deps, then MinGW's own root.
set(TARVO_WINDOWS_DEPS "" CACHE PATH "Install prefix of the MinGW builds of scripts/windows-deps")
set(CMAKE_FIND_ROOT_PATH ${TARVO_WINDOWS_DEPS} /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Self-contained modules: the C++ runtime, libgcc, winpthread and zlib are linked in,
# so they import Windows' own DLLs only.
set(ZLIB_USE_STATIC_LIBS ON)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

# The modules a user installs carry no symbols (the debug sections of the static
# runtime alone would add a third to their size).
set(CMAKE_MODULE_LINKER_FLAGS_RELEASE_INIT -s)
