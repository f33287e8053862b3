/*
 * Carries the interaction names and the two montage names for a charged rescue, and lets Blueprint
 * subclasses ask for the bear trap concerned.
 */
#pragma once

#include "CoreMinimal.h"
#include "ChargeableInteractionDefinition.h"
#include "Untrap.generated.h"

class ABearTrap;

// Freeing a trapped player from a bear trap.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UUntrap : public UChargeableInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK01_API UUntrap();

protected:
	// Protected, so in C++ only this class, its subclasses and friends can call it.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	ABearTrap* GetTrap() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Untrap")
	TArray<FString> _overridableInteractions;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Untrap")
	FName _bearTrapUpdateMontageID;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Untrap")
	FName _bearTrapFinishMontageID;
};
