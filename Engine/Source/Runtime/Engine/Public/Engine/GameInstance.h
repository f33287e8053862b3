#pragma once

#include "CoreMinimal.h"
#include "Subsystems/SubsystemCollection.h"
#include "UObject/Object.h"
#include "GameInstance.generated.h"

class UGameInstanceSubsystem;

// One running game (in the editor, one play session): it outlives the worlds the
// game travels through and owns the game-instance subsystems.
UCLASS(Transient, BlueprintType, Blueprintable)
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	UGameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Starts the game: makes the game-instance subsystems.
	virtual void Init();
	// Ends the game: ends and destroys them.
	virtual void Shutdown();

	// The subsystem of Class (or of a subclass) that this game instance owns; null when none.
	UGameInstanceSubsystem* GetSubsystemBase(const UClass* Class) const;
	template <typename T>
	T* GetSubsystem() const
	{
		return static_cast<T*>(GetSubsystemBase(T::StaticClass()));
	}

private:
	FSubsystemCollectionBase SubsystemCollection;
};
