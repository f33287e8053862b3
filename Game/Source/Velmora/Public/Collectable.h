#pragma once

#include "CoreMinimal.h"
#include "Interactable.h"
#include "Collectable.generated.h"

class AVELPlayer;

// An interactable that a player can pick up, carry and drop.
UCLASS(BlueprintType, Blueprintable)
class VELMORA_API ACollectable : public AInteractable
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// The actor's eight and these seven: traps number their own replicated values from 15.
	UPROPERTY(Transient, Replicated)
	AVELPlayer* _carrier;

	UPROPERTY(Transient, Replicated)
	bool _isCarried;

	UPROPERTY(Transient, Replicated)
	bool _isCollectable;

	UPROPERTY(Transient, Replicated)
	bool _isGuided;

	UPROPERTY(Transient, Replicated)
	int32 _collectCount;

	UPROPERTY(Transient, Replicated)
	FVector _dropLocation;

	UPROPERTY(Transient, Replicated)
	float _collectProgress;
};
