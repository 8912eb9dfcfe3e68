# Shared build rules of the project.

find_package(GTest REQUIRED)
include(GoogleTest)

set(MIRLA_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual -Werror)

if(MIRLA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# Our own targets get the full warning set, as errors.
function(mirla_warnings target)
  target_compile_options(${target} PRIVATE ${MIRLA_WARNINGS})
endfunction()

# mirla_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l1 l2] [QT] [OWN_MAIN])
# A GoogleTest executable in build/tests, each case registered with CTest.
# QT runs the cases on Qt's offscreen platform; OWN_MAIN when a source has main().
function(mirla_test name)
  cmake_parse_arguments(T "QT;OWN_MAIN" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MIRLA_TEST_DIR}
      AUTOMOC ${T_QT})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock $<$<NOT:$<BOOL:${T_OWN_MAIN}>>:GTest::gtest_main>)
  target_compile_definitions(${name} PRIVATE
      MIRLA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" MIRLA_BIN_DIR="${MIRLA_BIN_DIR}"
      MIRLA_SHARED_TESTDATA="${PROJECT_SOURCE_DIR}/../shared/testdata")
  mirla_warnings(${name})
  set(props TIMEOUT 300)
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  if(T_QT)
    list(APPEND props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ${props})
endfunction()

# mirla_tool(NAME SOURCES ... LIBS ...): a benchmark or helper program in build/tools/bin.
function(mirla_tool name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MIRLA_TOOL_DIR})
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  mirla_warnings(${name})
endfunction()

# mirla_fuzz(NAME SOURCES ... LIBS ... [SECONDS n]): a libFuzzer target, run
# for a few seconds by CTest in the fuzzing build (label "fuzz").
function(mirla_fuzz name)
  if(NOT MIRLA_FUZZ)
    return()
  endif()
  cmake_parse_arguments(T "" "SECONDS" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SECONDS)
    set(T_SECONDS 20)
  endif()
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MIRLA_TEST_DIR})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  mirla_warnings(${name})
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
  file(MAKE_DIRECTORY ${corpus})
  add_test(NAME ${name} COMMAND ${name} -max_total_time=${T_SECONDS} -rss_limit_mb=2048 ${corpus})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600)
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt, in
# name order: folders that hold several independent parts use it.
macro(mirla_add_subfolders)
  file(GLOB _mirla_children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _mirla_children)
  foreach(_mirla_child ${_mirla_children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_mirla_child}/CMakeLists.txt)
      add_subdirectory(${_mirla_child})
    endif()
  endforeach()
endmacro()
