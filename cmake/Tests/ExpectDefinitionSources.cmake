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
# #define <Name>_X 1 / #endif" ahead of it, DERIVED the macro <Name>_F, 1 when
# <Name>_X is and 0 otherwise (<F> in the condition; <Name>_X is 0 unless the
# build sets it), and CONFIG the same in a config header that it includes. <X> in the CMake texts is the macro
# <Name>_X, <DIR> the module's folder. <Expect>: "registers" or "leaves out"
# (Lean, and the build passes), or "stops at read" / "stops at unread" (the
# build stops at Lean's line: HeaderTool left it out and the compiler reads it,
# or the other way round).
function(way Name Condition Default ModuleLines RootCMake Expect)
  set(X ${Name}_X)
  set(Dir ${Source}/${Name})
  foreach(Text Condition ModuleLines RootCMake)
    string(REPLACE "<X>" "${X}" ${Text} "${${Text}}")
    string(REPLACE "<F>" "${Name}_F" ${Text} "${${Text}}")
    string(REPLACE "<DIR>" "${Dir}" ${Text} "${${Text}}")
  endforeach()
  set(DefaultLines "")
  set(Includes "#include \"CoreMinimal.h\"\n")
  set(Derived "#ifndef ${X}\n#define ${X} 0\n#endif\n#if ${X}\n#define ${Name}_F 1\n#else\n#define ${Name}_F 0\n#endif\n")
  if(Default STREQUAL "DERIVED")
    set(DefaultLines "${Derived}")
  elseif(Default STREQUAL "CONFIG")
    file(WRITE ${Dir}/Public/${Name}Config.h "#pragma once\n\n${Derived}")
    string(APPEND Includes "#include \"${Name}Config.h\"\n")
  elseif(Default)
    set(DefaultLines "#ifndef ${X}\n#define ${X} 1\n#endif\n")
  endif()
  file(WRITE ${Dir}/CMakeLists.txt "${ModuleLines}\n")
  file(WRITE ${Dir}/Public/${Name}Probe.h "#pragma once\n\n${Includes}#include \"${Name}Probe.generated.h\"\n\n${DefaultLines}\n"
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
# A macro that the header, or its config header, derives from the build's: the same.
way(DerivedPrivate "<F>" DERIVED "velmora_module(DerivedPrivate)\ntarget_compile_definitions(DerivedPrivate PRIVATE <X>=1)" "" registers)
way(DerivedForcedInclude "<F>" DERIVED "velmora_module(DerivedForcedInclude)\ntarget_compile_options(DerivedForcedInclude PRIVATE -include <DIR>/Private/Config.h)" "" "stops at read")
way(DerivedMacrosOnly "<F>" CONFIG "velmora_module(DerivedMacrosOnly)\ntarget_compile_options(DerivedMacrosOnly PRIVATE -imacros <DIR>/Private/Config.h)" "" "stops at read")
way(DerivedPrecompiledHeader "<F>" CONFIG "velmora_module(DerivedPrecompiledHeader)\ntarget_precompile_headers(DerivedPrecompiledHeader PRIVATE Private/Config.h)" "" "stops at read")
way(DerivedSourceDefinition "<F>" DERIVED "velmora_module(DerivedSourceDefinition)" "" "stops at read")
way(DerivedVendorHeader "<F>" CONFIG "velmora_module(DerivedVendorHeader)\ntarget_include_directories(DerivedVendorHeader PUBLIC <DIR>/Vendor)" "" "stops at read")
# Declarations after the block that holds the generated include (whose #else the compiler skips, having read it).
way(AfterGeneratedBlock "<F>" DERIVED "velmora_module(AfterGeneratedBlock)\ntarget_compile_options(AfterGeneratedBlock PRIVATE -include <DIR>/Private/Config.h)" "" "stops at read")
foreach(Name ForcedInclude PrecompiledHeader)
  file(WRITE ${Source}/${Name}/Private/Config.h "#pragma once\n#define ${Name}_X 0\n")
endforeach()
foreach(Name DerivedForcedInclude DerivedMacrosOnly DerivedPrecompiledHeader AfterGeneratedBlock)
  file(WRITE ${Source}/${Name}/Private/Config.h "#pragma once\n#define ${Name}_X 1\n")
endforeach()
# Read first in the module's one compiled unit.
file(WRITE ${Source}/SourceDefinition/Private/ASourceDefinitionUse.cpp "#define SourceDefinition_X 0\n#include \"SourceDefinitionProbe.h\"\n")
file(WRITE ${Source}/DerivedSourceDefinition/Private/ASourceDefinitionUse.cpp "#define DerivedSourceDefinition_X 1\n#include \"DerivedSourceDefinitionProbe.h\"\n")
foreach(Name VendorHeader DerivedVendorHeader)
  string(REGEX REPLACE "^Derived.*" "1" Value "${Name}")
  string(REGEX REPLACE "^VendorHeader$" "0" Value "${Value}")
  file(WRITE ${Source}/${Name}/Vendor/VendorConfig.h "#pragma once\n#define ${Name}_X ${Value}\n")
endforeach()
file(READ ${Source}/VendorHeader/Public/VendorHeaderProbe.h Text)
string(REPLACE "#include \"VendorHeaderProbe.generated.h\"" "#include \"VendorConfig.h\"\n#include \"VendorHeaderProbe.generated.h\"" Text "${Text}")
file(WRITE ${Source}/VendorHeader/Public/VendorHeaderProbe.h "${Text}")
file(READ ${Source}/DerivedVendorHeader/Public/DerivedVendorHeaderConfig.h Text)
string(REPLACE "#pragma once\n" "#pragma once\n#include \"VendorConfig.h\"\n" Text "${Text}")
file(WRITE ${Source}/DerivedVendorHeader/Public/DerivedVendorHeaderConfig.h "${Text}")
file(READ ${Source}/AfterGeneratedBlock/Public/AfterGeneratedBlockProbe.h Text)
string(REPLACE "#include \"CoreMinimal.h\"\n#include \"AfterGeneratedBlockProbe.generated.h\"\n"
  "#ifndef AFTER_GENERATED_BLOCK_INCLUDES\n#define AFTER_GENERATED_BLOCK_INCLUDES\n#include \"CoreMinimal.h\"\n#include \"AfterGeneratedBlockProbe.generated.h\"\n#else\n#define AfterGeneratedBlock_X 0\n#endif\n"
  Text "${Text}")
file(WRITE ${Source}/AfterGeneratedBlock/Public/AfterGeneratedBlockProbe.h "${Text}")
# A module that depends on one whose definition is PRIVATE, and includes its header.
function(user Name)
  file(WRITE ${Source}/${Name}User/CMakeLists.txt "velmora_module(${Name}User DEPENDS ${Name})\n")
  file(WRITE ${Source}/${Name}User/Private/${Name}UserModule.cpp
    "#include \"${ARGN}${Name}Probe.h\"\n#include \"Modules/ModuleManager.h\"\n\nIMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, ${Name}User)\n")
  set(SourceLines "${SourceLines}add_subdirectory(${Name}User)\n" PARENT_SCOPE)
endfunction()
user(PrivateDefinition)
user(DerivedPrivate)
# A dependency's header in a subfolder that includes its module's "Config.h", where a
# dependent's own "Config.h" comes first on the dependent's include path.
way(SubfolderConfig "<X>" OFF "velmora_module(SubfolderConfig)" "" registers)
file(READ ${Source}/SubfolderConfig/Public/SubfolderConfigProbe.h Text)
file(REMOVE ${Source}/SubfolderConfig/Public/SubfolderConfigProbe.h)
string(REPLACE "#include \"CoreMinimal.h\"\n" "#include \"CoreMinimal.h\"\n#include \"Config.h\"\n" Text "${Text}")
file(WRITE ${Source}/SubfolderConfig/Public/Sub/SubfolderConfigProbe.h "${Text}")
set_property(GLOBAL PROPERTY PROBE_SubfolderConfig Public/Sub/SubfolderConfigProbe.h)
file(WRITE ${Source}/SubfolderConfig/Public/Config.h "#pragma once\n#define SubfolderConfig_X 1\n")
user(SubfolderConfig Sub/)
# In a folder of its own, not Public/: a module with public headers links its dependencies before it compiles.
file(APPEND ${Source}/SubfolderConfigUser/CMakeLists.txt "target_include_directories(SubfolderConfigUser PRIVATE Config)\n")
file(WRITE ${Source}/SubfolderConfigUser/Config/Config.h "#pragma once\n#define SUBFOLDER_CONFIG_USER 1\n")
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
  get_property(Path GLOBAL PROPERTY PROBE_${Name})
  if(NOT Path)
    set(Path Public/${Name}Probe.h)
  endif()
  file(READ ${Source}/${Name}/${Path} Header)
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
  math(EXPR If "${Lean} - 1")
  if(Read)
    set(Said "the UPROPERTY Lean at line ${Lean}, under '#if [^']*' \\(line ${If}\\): read by this unit's compiler, not by HeaderTool")
  else()
    set(Said "F${Name}Probe::Lean \\(line ${Lean}\\), under '#if [^']*' \\(line ${If}\\): registered by HeaderTool, not read by this unit's compiler")
  endif()
  set(Advice "Define ${Name}_X for HeaderTool and for every module that includes this header: target_compile_definitions PUBLIC")
  if(Name STREQUAL "SubfolderConfig")
    set(Advice "${Name}_X, which the condition reads, is defined at [^\n]*/${Name}/Public/Config\\.h:2, and this unit's compiler reads another definition")
  endif()
  string(CONCAT Pattern "${Name}Probe\\.h:${Lean}:[0-9]+: error: static assertion failed: ${Said}: the registry would not describe "
    "what this unit compiles\\. ${Advice}")
  if(Name MATCHES "^Derived|^AfterGenerated")
    string(APPEND Pattern "; ${Name}_F, which the condition reads, is derived from ${Name}_X at ([^\n]*/${Name}Config\\.h:|line )[0-9]+")
  endif()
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
foreach(Name PrivateDefinition DerivedPrivate SubfolderConfig)
  compile(${Name}User Status Output)
  expect_stop("a module that includes the header of ${Name}, whose definition it does not get" ${Name} FALSE "${Status}" "${Output}")
endforeach()
foreach(Name PrivateDefinition FolderOption FolderFlags)
  compile(${Name}HeaderCheck Status Output)
  expect_stop("the header check of ${Name}, which a dependent compiles without the definition" ${Name} FALSE "${Status}" "${Output}")
endforeach()

if(Failures)
  string(JOIN "\n\n" Report ${Failures})
  message(FATAL_ERROR "${Report}")
endif()
file(REMOVE_RECURSE ${BINARY})
