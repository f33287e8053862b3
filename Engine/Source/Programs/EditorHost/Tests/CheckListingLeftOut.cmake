# Runs EditorHost, writes its listing without the lines of the modules in
# LEAVE_OUT (separated by commas) to LISTING, and checks that CheckListing.cmake
# refuses it, naming each of them. Used as a CTest script; takes what
# CheckListing.cmake takes.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${EDITOR_HOST} RESULT_VARIABLE Status OUTPUT_VARIABLE Out ERROR_VARIABLE Err)
if(NOT Status EQUAL 0)
  message(FATAL_ERROR "EditorHost failed (${Status}):\n${Err}")
endif()
string(REPLACE "," ";" LeaveOut "${LEAVE_OUT}")
foreach(Module IN LISTS LeaveOut)
  string(REGEX REPLACE "(^|\n)/Script/${Module}: [^\n]*" "" Out "${Out}")
endforeach()
file(WRITE ${LISTING} "${Out}")
execute_process(COMMAND ${CMAKE_COMMAND} -DLISTING=${LISTING} -DSYSTEM=${SYSTEM} -DFIXTURES=${FIXTURES} -DMODULES=${MODULES}
  -P ${CMAKE_CURRENT_LIST_DIR}/CheckListing.cmake RESULT_VARIABLE Status ERROR_VARIABLE Report)
if(Status EQUAL 0)
  message(FATAL_ERROR "the listing check passed a listing without ${LEAVE_OUT}")
endif()
foreach(Module IN LISTS LeaveOut)
  if(NOT Report MATCHES "the (system )?module ${Module} is not listed")
    message(FATAL_ERROR "the listing check did not name ${Module}:\n${Report}")
  endif()
endforeach()
