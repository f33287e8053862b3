#pragma once

#include "CoreMinimal.h"
#include "Subsystems/SubsystemCollection.h"
#include "UObject/Object.h"
#include "Engine.generated.h"

class UEngineSubsystem;

// The engine: one per process, made before any game starts. It owns the engine subsystems.
UCLASS(Transient, Config = Engine)
class ENGINE_API UEngine : public UObject
{
	GENERATED_BODY()

public:
	UEngine(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Starts the engine: makes the engine subsystems.
	virtual void Init();
	// Ends the engine: ends and destroys them.
	virtual void PreExit();

	// The engine subsystem of Class (or of a subclass); null when none.
	UEngineSubsystem* GetEngineSubsystemBase(const UClass* Class) const;
	template <typename T>
	T* GetEngineSubsystem() const
	{
		return static_cast<T*>(GetEngineSubsystemBase(T::StaticClass()));
	}

private:
	FSubsystemCollectionBase SubsystemCollection;
};
