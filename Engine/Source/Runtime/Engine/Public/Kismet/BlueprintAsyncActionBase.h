#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BlueprintAsyncActionBase.generated.h"

// Base of the objects behind latent Blueprint nodes: a static factory makes the
// action, the node activates it, and the action reports through its delegates.
// Activate stays inline so that subclasses in other libraries get its vtable entry.
UCLASS(MinimalAPI)
class UBlueprintAsyncActionBase : public UObject
{
	GENERATED_BODY()

public:
	ENGINE_API UBlueprintAsyncActionBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Starts the action; an action that overrides nothing does nothing.
	virtual void Activate() {}
};
