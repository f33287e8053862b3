# Changes the headers of BuildTimeReflection's module between builds, as its
# author would, without configuring again: a reflection macro written into a
# plain header registers at the next build, and a misspelt one in a new header
# fails that build at its line. -DPROJECT=<folder> -DBINARY=<scratch> -DHEADER_TOOL=... -DVELMORA_CMAKE=<cmake folder>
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

build_step("a plain header" 0 Output)
file(READ ${Build}/Intermediate/Probe/ProbeNote.generated.h Generated)
if(NOT Generated MATCHES "declares no reflected types")
  message(FATAL_ERROR "a plain header: its generated header is not empty:\n${Generated}")
endif()

# The file exists: the build does not configure again.
write_header(${Public}/ProbeNote.h "#pragma once\n\n#include \"ProbeNote.generated.h\"\n\nUSTRUCT()\nstruct FProbeNote\n{\n\tGENERATED_BODY()\n\n\tUPROPERTY()\n\tint32 Weight = 0;\n};\n")
build_step("a reflection macro written into a plain header" 0 Output)
if(Output MATCHES "Re-running CMake")
  message(FATAL_ERROR "a reflection macro written into a plain header: the build configured again:\n${Output}")
endif()
file(READ ${Build}/Intermediate/Probe/Probe.gen.cpp Generated)
if(Output MATCHES "no work to do")
  message(FATAL_ERROR "a reflection macro written into a plain header: the build did not see the header change, though the header is newer than ${Stamp}:\n${Output}")
endif()
if(NOT Generated MATCHES "Z_Construct_UScriptStruct_FProbeNote")
  message(FATAL_ERROR "a reflection macro written into a plain header: HeaderTool ran, but FProbeNote does not register:\n${Generated}")
endif()
build_step("nothing changed" 0 Output)
if(NOT Output MATCHES "no work to do")
  message(FATAL_ERROR "nothing changed, yet the build had work to do:\n${Output}")
endif()

write_header(${Public}/ProbeKind.h "#pragma once\n\n#include \"ProbeKind.generated.h\"\n\nUENM()\nenum class EProbeKind : uint8 { A };\n")
build_step("a misspelt macro in a new header" 1 Output)
if(NOT Output MATCHES "ProbeKind.h:5:1: error: 'UENM' is not a reflection macro: did you mean UENUM\\?")
  message(FATAL_ERROR "a misspelt macro in a new header: not refused at its line:\n${Output}")
endif()
file(REMOVE_RECURSE ${BINARY})
