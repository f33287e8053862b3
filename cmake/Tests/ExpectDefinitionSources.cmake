# Each way a build hands a module's compiler a macro that a condition of its
# header reads, one module per way (a table below): HeaderTool reads the
# definition and registers what the compiler compiles, or the compiler stops
# the build at the member whose condition it reads otherwise, with the way out.
# Compiled, not linked, against the stand-in engine of the build running it.
# -DPROJECT=<DefinitionSources folder> -DBINARY=<scratch> -DHEADER_TOOL=...
# -DVELMORA_CMAKE=<cmake folder> -DENGINE_INCLUDES=<a|b|...> -DENGINE_DEFINES=<a|b|...>
file(REMOVE_RECURSE ${BINARY})
file(COPY ${PROJECT}/ DESTINATION ${BINARY}/Project)
set(Source ${BINARY}/Project/Source)
set(Build ${BINARY}/Build)
set(RootLines "")
set(SourceLines "")
set(Ways "")

# way(<Name> <Condition> <Default> <Module's CMake> <Root's CMake> <Expect>)
# A module <Name> whose header registers Kept and State, and between them, under
# '#if <Condition>', Lean; <Default> ON gives the header "#ifndef <Name>_X /
# #define <Name>_X 1 / #endif" ahead of it. <X> in the CMake texts is the macro
# <Name>_X, <DIR> the module's folder. <Expect>: "registers" or "leaves out"
# (Lean, and the build passes), or "stops at read" / "stops at unread" (the
# build stops at Lean's line: HeaderTool left it out and the compiler reads it,
# or the other way round).
function(way Name Condition Default ModuleLines RootCMake Expect)
  set(X ${Name}_X)
  set(Dir ${Source}/${Name})
  foreach(Text Condition ModuleLines RootCMake)
    string(REPLACE "<X>" "${X}" ${Text} "${${Text}}")
    string(REPLACE "<DIR>" "${Dir}" ${Text} "${${Text}}")
  endforeach()
  set(DefaultLines "")
  if(Default)
    set(DefaultLines "#ifndef ${X}\n#define ${X} 1\n#endif\n")
  endif()
  file(WRITE ${Dir}/CMakeLists.txt "${ModuleLines}\n")
  file(WRITE ${Dir}/Public/${Name}Probe.h "#pragma once\n\n#include \"CoreMinimal.h\"\n#include \"${Name}Probe.generated.h\"\n\n${DefaultLines}\n"
    "USTRUCT()\nstruct F${Name}Probe\n{\n\tGENERATED_BODY()\n\n\tUPROPERTY()\n\tint32 Kept = 4;\n#if ${Condition}\n\tUPROPERTY()\n\tint32 Lean = 7;\n#endif\n"
    "\tUPROPERTY()\n\tint32 State = 0;\n};\n")
  file(WRITE ${Dir}/Private/${Name}Module.cpp "#include \"Modules/ModuleManager.h\"\n\nIMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, ${Name})\n")
  set(RootLines "${RootLines}${RootCMake}\n" PARENT_SCOPE)
  set(SourceLines "${SourceLines}add_subdirectory(${Name})\n" PARENT_SCOPE)
  set_property(GLOBAL PROPERTY WAY_${Name} "${Expect}")
  set(Ways ${Ways} ${Name} PARENT_SCOPE)
endfunction()

way(CompileOption "!<X>" ON "velmora_module(CompileOption)\ntarget_compile_options(CompileOption PRIVATE -D<X>=0)" "" registers)
way(ShellOption "!<X>" ON "velmora_module(ShellOption)\ntarget_compile_options(ShellOption PRIVATE \"SHELL:-D <X>=0\")" "" registers)
way(FolderOption "!<X>" ON "add_compile_options(-D<X>=0)\nvelmora_module(FolderOption)" "" registers)
way(TargetFlags "!<X>" ON "velmora_module(TargetFlags)\nset_property(TARGET TargetFlags PROPERTY COMPILE_FLAGS -D<X>=0)" "" registers)
way(FolderFlags "!<X>" ON "string(APPEND CMAKE_CXX_FLAGS \" -D<X>=0\")\nvelmora_module(FolderFlags)" "" registers)
way(RootFlags "!<X>" ON "velmora_module(RootFlags)" "string(APPEND CMAKE_CXX_FLAGS \" -D <X>=0\")" registers)
# The root's flags come after the module's definitions on the command line.
way(RootUndefine "defined(<X>)" OFF "velmora_module(RootUndefine)\ntarget_compile_definitions(RootUndefine PRIVATE <X>=1)"
  "string(APPEND CMAKE_CXX_FLAGS \" -U<X>\")" "leaves out")
# CMake drops a definition that takes arguments, with a warning.
way(FunctionLike "defined(<X>)" OFF "velmora_module(FunctionLike)\ntarget_compile_definitions(FunctionLike PRIVATE \"<X>(A)=((A)*2)\")" "" "leaves out")
# What HeaderTool does not read: the compiler stops the build.
way(ForcedInclude "!<X>" ON "velmora_module(ForcedInclude)\ntarget_compile_options(ForcedInclude PRIVATE -include <DIR>/Private/Config.h)" "" "stops at read")
way(PrecompiledHeader "!<X>" ON "velmora_module(PrecompiledHeader)\ntarget_precompile_headers(PrecompiledHeader PRIVATE Private/Config.h)" "" "stops at read")
way(SourceDefinition "!<X>" ON "velmora_module(SourceDefinition)" "" "stops at read")
way(VendorHeader "!<X>" ON "velmora_module(VendorHeader)\ntarget_include_directories(VendorHeader PUBLIC <DIR>/Vendor)" "" "stops at read")
way(PrivateDefinition "!<X>" ON "velmora_module(PrivateDefinition)\ntarget_compile_definitions(PrivateDefinition PRIVATE <X>=0)" "" registers)
foreach(Name ForcedInclude PrecompiledHeader)
  file(WRITE ${Source}/${Name}/Private/Config.h "#pragma once\n#define ${Name}_X 0\n")
endforeach()
# Read first in the module's one compiled unit.
file(WRITE ${Source}/SourceDefinition/Private/ASourceDefinitionUse.cpp "#define SourceDefinition_X 0\n#include \"SourceDefinitionProbe.h\"\n")
file(WRITE ${Source}/VendorHeader/Vendor/VendorConfig.h "#pragma once\n#define VendorHeader_X 0\n")
file(READ ${Source}/VendorHeader/Public/VendorHeaderProbe.h Text)
string(REPLACE "#include \"VendorHeaderProbe.generated.h\"" "#include \"VendorConfig.h\"\n#include \"VendorHeaderProbe.generated.h\"" Text "${Text}")
file(WRITE ${Source}/VendorHeader/Public/VendorHeaderProbe.h "${Text}")
# A module that depends on the one whose definition is PRIVATE, and includes its header.
file(WRITE ${Source}/PrivateDefinitionUser/CMakeLists.txt "velmora_module(PrivateDefinitionUser DEPENDS PrivateDefinition)\n")
file(WRITE ${Source}/PrivateDefinitionUser/Private/PrivateDefinitionUserModule.cpp
  "#include \"PrivateDefinitionProbe.h\"\n#include \"Modules/ModuleManager.h\"\n\nIMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, PrivateDefinitionUser)\n")
string(APPEND SourceLines "add_subdirectory(PrivateDefinitionUser)\n")
file(WRITE ${BINARY}/Project/Ways.cmake "${RootLines}")
file(WRITE ${Source}/CMakeLists.txt "${SourceLines}")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${BINARY}/Project -B ${Build} -G Ninja -DHEADER_TOOL=${HEADER_TOOL} -DVELMORA_CMAKE=${VELMORA_CMAKE}
    "-DENGINE_INCLUDES=${ENGINE_INCLUDES}" "-DENGINE_DEFINES=${ENGINE_DEFINES}"
  RESULT_VARIABLE Status OUTPUT_QUIET ERROR_VARIABLE Errors)
if(NOT Status EQUAL 0)
  message(FATAL_ERROR "configuring failed:\n${Errors}")
endif()

# Compiles what a target compiles (its objects, or a module's one unit); gives the exit status and what the build said.
function(compile Target StatusVar OutputVar)
  set(Object ${Target})
  if(EXISTS ${Source}/${Target})
    set(Object Source/${Target}/CMakeFiles/${Target}.dir/Unity/unity_0_cxx.cxx.o)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${Build} --target ${Object} RESULT_VARIABLE Status OUTPUT_VARIABLE Output ERROR_VARIABLE Errors)
  set(${StatusVar} ${Status} PARENT_SCOPE)
  set(${OutputVar} "${Output}${Errors}" PARENT_SCOPE)
endfunction()

# The line of a text of <Name>'s header.
function(line_of Name Text OutVar)
  file(READ ${Source}/${Name}/Public/${Name}Probe.h Header)
  string(FIND "${Header}" "${Text}" At)
  string(SUBSTRING "${Header}" 0 ${At} Before)
  string(REGEX MATCHALL "\n" Breaks "${Before}")
  list(LENGTH Breaks Line)
  math(EXPR Line "${Line} + 1")
  set(${OutVar} ${Line} PARENT_SCOPE)
endfunction()

# The build's error at Lean's line of <Name>'s header, in the unit that includes
# it: a failure appended to Failures unless the build stopped there.
function(expect_stop What Name Read Status Output)
  line_of(${Name} "\tUPROPERTY()\n\tint32 Lean" Lean)
  line_of(${Name} "#if " If)
  if(Read)
    set(Said "the UPROPERTY Lean at line ${Lean}, under '#if [^']*' \\(line ${If}\\): read by this unit's compiler, not by HeaderTool")
  else()
    set(Said "F${Name}Probe::Lean \\(line ${Lean}\\), under '#if [^']*' \\(line ${If}\\): registered by HeaderTool, not read by this unit's compiler")
  endif()
  string(CONCAT Pattern "${Name}Probe\\.h:${Lean}:[0-9]+: error: static assertion failed: ${Said}: the registry would not describe "
    "what this unit compiles\\. Define ${Name}_X for HeaderTool and for every module that includes this header: target_compile_definitions PUBLIC")
  if(Status EQUAL 0 OR NOT Output MATCHES "${Pattern}")
    set(Failures ${Failures} "${What}: the build did not stop at Lean's line, line ${Lean}, with an error matching '${Pattern}':\n${Output}" PARENT_SCOPE)
  endif()
endfunction()

set(Failures "")
foreach(Name IN LISTS Ways)
  get_property(Expect GLOBAL PROPERTY WAY_${Name})
  compile(${Name} Status Output)
  if(Expect MATCHES "^stops")
    string(COMPARE EQUAL "${Expect}" "stops at read" Read)
    expect_stop(${Name} ${Name} ${Read} "${Status}" "${Output}")
  elseif(NOT Status EQUAL 0)
    list(APPEND Failures "${Name}: the build failed:\n${Output}")
  else()
    file(READ ${Build}/Intermediate/${Name}/${Name}.gen.cpp Generated)
    string(FIND "${Generated}" "STRUCT_OFFSET(F${Name}Probe, Lean)" Found)
    if((Expect STREQUAL "registers") EQUAL (Found EQUAL -1))
      list(APPEND Failures "${Name}: HeaderTool does not ${Expect} Lean as the compiler does")
    endif()
  endif()
endforeach()

# The module whose definition is PRIVATE builds (above); a module that depends
# on it, and its own header check, compile its header without the definition.
# So does the header check of a module whose folder alone defines it.
compile(PrivateDefinitionUser Status Output)
expect_stop("a module that includes the header of one whose definition is PRIVATE" PrivateDefinition FALSE "${Status}" "${Output}")
foreach(Name PrivateDefinition FolderOption FolderFlags)
  compile(${Name}HeaderCheck Status Output)
  expect_stop("the header check of ${Name}, which a dependent compiles without the definition" ${Name} FALSE "${Status}" "${Output}")
endforeach()

if(Failures)
  string(JOIN "\n\n" Report ${Failures})
  message(FATAL_ERROR "${Report}")
endif()
file(REMOVE_RECURSE ${BINARY})
