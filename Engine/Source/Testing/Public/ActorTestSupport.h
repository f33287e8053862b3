#pragma once

// Components on actors as the engine makes them, for the tests of modules that link the engine.
#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "ReflectionTestSupport.h"

namespace ReflectionTest
{
	// A component of Class, or of a Blueprint of it, made on Actor and replicated; named as the engine
	// names a new object when Name is none.
	inline UActorComponent* AddReplicatedComponent(AActor* Actor, UClass* Class, FName Name = NAME_None)
	{
		UActorComponent* Component = static_cast<UActorComponent*>(StaticConstructObject_Internal(Class, Actor, Name));
		if (!Component) LookupFailed("no component of " + std::string(Class->GetPathName().View()));
		Component->SetIsReplicated(true);
		return Component;
	}
}
