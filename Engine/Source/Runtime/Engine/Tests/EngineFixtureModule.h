#pragma once

#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"
#include <gtest/gtest.h>

// Loads the engine's fixture module as the editor loads a module.
inline void LoadEngineFixtures()
{
	FString Reason;
	ASSERT_TRUE(FModuleManager::Get().LoadModuleWithFailureReason("EngineFixtures", Reason)) << *Reason;
}

// A class by its path: "/Script/EngineFixtures.<Name>" unless Name is a path.
inline UClass* FindClass(std::string_view Name)
{
	const FString Path = Name.starts_with("/") ? FString(Name) : FString("/Script/EngineFixtures.") + Name;
	UClass* Class = FindObject<UClass>(nullptr, Path.View());
	EXPECT_TRUE(Class) << "no class registered at " << *Path;
	return Class;
}

// A new object of the class at Name inside Outer.
template <typename T>
T* NewFixture(std::string_view Name, UObject* Outer = nullptr, FName ObjectName = NAME_None)
{
	return static_cast<T*>(StaticConstructObject_Internal(FindClass(Name), Outer, ObjectName));
}

// Calls the reflected function Name of Object with the parameter record Parms.
template <typename ParmsType>
void CallFunction(UObject* Object, const char* Name, ParmsType Parms)
{
	Object->ProcessEvent(Object->FindFunctionChecked(FName(Name)), &Parms);
}
inline void CallFunction(UObject* Object, const char* Name)
{
	Object->ProcessEvent(Object->FindFunctionChecked(FName(Name)), nullptr);
}
