# Small helpers so that every folder is one target whose sources are the files it holds.

# kelvo_sources(<var>): the .cpp and .h files of the current source folder.
function(kelvo_sources var)
  file(GLOB _srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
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
  add_executable(${name} ${_srcs} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kelvo-test-support ${ARG_LIBS})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES ${_properties})
endfunction()
