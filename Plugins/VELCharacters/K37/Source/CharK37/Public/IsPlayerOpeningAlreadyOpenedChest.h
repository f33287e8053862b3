/*
 * A modifier condition built around one replicated flag: the server's value reaches clients, and
 * the notify lets them react when it changes.
 */
#pragma once

#include "CoreMinimal.h"
#include "EventDrivenModifierCondition.h"
#include "IsPlayerOpeningAlreadyOpenedChest.generated.h"

// Holds whether a player's interaction is with a chest that was already opened.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UIsPlayerOpeningAlreadyOpenedChest : public UEventDrivenModifierCondition
{
	GENERATED_BODY()

public:
	UIsPlayerOpeningAlreadyOpenedChest();
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	UFUNCTION(BlueprintCallable)
	void OnRep_IsInteractionWithChestThatHasBeenOpened();

	// Unreal calls a C++ notify on clients only, so server code that needs the same reaction has
	// to call it after setting the flag.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, ReplicatedUsing = OnRep_IsInteractionWithChestThatHasBeenOpened,
		Category = "IsPlayerOpeningAlreadyOpenedChest", meta = (AllowPrivateAccess = "TRUE"))
	bool _isInteractionWithChestThatHasBeenOpened;
};
