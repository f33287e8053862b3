# Copies EditorHost and the module libraries to a folder of their own, cuts
# one library there to half its size and puts that one alone in the folder Cut
# beside them, and a whole copy of it alone in the folder Whole (both for
# LD_LIBRARY_PATH), and copies another library under a second name; puts
# libraries of that first name but of another machine in the folders
# OtherWordSize (an x32 build) and OtherProcessor (the whole library for no
# processor); used as a CTest fixture script.
#   FROM          the build's Binaries folder
#   TO            the folder to make, emptied first
#   CUT           the file name of the library to cut short in the copy
#   DUPLICATE     the file name of the library to copy under a second name
#   DUPLICATE_AS  that second name
#   COMPILER      a C++ compiler for x86-64
#   OBJCOPY       objcopy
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
file(COPY ${TO}/${CUT} DESTINATION ${TO}/Cut)
file(COPY ${FROM}/${CUT} DESTINATION ${TO}/Whole)
file(COPY_FILE ${TO}/${DUPLICATE} ${TO}/${DUPLICATE_AS})

# The loader passes over these when it searches folders: real files, as another build would leave them.
file(WRITE ${TO}/OtherWordSize/Library.cpp "int OtherWordSize() { return 0; }\n")
execute_process(COMMAND ${COMPILER} -mx32 -shared -nostdlib -o ${TO}/OtherWordSize/${CUT} ${TO}/OtherWordSize/Library.cpp
  RESULT_VARIABLE Status)
if(NOT Status EQUAL 0)
  message(FATAL_ERROR "cannot build an x32 library with ${COMPILER}: ${Status}")
endif()
file(MAKE_DIRECTORY ${TO}/OtherProcessor)
execute_process(COMMAND ${OBJCOPY} -O elf64-little ${FROM}/${CUT} ${TO}/OtherProcessor/${CUT} RESULT_VARIABLE Status)
if(NOT Status EQUAL 0)
  message(FATAL_ERROR "cannot copy ${CUT} for no processor with ${OBJCOPY}: ${Status}")
endif()
