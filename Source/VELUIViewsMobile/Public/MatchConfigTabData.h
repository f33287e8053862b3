#pragma once

#include "CoreMinimal.h"
#include "ECustomMatchOptions.h"
#include "UObject/SoftObjectPtr.h"
#include "MatchConfigTabData.generated.h"

class UPaperSprite;
class UUMGMarlowMatchConfigTab;

// What one tab of the configuration screen uses: its widget, its icon and each option mode's default option.
USTRUCT(BlueprintType)
struct VELUIVIEWSMOBILE_API FMatchConfigTabData
{
	GENERATED_BODY()

	FMatchConfigTabData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchConfigTabData")
	TSoftClassPtr<UUMGMarlowMatchConfigTab> Widget;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchConfigTabData")
	TSoftObjectPtr<UPaperSprite> TabIcon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchConfigTabData")
	TMap<ECustomMatchOptions, int32> DefaultOptionsID;
};
