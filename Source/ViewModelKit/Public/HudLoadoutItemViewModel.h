/*
 * Carries the display data of one item: energy, progress, input prompt, item flags, identity and
 * cooldowns. The fields are protected, so C++ code outside the class hierarchy feeds them through
 * SetAllData, while Blueprints can also set them singly.
 */
#pragma once

#include "CoreMinimal.h"
#include "EItemRarity.h"
#include "EItemSourceTag.h"
#include "InputCoreTypes.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "HudLoadoutItemViewModel.generated.h"

class UTexture2D;

// One item as the in-match display shows it, with a setter that takes every field at once.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudLoadoutItemViewModel : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudLoadoutItemViewModel();

	// The parameters follow the order of the fields below, one for each. Five bools stand in a
	// row, from showKeyPromptNew to isCursedItemNew, and the compiler cannot catch a swap among
	// them. With no defaults, each call passes a value for the whole set.
	UFUNCTION(BlueprintCallable)
	void SetAllData(bool isEnergyTypeValidNew, float energyLevelNew, float progressValueNew, int32 countNew, FKey inputKeyNew,
		bool showKeyPromptNew, bool isLimitedItemNew, bool isAvailableNew, bool isSpecialItemNew, bool isCursedItemNew, FName itemIdNew,
		TSoftObjectPtr<UTexture2D> iconTextureNew, const FString& displayNameNew, EItemRarity rarityNew, EItemSourceTag itemSourceTagsNew,
		float cooldownNew, float secondaryCooldownNew, int32 stackCountNew);

protected:
	// Kept apart from the level, so a level of 0 does not by itself say that the energy type is
	// invalid.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool IsEnergyTypeValid;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	float EnergyLevel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	float ProgressValue;

	// Independent of StackCount: SetAllData takes the two as separate arguments, the fourth and
	// the last.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 Count;

	// A default-constructed FKey is not a valid key, and the prompt flag is stored separately, so
	// check both before drawing a prompt.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FKey InputKey;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool ShowKeyPrompt;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool IsLimitedItem;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool IsAvailable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool IsSpecialItem;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool IsCursedItem;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FName ItemId;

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
