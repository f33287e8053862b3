#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KilnAssetViewInputModeBPLibrary.generated.h"

class APlayerController;

// Switches a player between controlling the viewer and using its interface;
// bFlushInput drops the player's pending input on the switch.
UCLASS(BlueprintType, Blueprintable)
class KILNASSETVIEWER_API UKilnAssetViewInputModeBPLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	static void SetInputMode_Control(APlayerController* PlayerController, const bool bFlushInput);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	static void SetInputMode_UI(APlayerController* PlayerController, const bool bFlushInput);
};
