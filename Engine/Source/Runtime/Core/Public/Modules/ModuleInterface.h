#pragma once

#include "CoreTypes.h"

// What the module manager asks of a loaded module. Start-up and shut-down run
// with no lock of the module manager or the object system held: they may start
// threads and wait for them, and those threads may load other modules and make
// objects. A load of this very module that its start-up asks for, itself or
// through a circle of threads that wait for each other's makings, gets the
// module as made so far (ModuleManager.h); a thread that loads it while its
// start-up joins that thread waits for ever, as it would for a function's
// static whose initialiser waits for it.
class IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;
	virtual void StartupModule() {}
	virtual void ShutdownModule() {}
	virtual bool SupportsDynamicReloading() { return true; }
	virtual bool SupportsAutomaticShutdown() { return true; }
	virtual bool IsGameModule() const { return false; }
};

// The module object of modules that need nothing at start-up or shut-down.
class FDefaultModuleImpl : public IModuleInterface
{
};

// The same for the game's modules, which say so.
class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override { return true; }
};
