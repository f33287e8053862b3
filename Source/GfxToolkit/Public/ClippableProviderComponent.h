/*
 * Declares an actor component, which has no transform of its own, holding a set of primitives to
 * ignore.
 */
#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "ClippableProviderComponent.generated.h"

class UPrimitiveComponent;

// Provides clipping to its actor, except for the primitives it is told to ignore.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API UClippableProviderComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UClippableProviderComponent();

	UFUNCTION(BlueprintCallable)
	void AddIgnoredPrimitives(const TArray<UPrimitiveComponent*>& ignoredPrimitives);

	UFUNCTION(BlueprintCallable)
	void SetIgnoredPrimitives(const TArray<UPrimitiveComponent*> ignoredPrimitives);

private:
	// A set keeps each pointer once, so a primitive listed twice takes one entry. UPROPERTY makes
	// the entries visible to the garbage collector.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClippableProviderComponent", meta = (AllowPrivateAccess = "TRUE"))
	TSet<UPrimitiveComponent*> _ignoredPrimitives;
};
