# Dumps what each package holds, and a few paths, as EditorHost does by itself
# (loading the modules that the paths name, with what they need), and compares
# the output byte for byte with that of the same paths with every module
# loaded; used as a CTest script.
#   EDITOR_HOST  the program, next to the module libraries
#   PATHS        further runs to compare, '|' between runs, spaces between a run's paths
cmake_minimum_required(VERSION 3.25)

get_filename_component(Folder ${EDITOR_HOST} DIRECTORY)
file(GLOB Libraries RELATIVE ${Folder} ${Folder}/libUnrealEditor-*.so)
list(TRANSFORM Libraries REPLACE "^libUnrealEditor-(.*)\\.so$" "\\1")
list(JOIN Libraries "," Everything)
set(Failures "")

# EditorHost dump with the paths, by itself or with every module (WITH_EVERY_MODULE).
function(dump Paths Prefix)
  cmake_parse_arguments(ARG "WITH_EVERY_MODULE" "" "" ${ARGN})
  set(Modules "")
  if(ARG_WITH_EVERY_MODULE)
    set(Modules --modules ${Everything})
  endif()
  execute_process(COMMAND ${EDITOR_HOST} ${Modules} dump ${Paths}
    RESULT_VARIABLE Status OUTPUT_VARIABLE Output ERROR_VARIABLE Errors)
  set(${Prefix}Status "${Status}" PARENT_SCOPE)
  set(${Prefix}Output "${Output}" PARENT_SCOPE)
  set(${Prefix}Errors "${Errors}" PARENT_SCOPE)
endfunction()

# Every package at once with every module, then each package by itself: its
# array is the same piece of the whole array.
execute_process(COMMAND ${EDITOR_HOST} OUTPUT_VARIABLE Summary)
string(REGEX MATCHALL "/Script/[A-Za-z0-9_]+:" Packages "${Summary}")
list(TRANSFORM Packages REPLACE ":$" "")
list(LENGTH Packages Count)
if(Count LESS 2)
  message(FATAL_ERROR "EditorHost lists ${Count} packages:\n${Summary}")
endif()
dump("${Packages}" All WITH_EVERY_MODULE)
if(NOT AllStatus EQUAL 0 OR NOT AllErrors STREQUAL "")
  message(FATAL_ERROR "EditorHost dump of every package failed (${AllStatus}):\n${AllErrors}")
endif()
set(Pieces "")
foreach(Package IN LISTS Packages)
  dump(${Package} Alone)
  if(AloneStatus EQUAL 0 AND AloneErrors STREQUAL "" AND AloneOutput STREQUAL "[]\n")
    continue()
  endif()
  if(NOT AloneStatus EQUAL 0 OR NOT AloneErrors STREQUAL "" OR NOT AloneOutput MATCHES "^\\[\n(.*)\n\\]\n$")
    list(APPEND Failures "dump ${Package}: status ${AloneStatus}, errors '${AloneErrors}'")
  elseif(Pieces STREQUAL "")
    string(APPEND Pieces "${CMAKE_MATCH_1}")
  else()
    string(APPEND Pieces ",\n${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT AllOutput STREQUAL "[\n${Pieces}\n]\n")
  list(APPEND Failures "the packages dumped one by one differ from all of them dumped with every module")
endif()

# Single paths and unknown ones: the same output, errors and status.
string(REPLACE "|" ";" Runs "${PATHS}")
foreach(Run IN LISTS Runs)
  separate_arguments(Paths UNIX_COMMAND "${Run}")
  dump("${Paths}" Alone)
  dump("${Paths}" All WITH_EVERY_MODULE)
  foreach(What IN ITEMS Status Output Errors)
    if(NOT Alone${What} STREQUAL All${What})
      list(APPEND Failures "dump ${Run}: ${What} '${Alone${What}}', with every module '${All${What}}'")
    endif()
  endforeach()
endforeach()

if(Failures)
  list(JOIN Failures "\n  " Report)
  message(FATAL_ERROR "EditorHost dump by itself differs from the dump with every module:\n  ${Report}")
endif()
