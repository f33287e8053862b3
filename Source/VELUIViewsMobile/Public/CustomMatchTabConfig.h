/*
 * Holds the layout settings for one kind of option page as a value that can be embedded in a
 * widget and edited in its defaults.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"
#include "CustomMatchTabConfig.generated.h"

class UUMGMarlowMatchConfigPageScrollItem;

// How the page list lays out the option buttons of one kind of tab page.
USTRUCT(BlueprintType)
struct VELUIVIEWSMOBILE_API FCustomMatchTabConfig
{
	GENERATED_BODY()

	FCustomMatchTabConfig();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomMatchTabConfig")
	int32 ItemWidth;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomMatchTabConfig")
	int32 ItemHeight;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomMatchTabConfig")
	int32 Row;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomMatchTabConfig")
	int32 Column;

	// A soft class reference: holding this struct does not load the button's widget class, so it
	// has to be loaded before a button is created from it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomMatchTabConfig")
	TSoftClassPtr<UUMGMarlowMatchConfigPageScrollItem> OptionButtonClass;
};
