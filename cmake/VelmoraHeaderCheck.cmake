# velmora_header_check(<Module> <Header>...)
#
# Compiles each of the module's public headers as the only include of a source
# of its own, as a module that depends on it compiles it: with the include
# paths and definitions that the module gives its users, and the flags of the
# project's top folder, not its own folder's. A header that leans on what its
# includer included first fails here, which the module's single compiled unit
# hides; so does a condition that the module decides with what it keeps to
# itself. The HeaderCheck target builds every module's check; CI builds it, the
# default build does not. Called once every module is declared, from the top
# folder (velmora_header_checks).
function(velmora_header_check Name)
  # The thread sanitizer build makes only the object model's tests.
  if(VELMORA_SANITIZE STREQUAL "thread")
    return()
  endif()
  if(NOT TARGET HeaderCheck)
    add_custom_target(HeaderCheck)
    # Parsing CoreMinimal.h is most of the cost of a header that starts with it.
    # A header whose first include is CoreMinimal.h compiles the same after the
    # precompiled copy, so its check uses that copy; other headers are compiled
    # from their first line.
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/HeaderCheckPrefix.cpp CONTENT "// Holds the precompiled CoreMinimal.h of the header checks.\n" @ONLY)
    add_library(HeaderCheckPrefix OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/HeaderCheckPrefix.cpp)
    target_link_libraries(HeaderCheckPrefix PRIVATE Core)
    target_precompile_headers(HeaderCheckPrefix PRIVATE [["CoreMinimal.h"]])
  endif()

  # A module with no public header has nothing to check.
  if(NOT ARGN)
    return()
  endif()

  get_property(Dir GLOBAL PROPERTY VELMORA_DIR_${Name})
  set(Units "")
  foreach(Header IN LISTS ARGN)
    file(RELATIVE_PATH Path ${Dir}/Public ${Header})
    set(Unit ${CMAKE_BINARY_DIR}/HeaderCheck/${Name}/${Path}.cpp)
    file(CONFIGURE OUTPUT ${Unit} CONTENT "#include \"${Header}\"\n" @ONLY)
    list(APPEND Units ${Unit})
    # The first two lines that are neither blank, comment nor indented.
    file(STRINGS ${Header} Opening LIMIT_COUNT 2 REGEX "^[^/ \t*]")
    if(NOT Opening STREQUAL "#pragma once;#include \"CoreMinimal.h\"")
      set_source_files_properties(${Unit} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()

  add_library(${Name}HeaderCheck OBJECT EXCLUDE_FROM_ALL ${Units})
  set_target_properties(${Name}HeaderCheck PROPERTIES UNITY_BUILD OFF)
  # Each check compiles to an object, empty but for what its header defines: a
  # check that left none would run again at every build of the target.
  target_link_libraries(${Name}HeaderCheck PRIVATE ${Name})
  target_precompile_headers(${Name}HeaderCheck REUSE_FROM HeaderCheckPrefix)
  add_dependencies(HeaderCheck ${Name}HeaderCheck)
endfunction()

function(velmora_header_checks)
  get_property(Modules GLOBAL PROPERTY VELMORA_MODULES)
  foreach(Name IN LISTS Modules)
    get_property(Headers GLOBAL PROPERTY VELMORA_HEADERS_${Name})
    velmora_header_check(${Name} ${Headers})
  endforeach()
endfunction()
