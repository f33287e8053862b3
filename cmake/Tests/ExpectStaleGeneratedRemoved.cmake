# A header deleted or renamed leaves nothing generated for it in the build
# folder, where a dependent's include of another header of that name would
# find it first. -DPROJECT=<folder> -DBINARY=<scratch> -DHEADER_TOOL=... -DVELMORA_CMAKE=<cmake folder>
include(${CMAKE_CURRENT_LIST_DIR}/BuildSteps.cmake)
set(Generated ${Build}/Intermediate/Probe)

function(expect_generated What Present Absent)
  foreach(Name IN LISTS Present)
    if(NOT EXISTS ${Generated}/${Name})
      message(FATAL_ERROR "${What}: ${Name} was not generated")
    endif()
  endforeach()
  foreach(Name IN LISTS Absent)
    if(EXISTS ${Generated}/${Name})
      message(FATAL_ERROR "${What}: ${Name} is left in ${Generated}, though no header of the module owns it")
    endif()
  endforeach()
endfunction()

write_header(${Public}/TimeBudgeter.h "#pragma once\n\n#include \"TimeBudgeter.generated.h\"\n\nUSTRUCT()\nstruct FTimeBudget\n{\n\tGENERATED_BODY()\n};\n")
build_step("a header added" 0 Output)
expect_generated("a header added" "ProbeNote.generated.h;TimeBudgeter.generated.h" "")

file(REMOVE ${Public}/TimeBudgeter.h)
build_step("a header deleted" 0 Output)
expect_generated("a header deleted" "ProbeNote.generated.h" "TimeBudgeter.generated.h")

file(RENAME ${Public}/ProbeNote.h ${Public}/ProbeNotes.h)
build_step("a header renamed" 0 Output)
expect_generated("a header renamed" "ProbeNotes.generated.h" "ProbeNote.generated.h")
file(REMOVE_RECURSE ${BINARY})
