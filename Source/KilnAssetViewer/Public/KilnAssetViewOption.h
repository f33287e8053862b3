#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "KilnAssetViewOption.generated.h"

class UTexture2D;

// One choice offered to the user: a data source, an item of a source or an option of an item.
USTRUCT(BlueprintType)
struct KILNASSETVIEWER_API FKilnAssetViewOption
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewOption")
	FString Id;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewOption")
	FString DisplayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewOption")
	UTexture2D* Thumbnail = nullptr;
};
