# Small helpers so that every folder is one target whose sources are the files it holds.

# Where the systems differ, one interface has a file per system, named by it: FooWin.cpp for
# Windows, FooLinux.cpp or FooUnix.cpp for Linux. This is the one place that picks them.
if(WIN32)
  set(KELVO_OTHER_SYSTEM_FILES "(Linux|Unix)\\.cpp$")
else()
  set(KELVO_OTHER_SYSTEM_FILES "Win\\.cpp$")
endif()

# kelvo_filter_system(<var>): drops the other systems' files from the list in var.
function(kelvo_filter_system var)
  set(_list ${${var}})
  list(FILTER _list EXCLUDE REGEX "${KELVO_OTHER_SYSTEM_FILES}")
  set(${var} ${_list} PARENT_SCOPE)
endfunction()

# kelvo_sources(<var>): the .cpp and .h files of the current source folder, this system's.
function(kelvo_sources var)
  file(GLOB _srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  kelvo_filter_system(_srcs)
  set(${var} ${_srcs} PARENT_SCOPE)
endfunction()

# kelvo_add_subdirectories(): adds every direct subfolder that has a CMakeLists.txt.
function(kelvo_add_subdirectories)
  file(GLOB _children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_child ${_children})
    if(IS_DIRECTORY ${_child} AND EXISTS ${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endfunction()

# kelvo_drop_linux_only_tests(<var>): on Windows, the test files that need what only Linux has
# (the simulator on a pseudo-terminal, ser2net, POSIX calls) are left out, each named with why;
# BUILD_DIR/skipped-under-wine.txt lists them for the run under Wine.
function(kelvo_drop_linux_only_tests var)
  set(_kept)
  foreach(_src ${${var}})
    file(STRINGS ${_src} _hits REGEX
         "#include [<\"](support/(SimProcess|LinkedSim|OrdinaryUser|Ser2netProcess|CliRun|BlackHole)\\.h|unistd\\.h|termios\\.h|poll\\.h|pty\\.h|sys/|arpa/|netinet/)")
    if(_hits)
      file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_src})
      list(GET _hits 0 _why)
      file(APPEND ${CMAKE_BINARY_DIR}/skipped-under-wine.txt "${_rel}: needs ${_why}\n")
    else()
      list(APPEND _kept ${_src})
    endif()
  endforeach()
  set(${var} ${_kept} PARENT_SCOPE)
endfunction()

# kelvo_add_test(<name> [SIMULATOR] LIBS <libs...>): one GoogleTest executable from the .cpp
# files of the current folder, run offscreen, with the shared Qt test main. SIMULATOR labels its
# tests "simulator": they run kelvo-sim on a pseudo-terminal with real timers, and scripts/flake
# repeats them under load.
function(kelvo_add_test name)
  cmake_parse_arguments(ARG "SIMULATOR" "" "LIBS;SOURCES" ${ARGN})
  # One value per property: a value holding a ";" would be split into two arguments.
  set(_properties ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300)
  # English, whatever the machine speaks: a test that wants another language says so.
  list(APPEND _properties ENVIRONMENT_MODIFICATION LANGUAGE=set:en)
  if(ARG_SIMULATOR)
    list(APPEND _properties LABELS simulator)
  endif()
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  kelvo_filter_system(_srcs)
  if(WIN32)
    kelvo_drop_linux_only_tests(_srcs)
  endif()
  add_executable(${name} ${_srcs} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kelvo-test-support ${ARG_LIBS})
  # Windows test programs run under Wine from scripts/windows, each as a whole.
  if(WIN32)
    return()
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES ${_properties})
endfunction()
