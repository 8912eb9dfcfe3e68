# Cross builds of the Windows programs into build/win:
#   win/Camprep.exe        32-bit (i686), what ships
#   win/DEVPLANT.exe       64-bit (x86_64)
#   win/x64/Camprep.exe    the same launcher built for x86_64, to be run by the
#                          wine tests (a 64-bit-only wine cannot run 32-bit programs)
#   win/test/devplant_report_probe.exe
# A missing mingw-w64 compiler leaves its programs out with a note.
include(ExternalProject)

set(MIRLA_WIN_DIR ${CMAKE_BINARY_DIR}/win)
set(cross_src ${CMAKE_CURRENT_LIST_DIR})

function(mirla_cross_build name arch targets)
  find_program(MIRLA_${arch}_CXX ${arch}-w64-mingw32-g++-posix)
  find_program(MIRLA_${arch}_RC ${arch}-w64-mingw32-windres)
  if(NOT MIRLA_${arch}_CXX OR NOT MIRLA_${arch}_RC)
    message(STATUS "mingw-w64 for ${arch} not found: ${targets} not built "
                   "(install g++-mingw-w64-${arch}-posix, see scripts/packages/installer.txt)")
    return()
  endif()
  string(REPLACE ";" "|" target_list "${targets}")
  ExternalProject_Add(${name}
      SOURCE_DIR ${cross_src}
      BINARY_DIR ${CMAKE_BINARY_DIR}/win-build/${arch}
      CMAKE_GENERATOR Ninja
      LIST_SEPARATOR |
      CMAKE_ARGS
        -DCMAKE_TOOLCHAIN_FILE=${cross_src}/toolchain-${arch}.cmake
        -DCMAKE_BUILD_TYPE=Release
        -DMIRLA_WIN_TARGETS=${target_list}
        ${ARGN}
      BUILD_ALWAYS ON
      INSTALL_COMMAND ""
      USES_TERMINAL_BUILD OFF)
  set_property(GLOBAL APPEND PROPERTY MIRLA_WIN_BUILDS ${name})
endfunction()

mirla_cross_build(win32_programs i686 "Camprep"
    -DMIRLA_WIN_CAMPREP_DIR=${MIRLA_WIN_DIR})
mirla_cross_build(win64_programs x86_64 "DEVPLANT;Camprep;devplant_report_probe"
    -DMIRLA_WIN_DEVPLANT_DIR=${MIRLA_WIN_DIR}
    -DMIRLA_WIN_CAMPREP_DIR=${MIRLA_WIN_DIR}/x64
    -DMIRLA_WIN_PROBE_DIR=${MIRLA_WIN_DIR}/test)
