include(${CMAKE_CURRENT_LIST_DIR}/VelmoraHeaderCheck.cmake)

# velmora_module(<Name> [FIXTURE] [DEPENDS <Module>...])
#
# Declares the module whose folder is the current source directory: Public/ holds
# its headers (one per reflected type), Private/ its sources, Tests/ its test
# program. The module builds as the shared library libUnrealEditor-<Name>.so with
# hidden visibility; <NAME>_API marks what it exports. HeaderTool reads its
# public headers first and generates the registration code of their reflected types.
# The module's sources, the generated one included, compile as one unit.
# Modules may be declared in any order: what a module needs of its dependencies
# is written once every module is known (velmora_write_manifests).
# FIXTURE declares a test-only module: its library lands in Binaries/TestFixtures/,
# which the test programs search and the editor host does not. The other modules
# under Source/ and Plugins/ are the system's (VELMORA_SYSTEM_MODULES); those
# under Engine/ and Game/ are stand-ins.
function(velmora_module Name)
  cmake_parse_arguments(ARG "FIXTURE" "" "DEPENDS" ${ARGN})
  set(Dir ${CMAKE_CURRENT_SOURCE_DIR})
  string(TOUPPER ${Name} Upper)

  file(GLOB_RECURSE Headers CONFIGURE_DEPENDS ${Dir}/Public/*.h)
  file(GLOB_RECURSE Sources CONFIGURE_DEPENDS ${Dir}/Private/*.cpp ${Dir}/Private/*.h ${Dir}/Private/*.inl)
  list(SORT Headers)

  # Its IMPLEMENT_..._MODULE line makes the library a module: without one, or
  # with one copied from another module under that module's name, it builds,
  # and then fails to load far from here.
  set(Registers FALSE)
  foreach(Source IN LISTS Sources)
    if(Source MATCHES "\\.cpp$")
      file(STRINGS ${Source} Lines REGEX "IMPLEMENT_[A-Z_]*MODULE[ \t]*\\(")
      foreach(Line IN LISTS Lines)
        if(Line MATCHES "^[ \t]*(IMPLEMENT_[A-Z_]*MODULE)[ \t]*\\(([^,]*),[ \t]*([A-Za-z0-9_]+)" AND NOT CMAKE_MATCH_3 STREQUAL Name)
          set(Macro ${CMAKE_MATCH_1})
          set(Implementation ${CMAKE_MATCH_2})
          set(Registered ${CMAKE_MATCH_3})
          file(READ ${Source} Text)
          string(FIND "${Text}" "${Line}" At)
          string(SUBSTRING "${Text}" 0 ${At} Before)
          string(REGEX MATCHALL "\n" Breaks "${Before}")
          list(LENGTH Breaks LineNumber)
          math(EXPR LineNumber "${LineNumber} + 1")
          file(RELATIVE_PATH InProject ${CMAKE_SOURCE_DIR} ${Source})
          message(FATAL_ERROR "${InProject}:${LineNumber}: ${Macro} registers the module '${Registered}', but the library is module "
            "${Name}'s, which would then not load: write '${Macro}(${Implementation}, ${Name})'")
        endif()
      endforeach()
      if(Lines)
        set(Registers TRUE)
      endif()
    endif()
  endforeach()
  if(NOT Registers)
    file(RELATIVE_PATH InProject ${CMAKE_SOURCE_DIR} ${Dir}/Private/${Name}Module.cpp)
    message(FATAL_ERROR "Module ${Name} has no source that makes its library a module: add ${InProject} with the lines "
      "'#include \"Modules/ModuleManager.h\"' and 'IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, ${Name})'")
  endif()

  # HeaderTool reads every public header at every build and decides which are
  # reflected: a reflection macro written into any of them, or misspelt there,
  # is seen without a reconfigure. Each gets a generated header, empty for one
  # without reflected types; a header added or removed configures again (the glob).
  set_property(GLOBAL PROPERTY VELMORA_HEADERS_${Name} "${Headers}")
  # And its sources, where HeaderTool looks for the bodies of its events.
  set_property(GLOBAL PROPERTY VELMORA_SOURCES_${Name} "${Sources}")
  set_property(GLOBAL PROPERTY VELMORA_DEPENDS_${Name} "${ARG_DEPENDS}")
  set_property(GLOBAL PROPERTY VELMORA_DIR_${Name} ${Dir})
  set_property(GLOBAL APPEND PROPERTY VELMORA_MODULES ${Name})
  set_property(GLOBAL APPEND PROPERTY VELMORA_MODULE_DIRS ${Dir})
  file(RELATIVE_PATH DirInProject ${CMAKE_SOURCE_DIR} ${Dir})
  if(ARG_FIXTURE)
    set_property(GLOBAL APPEND PROPERTY VELMORA_FIXTURE_MODULES ${Name})
  elseif(DirInProject MATCHES "^(Source|Plugins)/")
    set_property(GLOBAL APPEND PROPERTY VELMORA_SYSTEM_MODULES ${Name})
  endif()

  add_library(${Name} SHARED ${Sources})
  # The module's sources, hand-written and generated, compile as one: the headers they share are read once.
  set_target_properties(${Name} PROPERTIES
    OUTPUT_NAME UnrealEditor-${Name}
    CXX_VISIBILITY_PRESET hidden
    UNITY_BUILD ON
    UNITY_BUILD_BATCH_SIZE 0)
  target_include_directories(${Name} PUBLIC ${Dir}/Public PRIVATE ${Dir}/Private)
  target_compile_definitions(${Name}
    PUBLIC "${Upper}_API=__attribute__((visibility(\"default\")))"
    PRIVATE "UE_MODULE_NAME=\"${Name}\"")
  target_link_libraries(${Name} PUBLIC ${ARG_DEPENDS} ${CMAKE_DL_LIBS})
  if(NOT VELMORA_SANITIZE STREQUAL "thread")
    # A symbol that a dependency does not export fails the link, not the load.
    target_link_options(${Name} PRIVATE -Wl,--no-undefined)
  endif()
  # A library's calls of its own functions bind to them when it is linked, not
  # through symbol lookups when it loads; data (the registry's objects, static
  # locals of inline functions) stays one copy for every library.
  target_link_options(${Name} PRIVATE -Wl,-Bsymbolic-functions)
  if(ARG_FIXTURE)
    # Its dependencies are the modules one folder up, or fixtures beside it.
    set_target_properties(${Name} PROPERTIES
      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${VELMORA_FIXTURE_FOLDER}
      INSTALL_RPATH "$ORIGIN/..;$ORIGIN")
    # A build tree from before that folder holds a copy among the product's.
    file(REMOVE ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/libUnrealEditor-${Name}.so)
  endif()

  if(Headers)
    set(GenDir ${CMAKE_BINARY_DIR}/Intermediate/${Name})
    set_property(GLOBAL APPEND PROPERTY VELMORA_GENERATED_MODULES ${Name})
    # One generated source for the whole module, one generated header per
    # header that HeaderTool reads (named as it names them: the file name
    # without its last extension), and the summary that dependents read
    # instead of the headers.
    set(Generated ${GenDir}/${Name}.gen.cpp ${GenDir}/${Name}.summary)
    foreach(Header IN LISTS Headers)
      get_filename_component(Stem ${Header} NAME_WLE)
      list(APPEND Generated ${GenDir}/${Stem}.generated.h)
    endforeach()

    # The stamp is always touched; the generated files only when their text
    # changed, so an unchanged header never triggers a rebuild. The manifest and
    # the dependencies' summaries are known once every module is declared.
    add_custom_command(
      OUTPUT ${GenDir}/HeaderTool.stamp
      BYPRODUCTS ${Generated}
      COMMAND HeaderTool ${GenDir}/HeaderTool.manifest
      COMMAND ${CMAKE_COMMAND} -E touch ${GenDir}/HeaderTool.stamp
      DEPENDS HeaderTool ${GenDir}/HeaderTool.manifest ${Headers} ${Sources}
              $<TARGET_PROPERTY:${Name},VELMORA_DEPENDENCY_SUMMARIES>
      COMMENT "HeaderTool ${Name}"
      VERBATIM)
    list(FILTER Generated INCLUDE REGEX "\\.cpp$")
    target_sources(${Name} PRIVATE ${GenDir}/HeaderTool.stamp ${Generated})
    target_include_directories(${Name} PUBLIC ${GenDir})
  endif()

  if(VELMORA_TESTS)
    # Globbed even while the folder does not exist, so that the build sees a
    # Tests/ folder added later and configures again.
    file(GLOB_RECURSE TestSources CONFIGURE_DEPENDS ${Dir}/Tests/*.cpp)
    if(TestSources)
      # Tests load the module through the module manager; they see its headers
      # (for layouts) and link what the module links, never the module itself.
      velmora_test(${Name}Tests SOURCES ${TestSources} DEPENDS ${Name} LINK ${ARG_DEPENDS})
      target_include_directories(${Name}Tests PRIVATE $<TARGET_PROPERTY:${Name},INTERFACE_INCLUDE_DIRECTORIES>)
      target_compile_definitions(${Name}Tests PRIVATE $<TARGET_PROPERTY:${Name},INTERFACE_COMPILE_DEFINITIONS>)
    endif()
  endif()
endfunction()

# velmora_test(<Name> SOURCES <file>... [DEPENDS <target>...] [LINK <target>...])
#
# A GoogleTest program registered with CTest. DEPENDS targets are built first but
# not linked: tests load module libraries through the module manager, as the
# editor does, from the module folder and the folder of the test-only modules.
# LINK targets are linked.
function(velmora_test Name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LINK" ${ARGN})
  set(SanitizeOptions "")
  if(VELMORA_SANITIZE AND NOT VELMORA_SANITIZE STREQUAL "thread")
    # The sanitizer's check of an object's dynamic type needs the type information
    # of every class the test casts to, and a module class keeps it in the module
    # library, which tests load instead of link. The modules keep the check.
    set(SanitizeOptions -fno-sanitize=vptr)
  endif()
  add_executable(${Name} ${ARG_SOURCES})
  target_link_libraries(${Name} PRIVATE GTest::gtest GTest::gtest_main Core CoreUObject ${ARG_LINK})
  # GoogleTest's header costs more to compile than most test sources: every
  # test program reuses one precompiled copy of it.
  if(NOT TARGET GoogleTestHeader)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/GoogleTestHeader.cpp CONTENT "// Holds the precompiled header of the test programs.\n")
    add_library(GoogleTestHeader OBJECT ${CMAKE_BINARY_DIR}/GoogleTestHeader.cpp)
    target_link_libraries(GoogleTestHeader PRIVATE GTest::gtest)
    # With the printers of the engine's strings, which every program links through TestSupport.
    target_precompile_headers(GoogleTestHeader PRIVATE <gtest/gtest.h> ${CMAKE_SOURCE_DIR}/Engine/Source/Testing/Public/TextPrinters.h)
    # Compiled as the test programs are, or the compiler rejects the header.
    set_target_properties(GoogleTestHeader PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(GoogleTestHeader PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE} ${SanitizeOptions})
  endif()
  target_compile_options(${Name} PRIVATE ${SanitizeOptions})
  target_precompile_headers(${Name} REUSE_FROM GoogleTestHeader)
  # Like a module's sources, a program's test sources compile as one. GCC takes
  # the fixtures that a test source keeps to itself for a header's, and warns.
  set_target_properties(${Name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${Name} PRIVATE -Wno-subobject-linkage)
  endif()
  target_include_directories(${Name} PRIVATE ${CMAKE_SOURCE_DIR}/Engine/Source/Testing/Public)
  # Tests load the test-only modules too, and some link one.
  target_link_libraries(${Name} PRIVATE TestSupport FixtureModuleFolder)
  set_target_properties(${Name} PROPERTIES INSTALL_RPATH "$ORIGIN;$ORIGIN/${VELMORA_FIXTURE_FOLDER}")
  if(ARG_DEPENDS)
    add_dependencies(${Name} ${ARG_DEPENDS})
  endif()
  add_test(NAME ${Name} COMMAND ${Name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/Binaries)
  set_tests_properties(${Name} PROPERTIES TIMEOUT ${VELMORA_TEST_TIMEOUT})
endfunction()

# A test that hangs fails the run instead of holding it until CI's own limit.
# Seconds; slow enough for the sanitizer builds on two cores.
set(VELMORA_TEST_TIMEOUT 600)

# Gives every test of the calling folder that sets no time limit of its own the
# suite's: call it last in a folder that adds tests with add_test.
# Tests.EveryTestHasATimeLimit names a test that still has none.
function(velmora_limit_tests)
  get_property(Tests DIRECTORY PROPERTY TESTS)
  foreach(Test IN LISTS Tests)
    get_test_property(${Test} TIMEOUT Limit)
    if(NOT Limit)
      set_tests_properties(${Test} PROPERTIES TIMEOUT ${VELMORA_TEST_TIMEOUT})
    endif()
  endforeach()
endfunction()

# Every module its dependencies depend on, deepest first, each once; HeaderTool
# resolves a module's types against all of them.
function(velmora_all_dependencies Name OutVar)
  get_property(Known GLOBAL PROPERTY VELMORA_ALLDEPS_${Name} SET)
  if(NOT Known)
    get_property(Visiting GLOBAL PROPERTY VELMORA_VISITING_${Name})
    if(Visiting)
      message(FATAL_ERROR "Module ${Name} depends on itself through its dependencies")
    endif()
    set_property(GLOBAL PROPERTY VELMORA_VISITING_${Name} TRUE)
    get_property(Depends GLOBAL PROPERTY VELMORA_DEPENDS_${Name})
    set(AllDeps "")
    foreach(Dep IN LISTS Depends)
      velmora_all_dependencies(${Dep} DepDeps)
      list(APPEND AllDeps ${DepDeps} ${Dep})
    endforeach()
    list(REMOVE_DUPLICATES AllDeps)
    set_property(GLOBAL PROPERTY VELMORA_ALLDEPS_${Name} "${AllDeps}")
  endif()
  get_property(AllDeps GLOBAL PROPERTY VELMORA_ALLDEPS_${Name})
  set(${OutVar} "${AllDeps}" PARENT_SCOPE)
endfunction()

# Stops the configuration at what would otherwise fail later with a message
# about something else, once every module is declared: a module folder that no
# add_subdirectory adds (its package would just be missing), and a dependency
# that no module declares (HeaderTool would report an unknown type at its first
# use).
function(velmora_check_modules)
  get_property(Declared GLOBAL PROPERTY VELMORA_MODULE_DIRS)
  set(Roots "")
  foreach(Root Source Plugins Game Engine)
    list(APPEND Roots ${CMAKE_SOURCE_DIR}/${Root}/*/CMakeLists.txt)
  endforeach()
  file(GLOB_RECURSE Lists CONFIGURE_DEPENDS ${Roots})
  list(SORT Lists)
  foreach(List IN LISTS Lists)
    get_filename_component(Dir ${List} DIRECTORY)
    if(Dir IN_LIST Declared)
      continue()
    endif()
    file(STRINGS ${List} Declares REGEX "^[ \t]*velmora_module\\(")
    if(NOT Declares)
      continue()
    endif()
    # The folder that adds it is the nearest one above it with a CMakeLists.txt.
    set(Parent ${Dir})
    while(NOT Parent STREQUAL CMAKE_SOURCE_DIR)
      get_filename_component(Parent ${Parent} DIRECTORY)
      if(EXISTS ${Parent}/CMakeLists.txt)
        break()
      endif()
    endwhile()
    file(RELATIVE_PATH Sub ${Parent} ${Dir})
    # A folder that some folder above it adds under a condition this configuration
    # does not meet (test-only modules without VELMORA_TESTS) is left out on purpose.
    set(Adds "")
    set(Above ${Dir})
    while(NOT Adds AND NOT Above STREQUAL CMAKE_SOURCE_DIR)
      get_filename_component(Above ${Above} DIRECTORY)
      if(EXISTS ${Above}/CMakeLists.txt)
        file(RELATIVE_PATH FromAbove ${Above} ${Dir})
        file(STRINGS ${Above}/CMakeLists.txt Adds REGEX "add_subdirectory\\([ \t]*${FromAbove}[ \t)]")
      endif()
    endwhile()
    if(Adds)
      continue()
    endif()
    file(RELATIVE_PATH ListInProject ${CMAKE_SOURCE_DIR} ${List})
    file(RELATIVE_PATH ParentInProject ${CMAKE_SOURCE_DIR} ${Parent}/CMakeLists.txt)
    message(FATAL_ERROR "${ListInProject} declares a module, but no add_subdirectory adds its folder: "
      "add 'add_subdirectory(${Sub})' to ${ParentInProject}")
  endforeach()

  get_property(Modules GLOBAL PROPERTY VELMORA_MODULES)
  # A module taken out of the tree leaves its library behind, which the editor
  # host would go on listing and loading.
  file(GLOB Built ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/libUnrealEditor-*.so ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${VELMORA_FIXTURE_FOLDER}/libUnrealEditor-*.so)
  foreach(Library IN LISTS Built)
    string(REGEX REPLACE "^.*/libUnrealEditor-(.*)\\.so$" "\\1" Built ${Library})
    if(NOT Built IN_LIST Modules)
      file(REMOVE ${Library})
    endif()
  endforeach()
  foreach(Name IN LISTS Modules)
    get_property(Depends GLOBAL PROPERTY VELMORA_DEPENDS_${Name})
    foreach(Dep IN LISTS Depends)
      if(NOT Dep IN_LIST Modules)
        # The longest module name that starts the misspelt one, or that it starts.
        set(Near "")
        string(TOLOWER "${Dep}" LowerDep)
        foreach(Other IN LISTS Modules)
          string(TOLOWER "${Other}" LowerOther)
          string(FIND "${LowerDep}" "${LowerOther}" InDep)
          string(FIND "${LowerOther}" "${LowerDep}" InOther)
          string(LENGTH "${Other}" Length)
          string(LENGTH "${Near}" NearLength)
          if((InDep EQUAL 0 OR InOther EQUAL 0) AND Length GREATER NearLength)
            set(Near ${Other})
          endif()
        endforeach()
        if(Near)
          set(Near " (did you mean ${Near}?)")
        endif()
        message(FATAL_ERROR "Module ${Name} depends on '${Dep}', which no velmora_module declares${Near}")
      endif()
    endforeach()
  endforeach()
endfunction()

# Writes each module's HeaderTool manifest, once every module is declared.
function(velmora_write_manifests)
  get_property(Modules GLOBAL PROPERTY VELMORA_GENERATED_MODULES)
  # HeaderTool decides conditions as the module's compiler does: with the
  # definitions it gets, in the order of its command line (its target's
  # definitions; its folder's compiler flags, for the build's configuration; its
  # target's COMPILE_FLAGS and compile options, its folder's and its
  # dependencies' among them). The compiler confirms each condition that
  # HeaderTool decides, in every unit that reads the header: what else reaches
  # it (-include, a header found elsewhere) stops the build at the member.
  string(TOUPPER "${CMAKE_BUILD_TYPE}" Config)
  foreach(Name IN LISTS Modules)
    string(TOUPPER ${Name} Upper)
    set(GenDir ${CMAKE_BINARY_DIR}/Intermediate/${Name})
    set(ManifestText "module ${Name}\napi ${Upper}_API\nout ${GenDir}\n")
    set(Definitions "$<TARGET_PROPERTY:${Name},COMPILE_DEFINITIONS>")
    string(APPEND ManifestText "$<$<BOOL:${Definitions}>:define $<JOIN:${Definitions},\ndefine >\n>")
    get_property(Dir GLOBAL PROPERTY VELMORA_DIR_${Name})
    get_directory_property(Flags DIRECTORY ${Dir} DEFINITION CMAKE_CXX_FLAGS)
    get_directory_property(ConfigFlags DIRECTORY ${Dir} DEFINITION CMAKE_CXX_FLAGS_${Config})
    string(STRIP "${Flags} ${ConfigFlags}" Flags)
    if(Flags)
      string(APPEND ManifestText "flags ${Flags}\n")
    endif()
    set(TargetFlags "$<TARGET_PROPERTY:${Name},COMPILE_FLAGS>")
    string(APPEND ManifestText "$<$<BOOL:${TargetFlags}>:flags ${TargetFlags}\n>")
    set(Options "$<TARGET_PROPERTY:${Name},COMPILE_OPTIONS>")
    string(APPEND ManifestText "$<$<BOOL:${Options}>:option $<JOIN:${Options},\noption >\n>")
    get_property(Headers GLOBAL PROPERTY VELMORA_HEADERS_${Name})
    foreach(Header IN LISTS Headers)
      string(APPEND ManifestText "header ${Header}\n")
    endforeach()
    get_property(Sources GLOBAL PROPERTY VELMORA_SOURCES_${Name})
    foreach(Source IN LISTS Sources)
      string(APPEND ManifestText "source ${Source}\n")
    endforeach()
    velmora_all_dependencies(${Name} AllDeps)
    set(Summaries "")
    foreach(Dep IN LISTS AllDeps)
      if(Dep IN_LIST Modules)
        set(Summary ${CMAKE_BINARY_DIR}/Intermediate/${Dep}/${Dep}.summary)
        string(APPEND ManifestText "summary ${Summary}\n")
        list(APPEND Summaries ${Summary})
      endif()
    endforeach()
    # Where a type of a module missing from DEPENDS is declared, for HeaderTool's error.
    get_property(AllModules GLOBAL PROPERTY VELMORA_MODULES)
    foreach(Other IN LISTS AllModules)
      get_property(OtherDir GLOBAL PROPERTY VELMORA_DIR_${Other})
      if(NOT Other STREQUAL Name AND NOT Other IN_LIST AllDeps AND IS_DIRECTORY ${OtherDir}/Public)
        string(APPEND ManifestText "elsewhere ${Other} ${OtherDir}/Public\n")
      endif()
    endforeach()
    file(GENERATE OUTPUT ${GenDir}/HeaderTool.manifest CONTENT "${ManifestText}")
    set_property(TARGET ${Name} PROPERTY VELMORA_DEPENDENCY_SUMMARIES "${Summaries}")
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL velmora_check_modules)
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL velmora_write_manifests)
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL velmora_header_checks)
