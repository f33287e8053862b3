/*
 * Pairs a list of display options with a map of item objects and remembers which item is selected.
 * SelectAssetViewData takes an identifier, the selection delegate informs listeners such as the
 * viewer, and GetSelectedAssetViewData gives access to the current item. The state is protected,
 * so C++ subclasses as well as Blueprint ones can fill it.
 */
#pragma once

#include "AssetViewDataSourceLoadingStateChanged.h"
#include "AssetViewDataSourceSelectionStateChanged.h"
#include "CoreMinimal.h"
#include "KilnAssetViewOption.h"
#include "UObject/Object.h"
#include "KilnAssetViewDataSource.generated.h"

class UKilnAssetViewData;

// A source of viewable items, keyed by identifier, with the one selected. Content
// supplies the concrete sources; none is ever saved.
UCLASS(Abstract, Transient, BlueprintType, Blueprintable)
class KILNASSETVIEWER_API UKilnAssetViewDataSource : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	FString GetDisplayName() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	FString GetId() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	UKilnAssetViewData* GetSelectedAssetViewData() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsLoading() const;

	UFUNCTION(BlueprintCallable)
	void SelectAssetViewData(const FString& AssetViewDataId);

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewDataSource")
	FAssetViewDataSourceLoadingStateChanged LoadingStateChanged;

	// AKilnAssetViewer::OnSelectedAssetViewDataChanged binds here and takes the old and the new
	// item; a dynamic delegate and its handler must have the same signature, so change both
	// together.
	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewDataSource")
	FAssetViewDataSourceSelectionStateChanged AssetViewDataSelectionStateChanged;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewDataSource")
	FString Id;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewDataSource")
	FString DisplayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewDataSource")
	TArray<FKilnAssetViewOption> AssetViewDataOptions;

	// FString keys hash and compare without regard to case, so "Chair" and "chair" are one entry
	// and adding the second replaces the first. The UPROPERTY also keeps the items from being
	// garbage collected.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewDataSource")
	TMap<FString, UKilnAssetViewData*> AssetViewDatas;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewDataSource")
	bool bIsLoading;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewDataSource")
	UKilnAssetViewData* SelectedAssetViewData;
};
