/*
 * Declares a component that can be added to actors in Blueprints and carries a distance per
 * platform, three flags and a list of components.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "PerPlatformProperties.h"
#include "DistanceBasedTickDisabler.generated.h"

// Stops the registered components ticking while they are farther than a distance from the view.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class RELEVANCEKIT_API UDistanceBasedTickDisabler : public UActorComponent
{
	GENERATED_BODY()

public:
	UDistanceBasedTickDisabler();

	UFUNCTION(BlueprintCallable)
	void RegisterComponent(UActorComponent* component);

	UFUNCTION(BlueprintCallable)
	void UnregisterComponent(UActorComponent* component);

private:
	// A private member can be BlueprintReadWrite only with AllowPrivateAccess; the header tool
	// rejects it otherwise.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DistanceBasedTickDisabler", meta = (AllowPrivateAccess = "TRUE"))
	bool _autoRegisterOwner;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DistanceBasedTickDisabler", meta = (AllowPrivateAccess = "TRUE"))
	bool _autoRegisterTimelines;

	// Closed to Blueprint graphs, so it needs no AllowPrivateAccess.
	UPROPERTY(EditAnywhere, Category = "DistanceBasedTickDisabler")
	FPerPlatformFloat _tickDisableDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DistanceBasedTickDisabler", meta = (AllowPrivateAccess = "TRUE"))
	bool _insignificantWhenBehindTheCamera;

	// Instanced gives each disabler its own copies of the listed components instead of references
	// shared with its defaults.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "DistanceBasedTickDisabler", meta = (AllowPrivateAccess = "TRUE"))
	TArray<UActorComponent*> _components;
};
