#pragma once

#include "CoreTypes.h"

// What the module manager asks of a loaded module.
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
