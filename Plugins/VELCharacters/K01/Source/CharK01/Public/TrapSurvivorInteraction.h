/*
 * Groups the data for being caught: the attach socket, two update montage names, tunable handles
 * for noise range and hemorrhage duration, and three status effect classes.
 */
#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "Templates/SubclassOf.h"
#include "VELTunableRowHandle.h"
#include "TrapSurvivorInteraction.generated.h"

// A forward declaration is enough here, because the header names the type only inside TSubclassOf.
class UStatusEffect;

// A survivor caught by a bear trap. Unlike the other trap interactions it lists
// the interactions it may not override.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UTrapSurvivorInteraction : public UInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK01_API UTrapSurvivorInteraction();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TrapSurvivorInteraction")
	TArray<FString> _nonOverridableInteractions;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TrapSurvivorInteraction")
	FName _trapAttachSocket;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TrapSurvivorInteraction")
	FName _updateMontageID;

	// Defaults to BearTrapTrapSurvivor_NoScream, the counterpart of the BearTrapTrapSurvivor in
	// _updateMontageID.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TrapSurvivorInteraction")
	FName _updateNoScreamMontageID;

	// The handle refers to a tunable row and holds none by default, so content has to pick one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TrapSurvivorInteraction")
	FVELTunableRowHandle _loudNoiseRangeTunable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TrapSurvivorInteraction")
	FVELTunableRowHandle _hemorrhageEffectDurationTunable;

	// Null by default, like the two effect classes below it, until content assigns a class.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TrapSurvivorInteraction")
	TSubclassOf<UStatusEffect> _hemorrhageStatusEffect;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TrapSurvivorInteraction")
	TSubclassOf<UStatusEffect> _mangledStatusEffect;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TrapSurvivorInteraction")
	TSubclassOf<UStatusEffect> _honingStoneWarningStatusEffect;
};
