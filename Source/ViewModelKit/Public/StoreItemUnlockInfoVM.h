/*
 * States how an item is unlocked and whether it is available as two independent enums, next to an
 * id and a localizable title; a store item view model holds one of these inline.
 */
#pragma once

#include "CoreMinimal.h"
#include "EStoreItemAvailabilityType.h"
#include "EStoreItemUnlockType.h"
#include "ViewModelBase.h"
#include "StoreItemUnlockInfoVM.generated.h"

// How an item is unlocked and whether it is available.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UStoreItemUnlockInfoVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UStoreItemUnlockInfoVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FString _id;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FText _title;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	EStoreItemUnlockType _unlockType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	EStoreItemAvailabilityType _availabilityType;
};
