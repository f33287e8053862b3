// A module that does at start-up what VELMORA_PEER_FIXTURE ("startup:<what>")
// names, on the thread that starts it: "load" loads the worker fixture's
// module; "class" asks for the worker fixture's class through its generated
// StaticClass. With "static:call:<address>", its static initialiser calls the
// test's function at that address, as a library's static that caches another
// module's class runs as the library opens. It counts its shut-downs and its
// module object's destructions.
#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <string_view>

namespace
{
	std::atomic<int> Shutdowns = 0;
	std::atomic<int> Destructions = 0;

	[[maybe_unused]] const bool bCalledAsOpened = [] {
		const char* Asked = std::getenv("VELMORA_PEER_FIXTURE");
		const std::string_view What = Asked ? Asked : "";
		if (What.starts_with("static:call:")) reinterpret_cast<void (*)()>(std::strtoull(Asked + 12, nullptr, 0))();
		return true;
	}();

	void AskForTheWorkerClass()
	{
		// Its library is open: the worker module's load opened it, or asks for this module.
		void* Library = dlopen("libUnrealEditor-CoreUObjectWorkerFixtures.so", RTLD_NOW | RTLD_NOLOAD);
		if (!Library) return;
		using FGetter = UClass* (*)();
		if (const auto StaticClass = reinterpret_cast<FGetter>(dlsym(Library, "_Z50Z_Construct_UClass_UFixtureWorkerObject_NoRegisterv")))
			StaticClass();
		dlclose(Library);
	}

	class FPeerFixtureModule : public IModuleInterface
	{
	public:
		~FPeerFixtureModule() override { ++Destructions; }
		void StartupModule() override
		{
			const char* Asked = std::getenv("VELMORA_PEER_FIXTURE");
			const std::string_view What = Asked ? Asked : "";
			if (What == "startup:load") FModuleManager::Get().LoadModule("CoreUObjectWorkerFixtures");
			else if (What == "startup:class") AskForTheWorkerClass();
		}
		void ShutdownModule() override { ++Shutdowns; }
	};
}

extern "C" DLLEXPORT int PeerFixtureShutdowns()
{
	return Shutdowns;
}

extern "C" DLLEXPORT int PeerFixtureDestructions()
{
	return Destructions;
}

// Its name, from the build, expanded before IMPLEMENT_MODULE pastes it.
#define IMPLEMENT_PEER_FIXTURE(Name) IMPLEMENT_MODULE(FPeerFixtureModule, Name)
IMPLEMENT_PEER_FIXTURE(PEER_FIXTURE_NAME)
