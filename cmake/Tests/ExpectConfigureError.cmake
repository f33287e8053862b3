# Configures the project in PROJECT with -DCASE=${CASE} into BINARY, which must
# fail with a message matching ERROR.
file(REMOVE_RECURSE ${BINARY})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${PROJECT} -B ${BINARY} -G Ninja -DCASE=${CASE}
  RESULT_VARIABLE Status OUTPUT_QUIET ERROR_VARIABLE Errors)
file(REMOVE_RECURSE ${BINARY})
string(REGEX REPLACE "[ \n]+" " " Errors "${Errors}")
include(${CMAKE_CURRENT_LIST_DIR}/ExpectFailure.cmake)
velmora_expect_failure("configuring ${CASE}" "${Status}" "${Errors}" "${ERROR}")
