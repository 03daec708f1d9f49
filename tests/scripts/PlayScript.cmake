# Plays one script on the real game in a fresh data folder and checks that it ran to its end: a
# line that cannot run exits 2, a failed expectation 3. With -DSCREENSHOT=FILE the run is
# offscreen and every picture the script takes must be there afterwards. -DPERMISSION=allow|deny
# answers the notification permission, which a drawn run otherwise asks in a dialog; -DDATA=DIR
# puts the files of DIR in the data folder first; -DSAVE=RECORD.json (with -DSAVEFILE=path/to/
# savefile) writes that save there, so the game starts from it; -DSTART and -DZONE set the wall
# clock's start and the local zone; -DDEBUG=ON shows the developer's tools (the money panel) a
# script may tap.
#   cmake -DGAME=path/to/restaurant -DSCRIPT=x.play -DWORK=scratch/folder [-DSCREENSHOT=final.png]
#         [-DPERMISSION=deny] [-DDATA=dir] [-DSAVE=record.json -DSAVEFILE=path/to/savefile]
#         [-DSTART=2026-05-01T16:00:00Z] [-DZONE=+03:00] [-DDEBUG=ON] -P PlayScript.cmake
foreach(var GAME SCRIPT WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "PlayScript.cmake needs -D${var}=...")
  endif()
endforeach()

# The scripts read the English texts.
set(ENV{LANG} C.UTF-8)
unset(ENV{LC_ALL})
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
if(DEFINED DATA)
  file(COPY "${DATA}/" DESTINATION "${WORK}/data")
endif()
if(DEFINED SAVE)
  execute_process(COMMAND "${SAVEFILE}" write "${SAVE}" "${WORK}/data" RESULT_VARIABLE saved
                  ERROR_VARIABLE why)
  if(NOT saved EQUAL 0)
    message(FATAL_ERROR "The save ${SAVE} could not be written: ${why}")
  endif()
endif()
if(DEFINED SCREENSHOT)
  set(mode --screenshot "${SCREENSHOT}")
else()
  set(mode --headless)
endif()
if(DEFINED PERMISSION)
  list(APPEND mode --notification-permission "${PERMISSION}")
endif()
if(DEFINED START)
  list(APPEND mode --start-time "${START}")
endif()
if(DEFINED ZONE)
  list(APPEND mode --time-zone "${ZONE}")
endif()
if(DEBUG)
  list(APPEND mode --debug)
endif()
execute_process(COMMAND "${GAME}" ${mode} --quiet --data-dir "${WORK}/data" --script "${SCRIPT}"
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
message(STATUS "${out}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "The script ended with ${code}:\n${err}")
endif()

if(DEFINED SCREENSHOT)
  file(STRINGS "${SCRIPT}" shots REGEX "^[ \t]*screenshot[ \t]")
  list(APPEND shots "screenshot ${SCREENSHOT}")
  foreach(line IN LISTS shots)
    string(REGEX REPLACE "^[ \t]*screenshot[ \t]+" "" picture "${line}")
    string(STRIP "${picture}" picture)
    if(NOT IS_ABSOLUTE "${picture}")
      set(picture "${WORK}/${picture}")
    endif()
    if(NOT EXISTS "${picture}")
      message(FATAL_ERROR "The picture ${picture} was not written")
    endif()
    file(SIZE "${picture}" bytes)
    if(bytes EQUAL 0)
      message(FATAL_ERROR "The picture ${picture} is empty")
    endif()
  endforeach()
endif()
