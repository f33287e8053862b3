/*
 * Extends the grid page list with three layouts for characters, inventory and maps, each with its
 * own button class.
 */
#pragma once

#include "CoreMinimal.h"
#include "UMGGridPageScrollWidget.h"
#include "CustomMatchTabConfig.h"
#include "UMGMarlowMatchConfigPageScroll.generated.h"

// The custom-match configuration's page list, with a layout for each kind of tab page.
UCLASS(Abstract, Blueprintable, BlueprintType)
class UUMGMarlowMatchConfigPageScroll : public UUMGGridPageScrollWidget
{
	GENERATED_BODY()

public:
	VELUIVIEWSMOBILE_API UUMGMarlowMatchConfigPageScroll();

protected:
	// Embedded by value, which is why the struct's full header is included; editing one layout
	// leaves the other two unchanged.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGMarlowMatchConfigPageScroll")
	FCustomMatchTabConfig CharactersTabConfig;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGMarlowMatchConfigPageScroll")
	FCustomMatchTabConfig InventoryTabConfig;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGMarlowMatchConfigPageScroll")
	FCustomMatchTabConfig MapTabConfig;
};
