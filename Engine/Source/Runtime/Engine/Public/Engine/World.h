#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/UObjectGlobals.h"
#include "World.generated.h"

class AActor;
class FNetDriverStandIn;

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

private:
	friend class FNetDriverStandIn;
	ENetMode NetMode = NM_Standalone;
	FNetDriverStandIn* NetDriver = nullptr;
};
