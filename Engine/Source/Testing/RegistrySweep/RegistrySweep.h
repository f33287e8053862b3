#pragma once

// What the sweeps share: every module loaded as the editor loads it, once per
// program, and a walk over every type that the modules registered.
#include "ReflectionTestSupport.h"
#include "SystemModules.h"
#include <set>
#include <string>
#include <vector>

class RegistrySweep : public ::testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		const TArray<FString> System = GetSystemModuleNames();
		for (const FString& Module : FModuleManager::Get().FindModuleNames())
		{
			ReflectionTest::LoadModule(*Module);
			if (System.Contains(Module)) SystemPackages().insert("/Script/" + std::string(Module.View()));
		}
	}

	// The packages of the system's module libraries found and loaded. Not Core's or
	// CoreUObject's: the program links them, so their types are there without any library found.
	static std::set<std::string>& SystemPackages()
	{
		static std::set<std::string> Packages;
		return Packages;
	}
};

namespace RegistryWalk
{
	// Every type object of every compiled-in package, class-owned functions included.
	inline std::vector<UObject*> RegisteredTypes()
	{
		std::vector<UObject*> Types;
		ForEachObjectOfClass(UPackage::StaticClass(), [&](UObject* Package) {
			if (!static_cast<UPackage*>(Package)->HasAnyPackageFlags(PKG_CompiledIn)) return;
			ForEachObjectWithOuter(Package, [&](UObject* Type) {
				if (!Type->IsA(UField::StaticClass())) return;
				Types.push_back(Type);
				ForEachObjectWithOuter(Type, [&](UObject* Member) {
					if (Member->IsA(UFunction::StaticClass())) Types.push_back(Member);
				});
			});
		});
		return Types;
	}

	inline std::string PathOf(const UObject* Object)
	{
		return std::string(Object->GetPathName().View());
	}
}
