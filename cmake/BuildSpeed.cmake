# What keeps the build cheap as the code grows: a fast linker, precompiled headers, debug
# info without variable tracking, and unoptimised test code.

# The test executables link often and carry full debug info: mold, else lld, else the default
# (a link of the game's tests: 7 CPU s with the default, 1.5 with lld).
set(LUMO_LINKER "auto" CACHE STRING "Linker: auto (mold, else lld), mold, lld or default")
if(NOT LUMO_LINKER STREQUAL "default" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Where GCC moves all of a function into its cold part it still describes the empty hot
  # part for the unwinder. mold and lld keep that empty entry in the lookup table beside the
  # real one at the same address, so an exception thrown through the function finds neither
  # and ends the process. Functions kept whole leave no such entry.
  add_compile_options(-fno-reorder-blocks-and-partition)
endif()
if(LUMO_LINKER STREQUAL "auto")
  include(CheckLinkerFlag)
  foreach(ld mold lld)
    check_linker_flag(CXX -fuse-ld=${ld} LUMO_HAVE_LD_${ld})
    if(LUMO_HAVE_LD_${ld})
      add_link_options(-fuse-ld=${ld})
      break()
    endif()
  endforeach()
elseif(NOT LUMO_LINKER STREQUAL "default")
  add_link_options(-fuse-ld=${LUMO_LINKER})
endif()

# Tracking where each variable lives through optimised code is a sixth of the compile time;
# the debug info keeps types, functions, lines and variables without it. The test code is
# compiled unoptimised (below). Off, with the options further down, measures what all of
# them save.
option(LUMO_CHEAP_FLAGS "No variable tracking; test code unoptimised, with line tables only" ON)
if(LUMO_CHEAP_FLAGS)
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fno-var-tracking>)
endif()
set(LUMO_TEST_FLAGS -O0 $<$<CONFIG:Debug,RelWithDebInfo>:-g1>)

# A clean build (CI) needs backtraces, not a debugger's view of variables: line tables only
# for the optimised code too. Full debug info there costs a fifth of a library unit's compile
# time (a third in some), and each of the ~30 benchmark programs links all of it again. Off
# elsewhere, where someone may step through the game.
set(line_tables_default OFF)
if(DEFINED ENV{CI} AND NOT "$ENV{CI}" MATCHES "^(|0|false|FALSE|no)$")
  set(line_tables_default ON)
endif()
option(LUMO_LINE_TABLES "Optimised code with line tables only as its debug info" ${line_tables_default})
if(LUMO_LINE_TABLES)
  string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_CXX_FLAGS_RELWITHDEBINFO "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
  string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_C_FLAGS_RELWITHDEBINFO "${CMAKE_C_FLAGS_RELWITHDEBINFO}")
endif()

# Precompiled headers: the standard library and the project headers almost every file reads.
# Headers are written in the include form (not as paths) so the generated header is the same
# in every clone, and a second clone's precompiled header, and with it every object using
# it, comes from ccache. One header serves many targets (REUSE_FROM) where their flags are
# the same. A file must still include what it uses: the precompiled header only makes it
# cheaper.
option(LUMO_PCH "Precompile the standard library and the most-included headers" ON)
set(LUMO_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <limits> <map> <memory>
  <optional> <span> <string> <string_view> <type_traits> <unordered_map> <utility>
  <variant> <vector>
  [["runtime/Errors.h"]] [["runtime/Value.h"]] [["runtime/Object.h"]] [["runtime/Listener.h"]])

if(LUMO_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Clang refuses a header whose inputs look newer than it; one from the cache always does.
  add_compile_options(-Xclang -fno-pch-timestamp)
endif()

# An empty unit for targets that exist only to own a precompiled header.
set(LUMO_PCH_UNIT ${CMAKE_BINARY_DIR}/lumo_pch_owner.cpp)
file(CONFIGURE OUTPUT ${LUMO_PCH_UNIT} CONTENT "// Owns a precompiled header shared by other targets.\n")

# Unity builds: each folder's files compiled a few at a time as one unit, so the headers they
# share (the test framework, the UI shell, the records) are parsed once per unit, not once per
# file. Batches follow folders, so adding a file regroups its own folder only. The generated
# units include the files by paths relative to the tree, so a second clone's units are the
# same text and come from ccache like any other file.
# On by default where the environment says CI (a clean build every time); off elsewhere, where
# editing one file should recompile that file alone and editors read per-file commands from
# compile_commands.json. Turn it on locally (-DLUMO_UNITY=ON) to see what CI compiles.
set(unity_default OFF)
if(DEFINED ENV{CI} AND NOT "$ENV{CI}" MATCHES "^(|0|false|FALSE|no)$")
  set(unity_default ON)
endif()
option(LUMO_UNITY "Compile each folder's files in batches (unity build)" ${unity_default})
set(LUMO_UNITY_BATCH 8 CACHE STRING "Files per unit of a unity build")
set(LUMO_UNITY_TARGETS "" CACHE STRING "Targets built as unity batches (empty: the test executables and LUMO_UNITY_LIBRARIES)")
# The libraries batched by default: the game's, a third of the build, whose units cost a
# third of their files' CPU seconds compiled one by one.
set(LUMO_UNITY_LIBRARIES lumo toolkit runtime zipreader)

# lumo_speed_up_build(): called once every target exists.
function(lumo_speed_up_build)
  # Test code runs once per test: optimising it costs more than it ever saves (nearly half
  # of a test file's compile time). The code under test stays optimised. Its debug info is
  # line tables only (a fifth of a test unit's compile time, a third of its object): a
  # failure names its file and line from the test macros, and a backtrace still has
  # functions, files and lines.
  if(LUMO_CHEAP_FLAGS)
    lumo_targets_in(tests tests)
    foreach(t IN LISTS tests)
      get_target_property(type ${t} TYPE)
      if(type STREQUAL "EXECUTABLE" OR type STREQUAL "STATIC_LIBRARY")
        target_compile_options(${t} PRIVATE ${LUMO_TEST_FLAGS})
      endif()
    endforeach()
  endif()
  if(LUMO_PCH)
    lumo_precompile_headers()
  endif()
  if(LUMO_UNITY)
    set(targets ${LUMO_UNITY_TARGETS})
    if(NOT targets)
      # The test executables, and of the libraries only those listed: a library's unit bundles
      # files a program links one by one (the test support library's main beside helpers a
      # program with its own main needs).
      set(targets ${LUMO_UNITY_LIBRARIES})
      lumo_targets_in(found tests)
      foreach(t IN LISTS found)
        get_target_property(type ${t} TYPE)
        if(type STREQUAL "EXECUTABLE")
          list(APPEND targets ${t})
        endif()
      endforeach()
    endif()
    foreach(t IN LISTS targets)
      lumo_unity(${t})
    endforeach()
  endif()
endfunction()

# Replaces a target's own .cpp files (not generated ones, nor files with flags of their own or
# SKIP_UNITY_BUILD_INCLUSION) by units of up to LUMO_UNITY_BATCH files of one folder each.
function(lumo_unity target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(folders)
  foreach(src IN LISTS sources)
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir})
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${src} NORMALIZE inside)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${src} NORMALIZE generated)
    if(NOT inside OR generated)
      continue()
    endif()
    set(own)
    foreach(prop COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES SKIP_UNITY_BUILD_INCLUSION HEADER_FILE_ONLY)
      get_source_file_property(value ${src} TARGET_DIRECTORY ${target} ${prop})
      if(value)
        set(own ${prop})
      endif()
    endforeach()
    if(own)
      continue()
    endif()
    cmake_path(RELATIVE_PATH src BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE rel)
    cmake_path(GET rel PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT key IN_LIST folders)
      list(APPEND folders ${key})
      set(files_${key})
    endif()
    list(APPEND files_${key} ${rel})
  endforeach()

  set(units)
  set(replaced)
  foreach(key IN LISTS folders)
    list(LENGTH files_${key} count)
    if(count LESS 2)
      continue()
    endif()
    # Even batches: 9 files at 8 a unit make units of 5 and 4, not 8 and 1.
    math(EXPR batches "(${count} + ${LUMO_UNITY_BATCH} - 1) / ${LUMO_UNITY_BATCH}")
    math(EXPR per "(${count} + ${batches} - 1) / ${batches}")
    set(index 0)
    set(batch 0)
    set(content "// Generated by the unity build (cmake/BuildSpeed.cmake).\n")
    foreach(rel IN LISTS files_${key})
      string(APPEND content "#include \"${rel}\"\n")
      list(APPEND replaced ${CMAKE_SOURCE_DIR}/${rel})
      math(EXPR index "${index} + 1")
      if(index EQUAL per)
        set(unit ${binary_dir}/${target}_unity/${key}_${batch}.cpp)
        file(CONFIGURE OUTPUT ${unit} CONTENT "${content}")
        list(APPEND units ${unit})
        math(EXPR batch "${batch} + 1")
        set(index 0)
        set(content "// Generated by the unity build (cmake/BuildSpeed.cmake).\n")
      endif()
    endforeach()
    if(index GREATER 0)
      set(unit ${binary_dir}/${target}_unity/${key}_${batch}.cpp)
      file(CONFIGURE OUTPUT ${unit} CONTENT "${content}")
      list(APPEND units ${unit})
    endif()
  endforeach()
  if(units)
    # A type of one file that holds a type of another's anonymous namespace is no fault when
    # both are compiled as one unit, yet GCC warns for each.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    # Taken out of this target's list rather than marked header-only: source properties are
    # shared by every target of the folder, and another target may compile the same file alone.
    set(kept)
    foreach(src IN LISTS sources)
      cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE path)
      if(NOT path IN_LIST replaced)
        list(APPEND kept ${src})
      endif()
    endforeach()
    set_property(TARGET ${target} PROPERTY SOURCES ${kept})
    target_sources(${target} PRIVATE ${units})
    # The units name their files from the top of the tree.
    set_source_files_properties(${units} TARGET_DIRECTORY ${target} PROPERTIES
      INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR})
  endif()
endfunction()

function(lumo_precompile_headers)
  # The platform layer compiles with its libraries' flags, so it has its own.
  target_precompile_headers(runtime PRIVATE ${LUMO_PCH_HEADERS})

  # The layers above it share one.
  add_library(lumo_layer_pch OBJECT ${LUMO_PCH_UNIT})
  target_link_libraries(lumo_layer_pch PRIVATE runtime)
  target_precompile_headers(lumo_layer_pch PRIVATE ${LUMO_PCH_HEADERS})
  foreach(t toolbox engine toolkit zipreader)
    lumo_reuse_pch(${t} lumo_layer_pch)
  endforeach()

  # The game's records all derive from one base; the game, its tools and programs share it.
  get_target_property(lumo_type lumo TYPE)
  if(NOT lumo_type STREQUAL "INTERFACE_LIBRARY")
    target_precompile_headers(lumo PRIVATE ${LUMO_PCH_HEADERS} [["lumo/net/data/ProtoObj.h"]])
    lumo_targets_in(programs src bench fuzz)
    foreach(t IN LISTS programs)
      get_target_property(type ${t} TYPE)
      if(type STREQUAL "EXECUTABLE")
        lumo_reuse_pch(${t} lumo)
      endif()
    endforeach()
  endif()

  # Every test executable shares one, with the test framework in it.
  if(TARGET test_support)
    add_library(lumo_test_pch OBJECT ${LUMO_PCH_UNIT})
    target_link_libraries(lumo_test_pch PRIVATE test_support)
    if(LUMO_CHEAP_FLAGS)
      target_compile_options(lumo_test_pch PRIVATE ${LUMO_TEST_FLAGS})
    endif()
    target_precompile_headers(lumo_test_pch PRIVATE ${LUMO_PCH_HEADERS} <gtest/gtest.h>)
    lumo_targets_in(tests tests)
    foreach(t IN LISTS tests)
      get_target_property(type ${t} TYPE)
      if(type STREQUAL "EXECUTABLE")
        lumo_reuse_pch(${t} lumo_test_pch)
      endif()
    endforeach()
  endif()
endfunction()

function(lumo_reuse_pch target owner)
  if(TARGET ${target})
    get_target_property(type ${target} TYPE)
    # Reusing a header makes its owner a prerequisite, which a target without one must not have.
    get_target_property(no_pch ${target} DISABLE_PRECOMPILE_HEADERS)
    if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT no_pch)
      target_precompile_headers(${target} REUSE_FROM ${owner})
    endif()
  endif()
endfunction()

# The targets defined in the given folders and their subfolders.
# Folders the configuration leaves out (benchmarks, tests) are skipped.
function(lumo_targets_in out)
  set(found)
  get_property(added DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  foreach(dir IN LISTS ARGN)
    if(${CMAKE_SOURCE_DIR}/${dir} IN_LIST added)
      lumo_collect_targets(found ${CMAKE_SOURCE_DIR}/${dir})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(lumo_collect_targets out dir)
  set(found ${${out}})
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  list(APPEND found ${targets})
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    lumo_collect_targets(found ${sub})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
