# Every layer's sources are found by globbing its folders, so adding a class needs no
# edit here. CONFIGURE_DEPENDS makes a new file show up on the next build.
function(lumo_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# lumo_library(name DIRS a b ... DEPS x y ...): a static library of the given folders.
function(lumo_library name)
  cmake_parse_arguments(L "" "" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  lumo_sources(srcs ${L_DIRS})
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
endfunction()

# lumo_test(name DIRS tests/x DEPS lib ...): one test executable of a folder. ctest runs one
# process per test suite: the cases of a suite share it, and the reset list (runtime
# Singletons.h) puts every singleton back before each case.
set(LUMO_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/LumoTestSuites.cmake)
# CASE_PROCESSES keeps one process per case, for an executable whose singletons do not all
# register with the reset list yet.
function(lumo_test name)
  cmake_parse_arguments(T "CASE_PROCESSES" "" "DIRS;DEPS" ${ARGN})
  lumo_sources(srcs ${T_DIRS})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} test_support GTest::gmock)
  if(T_CASE_PROCESSES)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
    return()
  endif()
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D TEST_EXECUTABLE=$<TARGET_FILE:${name}> -D TEST_PREFIX=${name}
      -D CTEST_FILE=${suites_file} -D TEST_TIMEOUT=600 -D WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}
      -P ${LUMO_SUITES_SCRIPT}
    BYPRODUCTS ${suites_file}
    VERBATIM)
  # ctest reads the list when it starts; before the first build there is none.
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(WRITE ${include_file}
    "if(EXISTS \"${suites_file}\")\n  include(\"${suites_file}\")\nelse()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
