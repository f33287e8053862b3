#include "FixtureWorkerObject.h"
#include "Modules/ModuleManager.h"
#include "UObject/ScriptClass.h"
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

namespace
{
	// What VELMORA_WORKER_FIXTURE ("<when>:<what>") asks of When: empty when it names another time.
	std::string AskedAt(std::string_view When)
	{
		const char* Asked = std::getenv("VELMORA_WORKER_FIXTURE");
		const std::string_view Text = Asked ? Asked : "";
		if (!Text.starts_with(When) || Text.size() <= When.size() || Text[When.size()] != ':') return std::string();
		return std::string(Text.substr(When.size() + 1));
	}

	// Does What on a worker of its own and waits for it, as code that warms a
	// cache or stops a service would; or throws, when What is "throw"; or, on
	// this thread, loads its own module ("loadself"), the peer fixture's
	// ("loadpeer"), asks for the default object of the class at a path
	// ("default-of:<path>"), or calls the test's function at an address
	// ("call:<address>").
	void RunOnWorker(const std::string& What)
	{
		if (What.empty()) return;
		if (What.starts_with("call:")) return reinterpret_cast<void (*)()>(std::strtoull(What.c_str() + 5, nullptr, 0))();
		if (What == "throw") throw std::runtime_error("the worker fixture was told to throw");
		// On this thread: a worker would wait for the load it is part of.
		if (What == "loadself") return void(FModuleManager::Get().LoadModule("CoreUObjectWorkerFixtures"));
		if (What == "loadpeer") return void(FModuleManager::Get().LoadModule("CoreUObjectPeerFixture"));
		if (What.starts_with("default-of:"))
		{
			if (UClass* Class = FindObject<UClass>(nullptr, std::string_view(What).substr(11))) Class->GetDefaultObject(true);
			return;
		}
		std::thread Worker([&What] {
			if (What == "package") CreatePackage("/Game/WorkerFixture/Made");
			else if (What == "loaded") FModuleManager::Get().IsModuleLoaded("CoreUObjectFixtures");
			else if (What == "load") FModuleManager::Get().LoadModule("CoreUObjectFixtures");
			else if (What == "default")
			{
				UClass* Class = CreateScriptClass(UObject::StaticClass(), "/Game/WorkerFixture/Classes", "Made");
				if (Class) Class->GetDefaultObject(true);
			}
			else if (What == "transient") GetTransientPackage();
		});
		Worker.join();
	}
}

UFixtureWorkerObject::UFixtureWorkerObject() : Count(3)
{
	if (HasAnyFlags(RF_ClassDefaultObject)) RunOnWorker(AskedAt("constructor"));
}

class FWorkerFixturesModule : public IModuleInterface
{
public:
	void StartupModule() override { RunOnWorker(AskedAt("startup")); }
	void ShutdownModule() override { RunOnWorker(AskedAt("shutdown")); }
};

IMPLEMENT_MODULE(FWorkerFixturesModule, CoreUObjectWorkerFixtures)
