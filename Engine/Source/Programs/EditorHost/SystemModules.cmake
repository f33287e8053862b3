# Tells EditorHost which modules are the system's, so that its listing shows
# them apart from the stand-ins, and checks that listing; the registry sweep
# asks too. Included once every module is declared.
get_property(SystemModules GLOBAL PROPERTY VELMORA_SYSTEM_MODULES)
get_property(FixtureModules GLOBAL PROPERTY VELMORA_FIXTURE_MODULES)
list(SORT SystemModules)

list(TRANSFORM SystemModules PREPEND "\t\t\"" OUTPUT_VARIABLE Rows)
list(TRANSFORM Rows APPEND "\",")
list(JOIN Rows "\n" Rows)
set(SystemModulesSource ${CMAKE_BINARY_DIR}/Intermediate/EditorHost/SystemModules.gen.cpp)
file(CONFIGURE OUTPUT ${SystemModulesSource} @ONLY CONTENT [[
// Written by the build from the modules it declares (SystemModules.cmake).
#include "SystemModules.h"

TArray<FString> GetSystemModuleNames()
{
	return {
@Rows@
	};
}
]])
foreach(Host IN ITEMS EditorHost EditorHostWithFixtures RegistrySweepTests)
  if(TARGET ${Host})
    target_sources(${Host} PRIVATE ${SystemModulesSource})
  endif()
endforeach()

if(VELMORA_TESTS)
  list(JOIN SystemModules "," SystemList)
  list(JOIN FixtureModules "," FixtureList)
  get_property(ListedModules GLOBAL PROPERTY VELMORA_MODULES)
  list(REMOVE_ITEM ListedModules ${FixtureModules})
  list(JOIN ListedModules "," ModuleList)
  set(ListingArguments -DSYSTEM=${SystemList} -DFIXTURES=${FixtureList} -DMODULES=${ModuleList})
  add_test(NAME EditorHost.ListsTheSystemFirstAndNoTestOnlyModule COMMAND ${CMAKE_COMMAND} -DEDITOR_HOST=$<TARGET_FILE:EditorHost>
    ${ListingArguments} -P ${CMAKE_CURRENT_LIST_DIR}/Tests/CheckListing.cmake)
  # The check itself names a module that a listing leaves out, a stand-in's as a system module's.
  add_test(NAME EditorHost.ListingCheckNamesEveryModuleLeftOut COMMAND ${CMAKE_COMMAND} -DEDITOR_HOST=$<TARGET_FILE:EditorHost>
    ${ListingArguments} -DLEAVE_OUT=Core,TickKit -DLISTING=${CMAKE_CURRENT_BINARY_DIR}/ListingWithoutCore.txt
    -P ${CMAKE_CURRENT_LIST_DIR}/Tests/CheckListingLeftOut.cmake)
endif()
