#pragma once

#include "AssetViewerLoadingStateChanged.h"
#include "AssetViewerViewControllerSelectionStateChanged.h"
#include "AssetViewerViewDataSourceSelectionStateChanged.h"
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "KilnAssetViewOption.h"
#include "KilnAssetViewer.generated.h"

class AKilnAssetViewSocket;
class UKilnAssetViewController;
class UKilnAssetViewData;
class UKilnAssetViewDataSource;

// The viewer placed in a level: its data sources and view controllers, the selection
// of each and whether it is loading. Blueprint subclasses drive the state.
UCLASS(BlueprintType, Blueprintable)
class KILNASSETVIEWER_API AKilnAssetViewer : public AActor
{
	GENERATED_BODY()

public:
	// Does nothing and skips the actor's own begin-play, whoever calls it: its
	// components, its Blueprint's begin-play event and the begun-play state are left
	// to the caller. Kept on purpose: content that places the viewer relies on it.
	UFUNCTION(BlueprintCallable)
	void BeginPlay() override;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	UKilnAssetViewController* GetSelectedAssetViewController() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	UKilnAssetViewDataSource* GetSelectedAssetViewDataSource() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsLoading() const;

private:
	// Bound to the selected data source's item selection.
	UFUNCTION(BlueprintCallable)
	void OnSelectedAssetViewDataChanged(UKilnAssetViewData* OldAssetViewData, UKilnAssetViewData* NewAssetViewData);

public:
	UFUNCTION(BlueprintCallable)
	void SelectAssetViewDataSource(const FString& AssetViewDataSourceId);

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewer")
	FAssetViewerLoadingStateChanged LoadingStateChanged;

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewer")
	FAssetViewerViewDataSourceSelectionStateChanged AssetViewDataSourceSelectionStateChanged;

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewer")
	FAssetViewerViewControllerSelectionStateChanged AssetViewControllerSelectionStateChanged;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewer", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UKilnAssetViewDataSource> AssetViewDataSourceBaseClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewer", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UKilnAssetViewController> AssetViewControllerBaseClass;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewer", meta = (AllowPrivateAccess = "TRUE"))
	AKilnAssetViewSocket* AssetSocket;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewer", meta = (AllowPrivateAccess = "TRUE"))
	TArray<FKilnAssetViewOption> AssetViewDataSourceOptions;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewer", meta = (AllowPrivateAccess = "TRUE"))
	TMap<FString, UKilnAssetViewDataSource*> AssetViewDataSources;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewer", meta = (AllowPrivateAccess = "TRUE"))
	TArray<UKilnAssetViewController*> AssetViewControllers;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewer", meta = (AllowPrivateAccess = "TRUE"))
	bool bIsLoading;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewer", meta = (AllowPrivateAccess = "TRUE"))
	UKilnAssetViewDataSource* SelectedAssetViewDataSource;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewer", meta = (AllowPrivateAccess = "TRUE"))
	UKilnAssetViewController* SelectedAssetViewController;
};
