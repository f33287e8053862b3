// A module library that needs the refused one: loading it opens both.
#include "Modules/ModuleManager.h"

extern "C" int RefusedFixtureIsLinked();

namespace
{
	const int NeedsRefusedFixture = RefusedFixtureIsLinked();
}

IMPLEMENT_MODULE(FDefaultModuleImpl, CoreUObjectNeedsRefusedFixture)
