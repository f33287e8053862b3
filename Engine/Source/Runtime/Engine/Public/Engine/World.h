#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Subsystems/SubsystemCollection.h"
#include "UObject/UObjectGlobals.h"
#include "World.generated.h"

class AActor;
class FNetDriverStandIn;
class UWorldSubsystem;

// The place actors live in, with what it is on the network. A world made with
// NewObject is standalone; the network stand-in makes server and client worlds.
UCLASS()
class ENGINE_API UWorld final : public UObject
{
	GENERATED_BODY()

public:
	ENetMode GetNetMode() const { return NetMode; }
	FNetDriverStandIn* GetNetDriver() const { return NetDriver; }

	// A new actor of Class (a subclass of T), with this world as its outer.
	template <typename T>
	T* SpawnActor(UClass* Class = nullptr, FName Name = NAME_None)
	{
		return NewObject<T>(this, Class ? Class : T::StaticClass(), Name);
	}

	// Starts the world: makes its world subsystems, once.
	void InitWorld();
	// Ends the world: ends its world subsystems and destroys them.
	void CleanupWorld();

	// The world subsystem of Class (or of a subclass) that this world owns; null when none.
	UWorldSubsystem* GetSubsystemBase(const UClass* Class) const;
	template <typename T>
	T* GetSubsystem() const
	{
		return static_cast<T*>(GetSubsystemBase(T::StaticClass()));
	}

private:
	friend class FNetDriverStandIn;
	ENetMode NetMode = NM_Standalone;
	FNetDriverStandIn* NetDriver = nullptr;
	FSubsystemCollectionBase SubsystemCollection;
};
