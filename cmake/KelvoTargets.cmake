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

# kelvo_add_test(<name> LIBS <libs...>): one GoogleTest executable from the .cpp files of
# the current folder, run offscreen, with the shared Qt test main.
function(kelvo_add_test name)
  cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${_srcs} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kelvo-test-support ${ARG_LIBS})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KELVO_BIN_DIR=${CMAKE_BINARY_DIR}/bin"
               TIMEOUT 300)
endfunction()
