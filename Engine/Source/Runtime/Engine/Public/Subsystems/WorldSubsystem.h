#pragma once

#include "CoreMinimal.h"
#include "Engine/WorldType.h"
#include "Subsystems/Subsystem.h"
#include "WorldSubsystem.generated.h"

class UWorld;

// A subsystem that lives as long as a world.
UCLASS(Abstract, MinimalAPI)
class UWorldSubsystem : public USubsystem
{
	GENERATED_BODY()

public:
	ENGINE_API UWorldSubsystem();

	// Called once every subsystem of the world has been initialised.
	virtual void PostInitialize() {}
	// Called when the world starts play.
	virtual void OnWorldBeginPlay(UWorld& InWorld) {}
	// Called when the world's streaming levels change.
	virtual void UpdateStreamingState() {}

protected:
	// Worlds that play (game, editor, play in editor) get world subsystems; preview and inactive worlds do not.
	virtual bool DoesSupportWorldType(const EWorldType::Type WorldType) const
	{
		return WorldType == EWorldType::Game || WorldType == EWorldType::Editor || WorldType == EWorldType::PIE;
	}
};
