#pragma once

// Subsystems as the engine makes them, for the tests of modules that link the
// engine: one per game instance, or one for the engine.
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "ReflectionTestSupport.h"
#include "Subsystems/EngineSubsystem.h"
#include "Subsystems/GameInstanceSubsystem.h"

namespace ReflectionTest
{
	// Each game instance makes one object of Subsystem when it starts, its own and
	// inside it, and ends it when it shuts down; Check sees every object made.
	template <typename CheckType>
	void ExpectOnePerGameInstance(UClass* Subsystem, CheckType&& Check)
	{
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

	inline void ExpectOnePerGameInstance(UClass* Subsystem)
	{
		ExpectOnePerGameInstance(Subsystem, [](UGameInstanceSubsystem*) {});
	}

	// The engine makes one object of Subsystem when it starts, inside it, and ends it
	// when it exits; Check sees the object made.
	template <typename CheckType>
	void ExpectOnePerEngine(UClass* Subsystem, CheckType&& Check)
	{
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
		Engine->PreExit();
		EXPECT_EQ(Engine->GetEngineSubsystemBase(Subsystem), nullptr);
	}

	inline void ExpectOnePerEngine(UClass* Subsystem)
	{
		ExpectOnePerEngine(Subsystem, [](UEngineSubsystem*) {});
	}
}
