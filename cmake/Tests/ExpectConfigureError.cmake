# Configures the project in PROJECT with -DCASE=${CASE} into BINARY, which must
# fail with a message matching ERROR, or succeed when ERROR is empty.
file(REMOVE_RECURSE ${BINARY})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${PROJECT} -B ${BINARY} -G Ninja -DCASE=${CASE}
  RESULT_VARIABLE Status OUTPUT_QUIET ERROR_VARIABLE Errors)
file(REMOVE_RECURSE ${BINARY})
if(NOT ERROR)
  if(NOT Status EQUAL 0)
    message(FATAL_ERROR "configuring ${CASE} failed:\n${Errors}")
  endif()
  return()
endif()
string(REGEX REPLACE "[ \n]+" " " Errors "${Errors}")
include(${CMAKE_CURRENT_LIST_DIR}/ExpectFailure.cmake)
velmora_expect_failure("configuring ${CASE}" "${Status}" "${Errors}" "${ERROR}")
