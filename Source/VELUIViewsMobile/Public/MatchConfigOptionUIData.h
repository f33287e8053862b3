/*
 * Carries what a widget needs to present one option: two forms of identifier, a display name, an
 * icon and the option mode. The fields are transient, so their values are left out when an owning
 * object is saved.
 */
#pragma once

#include "CoreMinimal.h"
#include "ECustomMatchOptions.h"
#include "UObject/SoftObjectPtr.h"
#include "MatchConfigOptionUIData.generated.h"

class UPaperSprite;

// One selectable option as the configuration screen shows it; built at run time, never saved.
USTRUCT(BlueprintType)
struct VELUIVIEWSMOBILE_API FMatchConfigOptionUIData
{
	GENERATED_BODY()

	FMatchConfigOptionUIData();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "MatchConfigOptionUIData")
	int32 Id;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "MatchConfigOptionUIData")
	FString StringId;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "MatchConfigOptionUIData")
	FText OptionName;

	// A soft reference, so filling a list of options does not by itself load their sprites; the
	// sprite must be loaded before it is drawn.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "MatchConfigOptionUIData")
	TSoftObjectPtr<UPaperSprite> OptionIcon;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "MatchConfigOptionUIData")
	ECustomMatchOptions OptionType;
};
