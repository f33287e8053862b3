/*
 * Gathers three customization slots, three charms and a player role in one reflected record, which
 * derived records such as the lobby one extend with their own fields. It holds data only.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EPlayerRole.h"
#include "CustomizationBaseAnalytics.generated.h"

// Intermediate base of the customization records.
USTRUCT(BlueprintType)
struct FCustomizationBaseAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomizationBaseAnalytics")
	FString CustomizationSlot1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomizationBaseAnalytics")
	FString CustomizationSlot2;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomizationBaseAnalytics")
	FString CustomizationSlot3;

	// Three separate strings, not an array, so each charm position keeps its own property name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomizationBaseAnalytics")
	FString Charm1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomizationBaseAnalytics")
	FString Charm2;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomizationBaseAnalytics")
	FString Charm3;

	// A typed enum, whereas the invalid-loadout record keeps the role as text.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomizationBaseAnalytics")
	EPlayerRole Role;
};
