#pragma once

#include "FixtureObject.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"
#include <gtest/gtest.h>

// Loads the fixture module as the editor loads a module, once per test program.
inline void LoadFixtureModule()
{
	FString Reason;
	ASSERT_TRUE(FModuleManager::Get().LoadModuleWithFailureReason("CoreUObjectFixtures", Reason)) << *Reason;
}

template <typename T>
T* FindChecked(std::string_view Path)
{
	T* Found = FindObject<T>(nullptr, Path);
	EXPECT_TRUE(Found) << "nothing registered at " << Path;
	return Found;
}
