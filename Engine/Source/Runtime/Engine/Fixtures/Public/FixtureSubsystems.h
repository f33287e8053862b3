// Subsystems that count how their owners treat them, and a commandlet that
// shows what it was given.
#pragma once

#include "CoreMinimal.h"
#include "Commandlets/Commandlet.h"
#include "Subsystems/EngineSubsystem.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Subsystems/WorldSubsystem.h"
#include "FixtureSubsystems.generated.h"

UCLASS()
class ENGINEFIXTURES_API UFixtureEngineSubsystem : public UEngineSubsystem
{
	GENERATED_BODY()

public:
	UFixtureEngineSubsystem() {}

	void Initialize(FSubsystemCollectionBase& Collection) override { ++Initialized; }
	void Deinitialize() override { ++Deinitialized; }

	int32 Initialized = 0;
	// Counted across instances: an instance is gone once it has ended.
	static int32 Deinitialized;
};

UCLASS(Abstract)
class ENGINEFIXTURES_API UFixtureAbstractGameSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UFixtureAbstractGameSubsystem() {}
};

UCLASS()
class ENGINEFIXTURES_API UFixtureGameSubsystem : public UFixtureAbstractGameSubsystem
{
	GENERATED_BODY()

public:
	UFixtureGameSubsystem() {}
};

// Made only for game instances named "Accepted".
UCLASS()
class ENGINEFIXTURES_API UFixtureChoosyGameSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UFixtureChoosyGameSubsystem() {}

	bool ShouldCreateSubsystem(UObject* Outer) const override { return Outer->GetFName() == FName("Accepted"); }
};

UCLASS()
class ENGINEFIXTURES_API UFixtureWorldSubsystem : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	UFixtureWorldSubsystem() {}

	void Initialize(FSubsystemCollectionBase& Collection) override { ++Initialized; }
	void Deinitialize() override { ++Deinitialized; }

	int32 Initialized = 0;
	// Counted across instances: an instance is gone once it has ended.
	static int32 Deinitialized;
};

UCLASS()
class ENGINEFIXTURES_API UFixtureCommandlet : public UCommandlet
{
	GENERATED_BODY()

public:
	int32 Main(const FString& Params) override;

	static FString LastParams;
};
