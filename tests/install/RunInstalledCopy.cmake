# Installs the build into a fresh folder, moves that folder elsewhere (so nothing can lean on the
# path it was installed to), and runs the installed game headless from a working folder of its
# own under the system's temporary folder: it must find its assets next to itself.
#   cmake -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch folder> -P RunInstalledCopy.cmake
foreach(var BUILD_DIR WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/installed
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
file(RENAME ${WORK_DIR}/installed ${WORK_DIR}/moved)
set(program ${WORK_DIR}/moved/bin/restaurant)
if(IS_SYMLINK ${WORK_DIR}/moved/share/restaurant/assets)
  message(FATAL_ERROR "the installed assets are a link, not a copy")
endif()

if(DEFINED ENV{TMPDIR})
  set(tmp $ENV{TMPDIR})
else()
  set(tmp /tmp)
endif()
string(RANDOM LENGTH 10 tag)
set(cwd ${tmp}/restaurant-installed-${tag})
file(MAKE_DIRECTORY ${cwd})

execute_process(COMMAND ${program} --headless --quiet --frames 300 --scene Level_1 --data-dir data
                WORKING_DIRECTORY ${cwd} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${cwd})
file(REMOVE_RECURSE ${WORK_DIR})
if(NOT rc EQUAL 0 OR NOT out MATCHES "Ran 300 frames headless .*, ending in 'Level_1'")
  message(FATAL_ERROR "the installed copy did not run (exit ${rc}):\n${out}\n${err}")
endif()
message(STATUS "${out}")
