# The real game from the command line as a new user meets it: a fresh data folder stops at the
# consent form and the run says so; the console shows warnings and errors, --verbose everything;
# the data folder's log has every line at the game clock's time, so the same run writes the same
# log and the one before is kept; a data folder that cannot be written stops the run at once.
#   cmake -DGAME=path/to/restaurant -DWORK=scratch/folder -P CommandLine.cmake
foreach(var GAME WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CommandLine.cmake needs -D${var}=...")
  endif()
endforeach()

set(ENV{LANG} C.UTF-8)
unset(ENV{LC_ALL})
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run expected_code)
  execute_process(COMMAND "${GAME}" ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "'${ARGN}' ended with ${code}, not ${expected_code}:\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_in text fragment what)
  string(FIND "${text}" "${fragment}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: no \"${fragment}\" in:\n${text}")
  endif()
endfunction()

# A fresh folder: the run ends at the consent form and names it.
run(0 --headless --frames 120 --data-dir "${WORK}/fresh")
expect_in("${out}" "ending in 'InitialLoadingScene', waiting for a tap on Canvas/PrivacyPolicyPanel"
          "the end of a run on a fresh folder")
if(err MATCHES "\\[info\\]")
  message(FATAL_ERROR "The console showed information lines without --verbose:\n${err}")
endif()
file(READ "${WORK}/fresh/game.log" first_log)
expect_in("${first_log}" "[info] " "the log file's information lines")
string(REGEX MATCHALL "[^\n]+" lines "${first_log}")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^\\[[0-9]+\\.[0-9][0-9][0-9]\\] \\[(info|warning|error)\\] ")
    message(FATAL_ERROR "A log line without the game clock's time and a level: ${line}")
  endif()
endforeach()

# The same run again: the same log, and the first one kept beside it.
run(0 --headless --frames 120 --data-dir "${WORK}/fresh" --verbose)
expect_in("${err}" "[info] " "the console with --verbose")
file(READ "${WORK}/fresh/game.log" second_log)
file(READ "${WORK}/fresh/game.old.log" older_log)
if(NOT second_log STREQUAL first_log OR NOT older_log STREQUAL first_log)
  message(FATAL_ERROR "The same run wrote another log:\n${first_log}\n---\n${second_log}")
endif()

# A data folder under a regular file cannot be made: one message that names it, exit 1.
file(WRITE "${WORK}/plain-file" "not a folder")
run(1 --headless --frames 60 --data-dir "${WORK}/plain-file/data")
expect_in("${err}" "the data folder ${WORK}/plain-file/data cannot be written"
          "the message for a folder that cannot be written")
string(REGEX MATCHALL "\n" breaks "${err}")
list(LENGTH breaks count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "Expected one line for the unwritable folder, got:\n${err}")
endif()
