/*
 * Combines stored facts about one item with three const queries. Ownership, novelty, prices, packs
 * and unlock data are notifying fields, while IsBuyable, IsAvailable and HasNotification are
 * functions that widgets can bind to like fields. A function has no setter to announce it, so code
 * that changes what its result depends on also has to broadcast the function's field id.
 */
#pragma once

#include "CoreMinimal.h"
#include "EDisabledItemOption.h"
#include "ViewModelBase.h"
#include "StoreItemVM.generated.h"

class UPriceTagVM;
class UStoreItemUnlockInfoVM;
class UTimerFlagVM;

// The store state of one item: ownership and novelty, timer flags, prices, packs and
// unlock information, which it owns as inline subobjects.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UStoreItemVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UStoreItemVM();

	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	bool IsBuyable() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	bool IsAvailable() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	bool HasNotification() const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isOwned;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isNewInStore;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isInStore;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isTutorialItem;

	// Separate from _discountTimeFlag, so an item can be limited and discounted at once, with a
	// different end date in each flag.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UTimerFlagVM* _limitedTimeFlag;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UTimerFlagVM* _discountTimeFlag;

	// An array because one tag holds a single currency and amount; an item with prices in two
	// currencies needs two tags.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UPriceTagVM*> _priceTagData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _chapterPackId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _heritagePackId;

	// These ids are FName, while the chapter and heritage ids are FString, so matching one kind
	// against the other takes a conversion.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<FName> _specialPackIds;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UStoreItemUnlockInfoVM* _unlockInfo;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EDisabledItemOption _disabledItemOption;
};
