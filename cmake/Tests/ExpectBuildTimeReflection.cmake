# Changes the headers of BuildTimeReflection's module between builds, as its
# author would, without configuring again: a reflection macro written into a
# plain header registers at the next build, and a misspelt one in a new header
# fails that build at its line. -DPROJECT=<folder> -DBINARY=<scratch> -DHEADER_TOOL=... -DVELMORA_CMAKE=<cmake folder>
include(${CMAKE_CURRENT_LIST_DIR}/BuildSteps.cmake)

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
