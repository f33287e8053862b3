# Runs HeaderTool over the case in CASE and compiles what it generates, which
# must fail with an error matching ERROR: generated code that refuses a header
# the compiler would otherwise take in silence.
# -DHEADER_TOOL=... -DCASE=<folder> -DOUT=<scratch folder> -DCOMPILER=...
# -DINCLUDES=<a|b|...> -DDEFINES=<a|b|...> -DERROR=<regex>
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(READ ${CASE}/HeaderTool.manifest Manifest)
string(REPLACE "header " "header ${CASE}/" Manifest "${Manifest}")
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
  COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${DEFINES} ${INCLUDES} -I${CASE}/Public -I${OUT} ${Generated}
  RESULT_VARIABLE Status ERROR_VARIABLE Errors)
if(Status EQUAL 0)
  message(FATAL_ERROR "the generated source of ${CASE} compiled; expected an error matching: ${ERROR}")
endif()
if(NOT Errors MATCHES "${ERROR}")
  message(FATAL_ERROR "the generated source of ${CASE} failed without an error matching '${ERROR}':\n${Errors}")
endif()
