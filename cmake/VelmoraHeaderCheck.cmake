# velmora_header_check(<Module> <Header>...)
#
# Compiles each of the module's public headers as the only include of a source
# of its own, with the include paths and definitions that the module gives its
# users: a header that leans on what its includer included first fails here,
# which the module's single compiled unit hides. The HeaderCheck target builds
# every module's check; CI builds it, the default build does not.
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

  set(Units "")
  foreach(Header IN LISTS ARGN)
    file(RELATIVE_PATH Path ${CMAKE_CURRENT_SOURCE_DIR}/Public ${Header})
    set(Unit ${CMAKE_CURRENT_BINARY_DIR}/HeaderCheck/${Path}.cpp)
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
