#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "HudPlayerSubVMsContainer.generated.h"

class UHudPlayerBaseSubVM;

// The sub view models of one player entry; it owns them as inline subobjects.
USTRUCT(BlueprintType)
struct VIEWMODELKIT_API FHudPlayerSubVMsContainer
{
	GENERATED_BODY()

	FHudPlayerSubVMsContainer();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TArray<UHudPlayerBaseSubVM*> SubVMs;
};
