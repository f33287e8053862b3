#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectGlobals.h"

class USubsystem;

// The subsystems of one owner (the engine, a game instance, a world): one object of every
// concrete class derived from a base class that agrees to be made for that owner.
// Abstract classes never get one. The subsystems live inside their owner and are
// destroyed with it, or before it by Deinitialize.
class ENGINE_API FSubsystemCollectionBase
{
public:
	FSubsystemCollectionBase() = default;
	FSubsystemCollectionBase(const FSubsystemCollectionBase&) = delete;
	FSubsystemCollectionBase& operator=(const FSubsystemCollectionBase&) = delete;

	// Makes the subsystems of BaseType's classes inside Outer and initialises each;
	// a collection already made ignores a second call.
	void Initialize(UObject* Outer, UClass* BaseType);
	// Lets each subsystem end, then destroys them all.
	void Deinitialize();

	// The subsystem of Class or of a subclass of it; null when there is none.
	USubsystem* GetSubsystemBase(const UClass* Class) const;
	const TArray<USubsystem*>& GetSubsystems() const { return Subsystems; }

private:
	UObject* Outer = nullptr;
	TArray<USubsystem*> Subsystems;
};
