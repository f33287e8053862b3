/*
 * Gives the killer's caught state its data: interaction names, a rotation offset for the foot, a
 * notify name and a foot socket.
 */
#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "TrapKillerInteraction.generated.h"

// The killer caught by a bear trap by the foot.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UTrapKillerInteraction : public UInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK01_API UTrapKillerInteraction();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TrapKillerInteraction")
	TArray<FString> _overridableInteractions;

	// Zero on all three axes by default, which adds no rotation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TrapKillerInteraction")
	FRotator _caughtFootRotationOffset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TrapKillerInteraction")
	FName _openNotifyID;

	// Defaults to LeftFootIKSocket.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TrapKillerInteraction")
	FName _footSocketName;
};
