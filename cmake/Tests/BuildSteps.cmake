# The checks that change the headers of BuildTimeReflection's module between
# builds, as its author would: a copy of PROJECT configured in BINARY, whose
# Public folder is Public, and the steps they take.
file(REMOVE_RECURSE ${BINARY})
file(COPY ${PROJECT}/ DESTINATION ${BINARY}/Project)
set(Public ${BINARY}/Project/Source/Probe/Public)
set(Build ${BINARY}/Build)
set(Stamp Intermediate/Probe/HeaderTool.stamp)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${BINARY}/Project -B ${Build} -G Ninja -DHEADER_TOOL=${HEADER_TOOL} -DVELMORA_CMAKE=${VELMORA_CMAKE}
  RESULT_VARIABLE Status OUTPUT_QUIET ERROR_VARIABLE Errors)
if(NOT Status EQUAL 0)
  message(FATAL_ERROR "configuring failed:\n${Errors}")
endif()

function(build_step What ExpectStatus OutVar)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${Build} --target ${Stamp} RESULT_VARIABLE Status OUTPUT_VARIABLE Output ERROR_VARIABLE Errors)
  if(NOT Status EQUAL ExpectStatus)
    # The stamp is this test's handle on the module's HeaderTool step: an author sees only that nothing ran.
    if("${Output}${Errors}" MATCHES "unknown target")
      message(FATAL_ERROR "${What}: the build has no HeaderTool step for the module Probe (velmora_module hands HeaderTool no headers), so no header of Source/Probe/Public registers:\n${Output}${Errors}")
    endif()
    message(FATAL_ERROR "${What}: the build exited ${Status}:\n${Output}${Errors}")
  endif()
  set(${OutVar} "${Output}${Errors}" PARENT_SCOPE)
endfunction()

# Writes a header as its author would, then makes sure the build can see it:
# file times advance in ticks (4 ms on some file systems), and a header written
# in the tick of the last build's stamp carries the stamp's very time, which
# ninja reads as unchanged. So the header is written again until its time is
# past the stamp's.
function(write_header File Content)
  foreach(Try RANGE 200)
    file(WRITE ${File} "${Content}")
    if(NOT EXISTS ${Build}/${Stamp})
      return()
    endif()
    execute_process(COMMAND find ${File} -newer ${Build}/${Stamp} OUTPUT_VARIABLE Newer OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(Newer)
      return()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.01)
  endforeach()
  message(FATAL_ERROR "the test cannot make ${File} newer than ${Build}/${Stamp}: the file system's clock does not advance")
endfunction()
