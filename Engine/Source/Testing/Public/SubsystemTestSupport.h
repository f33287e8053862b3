#pragma once

// Game-instance subsystems as the engine makes them, for the tests of modules
// that link the engine.
#include "Engine/GameInstance.h"
#include "ReflectionTestSupport.h"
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
}
