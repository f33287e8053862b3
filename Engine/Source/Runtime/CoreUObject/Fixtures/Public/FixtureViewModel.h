#pragma once

#include "CoreMinimal.h"
#include "MVVMViewModelBase.h"
#include "FixtureViewModel.generated.h"

// Notifying properties, then getters; the getters are declared in ascending
// name order and notify in descending order.
UCLASS(BlueprintType, Blueprintable)
class COREUOBJECTFIXTURES_API UFixtureViewModel : public UMVVMViewModelBase
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintPure, FieldNotify)
	int32 GetDouble() const;

	UFUNCTION(BlueprintPure, FieldNotify)
	bool GetIsEmpty() const;

	// Takes a parameter, so it does not notify.
	UFUNCTION(BlueprintPure)
	FName FindItem(int32 Index) const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<FName> _items;
};
