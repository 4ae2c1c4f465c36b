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

# lumo_test(name DIRS tests/x DEPS lib ...): one test executable of a folder, each case run
# in its own process so singletons start fresh.
function(lumo_test name)
  cmake_parse_arguments(T "" "" "DIRS;DEPS" ${ARGN})
  lumo_sources(srcs ${T_DIRS})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} test_support GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
