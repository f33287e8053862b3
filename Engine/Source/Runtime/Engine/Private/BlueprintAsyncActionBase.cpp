/*
 * Constructs the async action base by forwarding the object initializer.
 */
#include "Kismet/BlueprintAsyncActionBase.h"

UBlueprintAsyncActionBase::UBlueprintAsyncActionBase(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
