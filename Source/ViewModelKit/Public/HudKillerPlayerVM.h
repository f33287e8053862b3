#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "HudPlayerBaseVM.h"
#include "HudKillerPlayerVM.generated.h"

// The killer of the in-match display, with the tag of its presence.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudKillerPlayerVM : public UHudPlayerBaseVM
{
	GENERATED_BODY()

public:
	UHudKillerPlayerVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTag _presenceTag;
};
