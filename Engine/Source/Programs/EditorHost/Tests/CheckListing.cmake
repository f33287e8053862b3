# Runs EditorHost with no argument and checks its listing: under the first
# heading the package of every system module, sorted; under the second the
# other packages, none of them a system module's or a test-only module's; last,
# the line of what loaded. Used as a CTest script.
#   EDITOR_HOST  the program
#   SYSTEM       the system's modules, separated by commas
#   FIXTURES     the test-only modules, separated by commas
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${EDITOR_HOST} RESULT_VARIABLE Status OUTPUT_VARIABLE Out ERROR_VARIABLE Err)
if(NOT Status EQUAL 0)
  message(FATAL_ERROR "EditorHost failed (${Status}):\n${Err}")
endif()
string(REPLACE "," ";" System "${SYSTEM}")
string(REPLACE "," ";" Fixtures "${FIXTURES}")
list(SORT System)
list(LENGTH System SystemCount)
string(REGEX REPLACE "\n$" "" Trimmed "${Out}")
string(REPLACE "\n" ";" Lines "${Trimmed}")
list(POP_FRONT Lines SystemHeading)
list(POP_BACK Lines Closing)
list(SUBLIST Lines 0 ${SystemCount} SystemLines)
list(SUBLIST Lines ${SystemCount} -1 StandInLines)
list(POP_FRONT StandInLines StandInHeading)
list(LENGTH StandInLines StandInCount)

set(Failures "")
if(NOT SystemHeading STREQUAL "Velmora editor modules (${SystemCount}):")
  list(APPEND Failures "first line '${SystemHeading}', expected the heading of ${SystemCount} system modules")
endif()
list(TRANSFORM SystemLines REPLACE "^/Script/([A-Za-z0-9_]+): [0-9]+ classes, .*$" "\\1" OUTPUT_VARIABLE Listed)
if(NOT Listed STREQUAL System)
  list(APPEND Failures "listed as the system's: '${Listed}', expected '${System}'")
endif()
if(NOT StandInHeading STREQUAL "Stand-ins for the engine and the game (${StandInCount}):" OR StandInCount EQUAL 0)
  list(APPEND Failures "line '${StandInHeading}' after the system's packages, expected the heading of the ${StandInCount} stand-ins")
endif()
foreach(Line IN LISTS StandInLines)
  if(NOT Line MATCHES "^/Script/([A-Za-z0-9_]+): [0-9]+ classes, ")
    list(APPEND Failures "line '${Line}' among the stand-ins is no package's counts")
  elseif(CMAKE_MATCH_1 IN_LIST System OR CMAKE_MATCH_1 IN_LIST Fixtures)
    list(APPEND Failures "the package of ${CMAKE_MATCH_1} is listed among the stand-ins")
  endif()
endforeach()
if(NOT Closing MATCHES "^Loaded [0-9]+ modules in ")
  list(APPEND Failures "last line '${Closing}'")
endif()

if(Failures)
  list(JOIN Failures "\n  " Report)
  message(FATAL_ERROR "EditorHost listing:\n  ${Report}\n--- standard output:\n${Out}")
endif()
