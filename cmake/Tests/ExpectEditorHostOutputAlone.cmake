# Runs Tools/RunEditorHost.sh (SCRIPT) in a copy of the project whose set-up,
# cmake and EditorHost are stand-ins that each write to standard output: what
# the command prints there must be EditorHost's alone, so that dump's JSON can
# be piped to a reader. -DSCRIPT=<Tools/RunEditorHost.sh> -DBINARY=<scratch>
file(REMOVE_RECURSE ${BINARY})
set(Project ${BINARY}/Project)
file(COPY ${SCRIPT} DESTINATION ${Project}/Tools)
file(WRITE ${Project}/Tools/Setup.sh "#!/bin/sh\necho setup-says\n")
file(WRITE ${Project}/Tools/Cpus.sh "#!/bin/sh\necho 1\n")
file(WRITE ${BINARY}/Path/cmake "#!/bin/sh\necho cmake-says \"$@\"\n")
file(WRITE ${Project}/build/Binaries/EditorHost "#!/bin/sh\necho '[{\"path\": \"'\"$2\"'\"}]'\n")
foreach(Stand IN ITEMS Tools/Setup.sh Tools/Cpus.sh build/Binaries/EditorHost)
  file(CHMOD ${Project}/${Stand} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
file(CHMOD ${BINARY}/Path/cmake PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
get_filename_component(Name ${SCRIPT} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${BINARY}/Path:$ENV{PATH}" ${Project}/Tools/${Name} dump /Script/Core.Probe
  RESULT_VARIABLE Status OUTPUT_VARIABLE Output ERROR_VARIABLE Errors)
file(REMOVE_RECURSE ${BINARY})
if(NOT Status EQUAL 0)
  message(FATAL_ERROR "the command exited ${Status}:\n${Output}${Errors}")
endif()
if(NOT Output STREQUAL "[{\"path\": \"/Script/Core.Probe\"}]\n")
  message(FATAL_ERROR "standard output holds more than EditorHost's JSON:\n${Output}")
endif()
if(NOT Errors MATCHES "setup-says" OR NOT Errors MATCHES "cmake-says --build")
  message(FATAL_ERROR "what the set-up and the build say is lost, not on standard error:\n${Errors}")
endif()
