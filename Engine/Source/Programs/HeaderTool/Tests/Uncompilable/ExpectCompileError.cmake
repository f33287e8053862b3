# Runs HeaderTool over the case in CASE and compiles what it generates, which
# must fail with an error matching ERROR: generated code that refuses a header
# the compiler would otherwise take in silence.
# -DHEADER_TOOL=... -DCASE=<folder> -DOUT=<scratch folder> -DCOMPILER=...
# -DSUMMARIES=<a|b|...> -DINCLUDES=<a|b|...> -DDEFINES=<a|b|...> -DERROR=<regex> -DEXPECT_FAILURE=<cmake/Tests/ExpectFailure.cmake>
# DEFINES are the compiler's alone: HeaderTool reads the case without them.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(READ ${CASE}/HeaderTool.manifest Manifest)
string(REPLACE "header " "header ${CASE}/" Manifest "${Manifest}")
string(REPLACE "|" ";" SUMMARIES "${SUMMARIES}")
foreach(Summary IN LISTS SUMMARIES)
  string(APPEND Manifest "summary ${Summary}\n")
endforeach()
file(WRITE ${OUT}/HeaderTool.manifest "${Manifest}out ${OUT}\n")
execute_process(COMMAND ${HEADER_TOOL} ${OUT}/HeaderTool.manifest RESULT_VARIABLE Status ERROR_VARIABLE Errors)
if(NOT Status EQUAL 0)
  message(FATAL_ERROR "HeaderTool refused the case, which only the compiler refuses:\n${Errors}")
endif()
file(GLOB Generated ${OUT}/*.gen.cpp)
string(REPLACE "|" ";" INCLUDES "${INCLUDES}")
string(REPLACE "|" ";" DEFINES "${DEFINES}")
list(TRANSFORM INCLUDES PREPEND -I)
list(TRANSFORM DEFINES PREPEND -D)
execute_process(
  COMMAND ${COMPILER} -std=c++20 -fsyntax-only -fno-diagnostics-show-caret -Wno-invalid-offsetof -Werror=deprecated-declarations ${DEFINES} ${INCLUDES} -I${CASE}/Public -I${OUT} ${Generated}
  RESULT_VARIABLE Status ERROR_VARIABLE Errors)
include(${EXPECT_FAILURE})
velmora_expect_failure("compiling the generated source of ${CASE}" "${Status}" "${Errors}" "${ERROR}")
