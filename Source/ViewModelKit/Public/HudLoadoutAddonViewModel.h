/*
 * Carries the display data of one add-on. A feeder can fill it in one call through SetAllData or
 * write single fields, and bindings follow the fields one by one.
 */
#pragma once

#include "CoreMinimal.h"
#include "EItemRarity.h"
#include "EItemSourceTag.h"
#include "ELoadoutPartState.h"
#include "EStatusEffectType.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "HudLoadoutAddonViewModel.generated.h"

class UTexture2D;

// One add-on as the in-match display shows it, with a setter that takes every field at once.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudLoadoutAddonViewModel : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudLoadoutAddonViewModel();

	// The parameters follow the order of the fields below, one for each. The two cooldowns and the
	// stack count convert into one another implicitly, so swapped arguments still compile. There
	// are no defaults: a caller that changes one value passes the current ones for the rest.
	UFUNCTION(BlueprintCallable)
	void SetAllData(EStatusEffectType statusEffectTypeNew, ELoadoutPartState loadoutPartStateNew, FName itemIdNew,
		TSoftObjectPtr<UTexture2D> iconTextureNew, const FString& displayNameNew, EItemRarity rarityNew, EItemSourceTag itemSourceTagsNew,
		float cooldownNew, float secondaryCooldownNew, int32 stackCountNew);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	EStatusEffectType StatusEffectType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	ELoadoutPartState LoadoutPartState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FName ItemId;

	// A soft reference does not load the texture or keep it in memory, so it can yield null until
	// someone loads it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	TSoftObjectPtr<UTexture2D> IconTexture;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FString DisplayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	EItemRarity Rarity;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	EItemSourceTag ItemSourceTags;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	float Cooldown;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	float SecondaryCooldown;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 StackCount;
};
