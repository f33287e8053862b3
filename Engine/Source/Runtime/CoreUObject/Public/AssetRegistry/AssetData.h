#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "AssetData.generated.h"

// What the asset registry knows of an asset without loading it: where it is and its class.
USTRUCT(BlueprintType)
struct COREUOBJECT_API FAssetData
{
	GENERATED_BODY()

	// The package that holds the asset, such as "/Game/Cameras/Orbit".
	UPROPERTY(BlueprintReadOnly, Category = AssetData)
	FName PackageName;

	// The folder of that package, such as "/Game/Cameras".
	UPROPERTY(BlueprintReadOnly, Category = AssetData)
	FName PackagePath;

	UPROPERTY(BlueprintReadOnly, Category = AssetData)
	FName AssetName;

	// The path of the asset's class, such as "/Script/LevelSequence.LevelSequence".
	UPROPERTY(BlueprintReadOnly, Category = AssetData)
	FString AssetClassPath;
};
