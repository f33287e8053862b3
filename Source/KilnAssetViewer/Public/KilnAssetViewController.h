#pragma once

#include "AssetViewControllerLoadingStateChanged.h"
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnAssetViewController.generated.h"

// Names the parts of the shown subject that the camera can aim at and frames a set of them.
UCLASS(Abstract, Transient, BlueprintType, Blueprintable)
class KILNASSETVIEWER_API UKilnAssetViewController : public UObject
{
	GENERATED_BODY()

public:
	// The centre and box of the named targets: what the camera's ZoomFit takes.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	void CalculateBounds(const TArray<FString>& InCameraTargets, FVector& OutCenterOfMass, FBox& OutBounds) const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	void GetCameraTargetOptions(TArray<FString>& OutCameraTargetOptions) const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsLoading() const;

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewController")
	FAssetViewControllerLoadingStateChanged LoadingStateChanged;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewController", meta = (AllowPrivateAccess = "TRUE"))
	bool bIsLoading;
};
