#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Subsystem.generated.h"

class FSubsystemCollectionBase;

// Base of the objects that live exactly as long as their owner (the engine, a
// game instance, a world): the owner makes one of each subsystem class it accepts.
// The class exports only its constructor, so its virtual functions stay inline:
// a subclass in another library needs the virtual table and type information.
UCLASS(Abstract, MinimalAPI)
class USubsystem : public UObject
{
	GENERATED_BODY()

public:
	ENGINE_API USubsystem();

	// Whether Outer gets an instance of this class; every owner does unless a subclass decides otherwise.
	virtual bool ShouldCreateSubsystem(UObject* Outer) const { return true; }
	// Called once the owner has made the instance, before anything uses it.
	virtual void Initialize(FSubsystemCollectionBase& Collection) {}
	// Called when the owner goes away, before the instance is destroyed.
	virtual void Deinitialize() {}
};
