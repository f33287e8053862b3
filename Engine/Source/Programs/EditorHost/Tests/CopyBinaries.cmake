# Copies EditorHost and the module libraries to a folder of their own and cuts
# one library there to half its size; used as a CTest fixture script.
#   FROM  the build's Binaries folder
#   TO    the folder to make, emptied first
#   CUT   the file name of the library to cut short in the copy
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${TO})
file(GLOB Libraries ${FROM}/libUnrealEditor-*.so)
file(COPY ${FROM}/EditorHost ${Libraries} DESTINATION ${TO})
file(SIZE ${TO}/${CUT} Size)
math(EXPR Half "${Size} / 2")
execute_process(COMMAND truncate -s ${Half} ${TO}/${CUT} RESULT_VARIABLE Status)
if(NOT Status EQUAL 0)
  message(FATAL_ERROR "cannot cut ${TO}/${CUT} short: ${Status}")
endif()
