/*
 * Holds the identity and loading flag common to viewable items, and the calls by which an option
 * is queried or chosen. The functions are neither virtual nor Blueprint events, so a subclass
 * shapes their answers through its state and cannot override them.
 */
#pragma once

#include "AssetViewDataLoadingStateChanged.h"
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnAssetViewData.generated.h"

// One viewable item with its options, chosen by identifier; content supplies the
// concrete items and none is ever saved.
UCLASS(Abstract, Transient, BlueprintType, Blueprintable)
class KILNASSETVIEWER_API UKilnAssetViewData : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	FString GetDisplayName() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	FString GetId() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsLoading() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsOptionSelected(const FString& OptionId) const;

	UFUNCTION(BlueprintCallable)
	void SelectOption(const FString& OptionId);

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewData")
	FAssetViewDataLoadingStateChanged LoadingStateChanged;

private:
	// C++ subclasses cannot touch this private field; Blueprint subclasses can, because
	// AllowPrivateAccess exposes it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewData", meta = (AllowPrivateAccess = "TRUE"))
	FString Id;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewData", meta = (AllowPrivateAccess = "TRUE"))
	FString DisplayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewData", meta = (AllowPrivateAccess = "TRUE"))
	bool bIsLoading;
};
