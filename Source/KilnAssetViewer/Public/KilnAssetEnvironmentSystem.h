/*
 * Declares an actor that keeps a directory setting, the list of environment assets, the selected
 * name and the streamed level, along with calls to select one and toggle the backdrop.
 */
#pragma once

#include "AssetRegistry/AssetData.h"
#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "KilnAssetEnvironmentSystem.generated.h"

class ULevelStreamingDynamic;

// The surroundings of the shown subject: the environment levels found under a
// directory, the one streamed in, and an HDRI backdrop that can be shown or hidden.
UCLASS(BlueprintType, Blueprintable)
class KILNASSETVIEWER_API AKilnAssetEnvironmentSystem : public AActor
{
	GENERATED_BODY()

public:
	// Carries no arguments, so a listener reads SelectedEnvironmentName to learn the choice.
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FSelectedEnvironmentChanged);

private:
	// The UFUNCTION mark is what lets a dynamic delegate bind to this by name.
	UFUNCTION(BlueprintCallable)
	void OnEnvironmentLoaded();

public:
	UFUNCTION(BlueprintCallable)
	void SelectEnvironment(const FString& InDisplayName);

	UFUNCTION(BlueprintCallable)
	void SetHDRIBackdropVisible(bool Visible);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetEnvironmentSystem")
	FDirectoryPath EnvironmentsPath;

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetEnvironmentSystem")
	FSelectedEnvironmentChanged SelectedEnvironmentChanged;

	// Transient keeps the list out of saved maps, so it has to be filled again in each session.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetEnvironmentSystem")
	TArray<FAssetData> EnvironmentAssetDatas;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetEnvironmentSystem")
	FName SelectedEnvironmentName;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetEnvironmentSystem")
	bool bShowHDRIBackdrop;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetEnvironmentSystem")
	TSubclassOf<AActor> HDRIBackdropClass;

private:
	// Being a UPROPERTY keeps the level object from garbage collection. AllowPrivateAccess is
	// required for a private member to be BlueprintReadWrite.
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetEnvironmentSystem", meta = (AllowPrivateAccess = "TRUE"))
	ULevelStreamingDynamic* LoadedEnvironment;
};
