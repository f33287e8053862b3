/*
 * Creates, finds and tears down the subsystems of the engine, a game instance or a world. Each
 * owner passes itself and its own subsystem base class to a shared collection, which makes one
 * instance of every concrete class derived from that base. Lookups go back through the same
 * collection, and the owner's shutdown empties it.
 */
#include "Subsystems/SubsystemCollection.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Subsystems/EngineSubsystem.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Subsystems/WorldSubsystem.h"

void FSubsystemCollectionBase::Initialize(UObject* NewOuter, UClass* BaseType)
{
	// A set Outer marks the collection as initialized, so a repeated call creates no duplicates.
	if (Outer) return;
	Outer = NewOuter;
	TArray<UClass*> Classes;
	// Classes are gathered before anything is created, because NewObject would add objects while
	// the walk over them is still running.
	ForEachObjectOfClass(UClass::StaticClass(), [&](UObject* Object) {
		UClass* Class = static_cast<UClass*>(Object);
		if (Class->IsChildOf(BaseType) && !Class->HasAnyClassFlags(CLASS_Abstract)) Classes.Add(Class);
	});
	for (UClass* Class : Classes)
	{
		// The class default object answers, so a subsystem can decline before an instance exists.
		if (!Class->GetDefaultObject<USubsystem>()->ShouldCreateSubsystem(Outer)) continue;
		USubsystem* Subsystem = NewObject<USubsystem>(Outer, Class);
		// Added before its Initialize runs, so it can already be looked up there; subsystems later
		// in the list cannot.
		Subsystems.Add(Subsystem);
		Subsystem->Initialize(*this);
	}
}

void FSubsystemCollectionBase::Deinitialize()
{
	// Every subsystem is deinitialized before any is destroyed, so one can still reach another
	// while shutting down.
	for (USubsystem* Subsystem : Subsystems) Subsystem->Deinitialize();
	for (USubsystem* Subsystem : Subsystems) Subsystem->ConditionalBeginDestroy();
	Subsystems.Empty();
	// Clearing Outer lets Initialize run again.
	Outer = nullptr;
}

USubsystem* FSubsystemCollectionBase::GetSubsystemBase(const UClass* Class) const
{
	for (USubsystem* Subsystem : Subsystems)
	{
		// IsA also matches subclasses: asking for a base class with two derived subsystems returns
		// the one created first.
		if (Subsystem->IsA(Class)) return Subsystem;
	}
	return nullptr;
}

UGameInstance::UGameInstance(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

void UGameInstance::Init()
{
	SubsystemCollection.Initialize(this, UGameInstanceSubsystem::StaticClass());
}

void UGameInstance::Shutdown()
{
	SubsystemCollection.Deinitialize();
}

UGameInstanceSubsystem* UGameInstance::GetSubsystemBase(const UClass* Class) const
{
	// The cast holds because Init fills the collection only with classes derived from
	// UGameInstanceSubsystem; a null result stays null.
	return static_cast<UGameInstanceSubsystem*>(SubsystemCollection.GetSubsystemBase(Class));
}

UEngine::UEngine(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

void UEngine::Init()
{
	SubsystemCollection.Initialize(this, UEngineSubsystem::StaticClass());
}

void UEngine::PreExit()
{
	SubsystemCollection.Deinitialize();
}

UEngineSubsystem* UEngine::GetEngineSubsystemBase(const UClass* Class) const
{
	return static_cast<UEngineSubsystem*>(SubsystemCollection.GetSubsystemBase(Class));
}

void UWorld::InitWorld()
{
	SubsystemCollection.Initialize(this, UWorldSubsystem::StaticClass());
}

void UWorld::CleanupWorld()
{
	SubsystemCollection.Deinitialize();
}

UWorldSubsystem* UWorld::GetSubsystemBase(const UClass* Class) const
{
	return static_cast<UWorldSubsystem*>(SubsystemCollection.GetSubsystemBase(Class));
}
