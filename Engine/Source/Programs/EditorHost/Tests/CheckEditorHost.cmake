# Runs EditorHost once and checks what it printed; used as a CTest script.
#   EDITOR_HOST     the program
#   ARGS            its arguments, separated by spaces
#   STATUS          the exit status expected (default 0)
#   EVERY_LINE      a regular expression every line of the standard output matches
#   SOME_LINE       a regular expression some line of the standard output matches
#   LAST_LINE       a regular expression the last line of the standard output matches
#   STDERR          a regular expression the standard error contains
#   JSON            checks of the standard output read as JSON, separated by '|':
#                   "a/0/b=value" compares a member's text (booleans read ON and
#                   OFF, null reads empty), "a/0/b:TYPE" its type (NULL, NUMBER,
#                   STRING, BOOLEAN, ARRAY, OBJECT), "a#3" an array's length ("#3"
#                   the length of the document's own array)
cmake_minimum_required(VERSION 3.25)

separate_arguments(Args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${EDITOR_HOST} ${Args} RESULT_VARIABLE Status OUTPUT_VARIABLE Out ERROR_VARIABLE Err)
set(Failures "")

if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
if(NOT Status STREQUAL STATUS)
  list(APPEND Failures "exit status ${Status}, expected ${STATUS}")
endif()

string(REGEX REPLACE "\n$" "" Trimmed "${Out}")
string(REPLACE ";" "\\;" Trimmed "${Trimmed}")
string(REPLACE "\n" ";" Lines "${Trimmed}")
if(DEFINED EVERY_LINE)
  foreach(Line IN LISTS Lines)
    if(NOT Line MATCHES "${EVERY_LINE}")
      list(APPEND Failures "line '${Line}' does not match '${EVERY_LINE}'")
    endif()
  endforeach()
endif()
if(DEFINED SOME_LINE)
  set(Found OFF)
  foreach(Line IN LISTS Lines)
    if(Line MATCHES "${SOME_LINE}")
      set(Found ON)
    endif()
  endforeach()
  if(NOT Found)
    list(APPEND Failures "no line matches '${SOME_LINE}'")
  endif()
endif()
if(DEFINED LAST_LINE)
  list(POP_BACK Lines Last)
  if(NOT Last MATCHES "${LAST_LINE}")
    list(APPEND Failures "last line '${Last}' does not match '${LAST_LINE}'")
  endif()
endif()
if(DEFINED STDERR AND NOT Err MATCHES "${STDERR}")
  list(APPEND Failures "standard error does not match '${STDERR}'")
endif()

if(DEFINED JSON)
  string(REPLACE "|" ";" Checks "${JSON}")
  foreach(Check IN LISTS Checks)
    if(NOT Check MATCHES "^([^=:#]*)([=:#])(.*)$")
      message(FATAL_ERROR "Malformed JSON check '${Check}'")
    endif()
    set(Expected "${CMAKE_MATCH_3}")
    set(Operation GET)
    if(CMAKE_MATCH_2 STREQUAL ":")
      set(Operation TYPE)
    elseif(CMAKE_MATCH_2 STREQUAL "#")
      set(Operation LENGTH)
    endif()
    string(REPLACE "/" ";" Path "${CMAKE_MATCH_1}")
    string(JSON Actual ERROR_VARIABLE JsonError ${Operation} "${Out}" ${Path})
    if(JsonError)
      list(APPEND Failures "${Check}: ${JsonError}")
    elseif(NOT Actual STREQUAL Expected)
      list(APPEND Failures "${Check}: found '${Actual}'")
    endif()
  endforeach()
endif()

if(Failures)
  list(JOIN Failures "\n  " Report)
  message(FATAL_ERROR "EditorHost ${ARGS}\n  ${Report}\n--- standard output:\n${Out}--- standard error:\n${Err}")
endif()
