# Configures the project in PROJECT with -DCASE=${CASE} into BINARY, which must
# fail with a message matching ERROR.
file(REMOVE_RECURSE ${BINARY})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${PROJECT} -B ${BINARY} -G Ninja -DCASE=${CASE}
  RESULT_VARIABLE Status OUTPUT_QUIET ERROR_VARIABLE Errors)
file(REMOVE_RECURSE ${BINARY})
string(REGEX REPLACE "[ \n]+" " " Errors "${Errors}")
if(Status EQUAL 0)
  message(FATAL_ERROR "${CASE}: configure succeeded; expected an error matching: ${ERROR}")
endif()
if(NOT Errors MATCHES "${ERROR}")
  message(FATAL_ERROR "${CASE}: configure failed without an error matching '${ERROR}':\n${Errors}")
endif()
