/*
 * Declares an operation that holds the viewer it acts on, the data source, item and option it is
 * aimed at, and the view controller involved. Its three private handlers have the parameter lists
 * of the loading, item-selection and source-selection delegates, so it can follow a navigation by
 * events. Its fields are transient, so nothing of a pending navigation is saved.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnAssetViewerOperation.h"
#include "KilnAssetViewOption.h"
#include "KilnAssetViewerNavigationOperation.generated.h"

class AKilnAssetViewer;
class UKilnAssetViewController;
class UKilnAssetViewData;
class UKilnAssetViewDataSource;

// Navigates the viewer to a data source, an item and an option of it.
UCLASS(BlueprintType, Blueprintable)
class KILNASSETVIEWER_API UKilnAssetViewerNavigationOperation : public UKilnAssetViewerOperation
{
	GENERATED_BODY()

private:
	UFUNCTION(BlueprintCallable)
	void OnViewControllerLoadingStateChanged(bool bNewValue);

	UFUNCTION(BlueprintCallable)
	void OnViewDataChanged(UKilnAssetViewData* OldAssetViewData, UKilnAssetViewData* NewAssetViewData);

	UFUNCTION(BlueprintCallable)
	void OnViewDataSourceChanged(UKilnAssetViewDataSource* OldAssetViewDataSource, UKilnAssetViewDataSource* NewAssetViewDataSource);

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerNavigationOperation",
		meta = (AllowPrivateAccess = "TRUE"))
	AKilnAssetViewer* AssetViewer;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerNavigationOperation",
		meta = (AllowPrivateAccess = "TRUE"))
	UKilnAssetViewDataSource* ViewDataSource;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerNavigationOperation",
		meta = (AllowPrivateAccess = "TRUE"))
	UKilnAssetViewData* ViewData;

	// Held by value, which is why the option's header is included while the other types are just
	// forward-declared. An unset optional means that no option was given.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerNavigationOperation",
		meta = (AllowPrivateAccess = "TRUE"))
	TOptional<FKilnAssetViewOption> OptionData;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerNavigationOperation",
		meta = (AllowPrivateAccess = "TRUE"))
	UKilnAssetViewController* ViewController;
};
