# Fails when a binary's run path holds anything but folders relative to the
# binary ($ORIGIN): a copied Binaries/ folder must load its own libraries, not
# those of the tree it was built in. Used as a CTest script.
#   BINARIES  the folder of the programs and libraries, test-only modules in a folder below it
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE Files LIST_DIRECTORIES false ${BINARIES}/*)
# One readelf for every file; it names each file before its entries and skips
# (with an error) those that are not ELF files.
execute_process(COMMAND readelf -d ${Files} OUTPUT_VARIABLE Out ERROR_QUIET)
string(REGEX MATCHALL "File: [^\n]*|Library r[a-z]*path: \\[[^]\n]*\\]" Lines "${Out}")

set(Failures "")
set(WithRunPath 0)
foreach(Line IN LISTS Lines)
  if(Line MATCHES "^File: (.*)$")
    get_filename_component(Name "${CMAKE_MATCH_1}" NAME)
    continue()
  endif()
  math(EXPR WithRunPath "${WithRunPath} + 1")
  string(REGEX REPLACE "^Library r[a-z]*path: \\[(.*)\\]$" "\\1" Path "${Line}")
  string(REPLACE ":" ";" Folders "${Path}")
  foreach(Folder IN LISTS Folders)
    if(NOT Folder MATCHES "^\\$ORIGIN(/|$)")
      list(APPEND Failures "${Name}: ${Folder}")
    endif()
  endforeach()
endforeach()

if(WithRunPath EQUAL 0)
  message(FATAL_ERROR "readelf found no binary with a run path in ${BINARIES}")
endif()
if(Failures)
  list(JOIN Failures "\n  " Report)
  message(FATAL_ERROR "run paths not relative to the binary:\n  ${Report}")
endif()
