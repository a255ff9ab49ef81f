# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 compilers (posix threads, which
# std::thread and Qt need). KELVO_WINDOWS_PREFIX names the folder holding the cross-built Qt,
# libcrypto, SQLite and GoogleTest; packages are searched there only, never in the build machine's
# own /usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_triplet}-windres)
set(CMAKE_AR ${_triplet}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${_triplet}-ranlib CACHE FILEPATH "")

if(NOT KELVO_WINDOWS_PREFIX AND DEFINED ENV{KELVO_WINDOWS_PREFIX})
  set(KELVO_WINDOWS_PREFIX $ENV{KELVO_WINDOWS_PREFIX})
endif()
# try_compile projects see the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KELVO_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${_triplet} ${KELVO_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(KELVO_WINDOWS_PREFIX)
  list(PREPEND CMAKE_PREFIX_PATH ${KELVO_WINDOWS_PREFIX})
endif()

# Tests run through Wine on the build machine.
find_program(KELVO_WINE NAMES wine wine64)
if(KELVO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KELVO_WINE})
endif()
