/*
 * Describes one collectible to the screens that show it: its identity and order, texts and icon,
 * dates, unlocked and new states, and rewards. The new state is the one with a setter declared for
 * it here. Related collectibles are objects of this same class, so entries can refer to one
 * another.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "NarrativeCollectibleVM.generated.h"

class UNarrativeCollectibleRewardVM;
class UTexture2D;

// One collectible with its texts, dates, unlock state and rewards.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UNarrativeCollectibleVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UNarrativeCollectibleVM();

	UFUNCTION(BlueprintCallable)
	void SetIsNew(bool isNew);

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _id;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _index;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UTexture2D> _icon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _title;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _description;

	// FDateTime stores no time zone, so these three dates compare correctly only when they are
	// given in the same one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FDateTime _startDate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FDateTime _endDate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FDateTime _unlockDate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isUnlocked;

	// Stored apart from the unlock state; changing one does not change the other by itself.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isNew;

	// Entries may point back to each other, so code that follows these references must guard
	// against cycles.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UNarrativeCollectibleVM*> _unlockedRelatedCollectibleRewards;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UNarrativeCollectibleRewardVM*> _rewards;
};
