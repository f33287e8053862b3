#pragma once

// Engine, game-instance and world subsystems as the engine makes them, for the
// tests of modules that link the engine.
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "ReflectionTestSupport.h"
#include "Subsystems/EngineSubsystem.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Subsystems/WorldSubsystem.h"
#include "UObject/WeakObjectPtr.h"

namespace ReflectionTest
{
	// Each game instance makes one object of Subsystem when it starts, its own and
	// inside it, and ends it when it shuts down; Check sees every object made.
	template <typename CheckType>
	void ExpectOnePerGameInstance(UClass* Subsystem, CheckType&& Check, std::source_location Caller = std::source_location::current())
	{
		const FFailuresAtCaller AtCaller(Caller);
		ASSERT_TRUE(Subsystem);
		SCOPED_TRACE(*Subsystem->GetName());
		UGameInstance* Instances[] = {NewObject<UGameInstance>(), NewObject<UGameInstance>()};
		for (UGameInstance* Instance : Instances)
		{
			Instance->Init();
			UGameInstanceSubsystem* Made = Instance->GetSubsystemBase(Subsystem);
			ASSERT_TRUE(Made);
			EXPECT_EQ(Made->GetClass(), Subsystem);
			EXPECT_EQ(Made->GetOuter(), Instance);
			Check(Made);
		}
		EXPECT_NE(Instances[0]->GetSubsystemBase(Subsystem), Instances[1]->GetSubsystemBase(Subsystem));
		for (UGameInstance* Instance : Instances)
		{
			Instance->Shutdown();
			EXPECT_EQ(Instance->GetSubsystemBase(Subsystem), nullptr);
		}
	}

	inline void ExpectOnePerGameInstance(UClass* Subsystem, std::source_location Caller = std::source_location::current())
	{
		ExpectOnePerGameInstance(Subsystem, [](UGameInstanceSubsystem*) {}, Caller);
	}

	// The engine makes one object of Subsystem when it starts, inside it, and ends and
	// destroys it when it exits; Check sees the object made.
	template <typename CheckType>
	void ExpectOnePerEngine(UClass* Subsystem, CheckType&& Check, std::source_location Caller = std::source_location::current())
	{
		const FFailuresAtCaller AtCaller(Caller);
		ASSERT_TRUE(Subsystem);
		SCOPED_TRACE(*Subsystem->GetName());
		UEngine* Engine = NewObject<UEngine>();
		Engine->Init();
		UEngineSubsystem* Made = Engine->GetEngineSubsystemBase(Subsystem);
		ASSERT_TRUE(Made);
		EXPECT_EQ(Made->GetClass(), Subsystem);
		EXPECT_EQ(Made->GetOuter(), Engine);
		int32 Inside = 0;
		ForEachObjectWithOuter(Engine, [&](UObject* Object) { Inside += Object->GetClass() == Subsystem; });
		EXPECT_EQ(Inside, 1);
		Check(Made);
		const FWeakObjectPtr Weak(Made);
		Engine->PreExit();
		EXPECT_EQ(Engine->GetEngineSubsystemBase(Subsystem), nullptr);
		EXPECT_EQ(Weak.Get(), nullptr) << "destroyed with the engine's end";
	}

	inline void ExpectOnePerEngine(UClass* Subsystem, std::source_location Caller = std::source_location::current())
	{
		ExpectOnePerEngine(Subsystem, [](UEngineSubsystem*) {}, Caller);
	}

	// Each world makes one object of Subsystem when it starts, however often it is
	// started, its own and inside it, and ends and destroys it when it is cleaned
	// up; Check sees every object made.
	template <typename CheckType>
	void ExpectOnePerWorld(UClass* Subsystem, CheckType&& Check, std::source_location Caller = std::source_location::current())
	{
		const FFailuresAtCaller AtCaller(Caller);
		ASSERT_TRUE(Subsystem);
		SCOPED_TRACE(*Subsystem->GetName());
		UWorld* Worlds[] = {NewObject<UWorld>(), NewObject<UWorld>()};
		FWeakObjectPtr Made[2];
		for (int32 Index = 0; Index < 2; ++Index)
		{
			UWorld* World = Worlds[Index];
			World->InitWorld();
			UWorldSubsystem* Object = World->GetSubsystemBase(Subsystem);
			ASSERT_TRUE(Object);
			World->InitWorld();
			EXPECT_EQ(World->GetSubsystemBase(Subsystem), Object) << "made once";
			int32 Inside = 0;
			ForEachObjectWithOuter(World, [&Inside, Subsystem](UObject* Inner) { Inside += Inner->GetClass() == Subsystem; });
			EXPECT_EQ(Inside, 1);
			EXPECT_EQ(Object->GetClass(), Subsystem);
			EXPECT_EQ(Object->GetOuter(), World);
			Made[Index] = FWeakObjectPtr(Object);
			Check(Object);
		}
		EXPECT_NE(Made[0].Get(), Made[1].Get());
		for (int32 Index = 0; Index < 2; ++Index)
		{
			Worlds[Index]->CleanupWorld();
			EXPECT_EQ(Worlds[Index]->GetSubsystemBase(Subsystem), nullptr);
			EXPECT_EQ(Made[Index].Get(), nullptr) << "destroyed with its world's end";
		}
	}

	inline void ExpectOnePerWorld(UClass* Subsystem, std::source_location Caller = std::source_location::current())
	{
		ExpectOnePerWorld(Subsystem, [](UWorldSubsystem*) {}, Caller);
	}
}
