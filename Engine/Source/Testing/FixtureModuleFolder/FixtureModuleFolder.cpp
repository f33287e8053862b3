// Linked into every test program: the test-only modules lie in a folder of
// their own below the module folder, which the editor host leaves out; a test
// program searches it too, once the product's folder has been searched.
#include "Modules/ModuleManager.h"

namespace
{
	struct FFixtureModuleFolder
	{
		FFixtureModuleFolder()
		{
			FModuleManager& Manager = FModuleManager::Get();
			Manager.AddModuleSearchPath(Manager.GetModuleSearchPaths()[0] + "/" VELMORA_FIXTURE_FOLDER);
		}
	} FixtureModuleFolder;
}
