/*
 * Adds two texts, a soft icon reference and two enumerations to the members of an excludable table
 * row, all of them open to editor and Blueprint.
 */
#pragma once

#include "CoreMinimal.h"
#include "EKeywordDescriptionCategory.h"
#include "EKeywordDescriptionTextFormattingId.h"
#include "UObject/SoftObjectPtr.h"
#include "VELExcludableTableRowWithId.h"
#include "KeywordDescription.generated.h"

class UTexture2D;

// A row describing a keyword of perk and mechanic descriptions.
USTRUCT(BlueprintType)
struct FKeywordDescription : public FVELExcludableTableRowWithId
{
	GENERATED_BODY()

	VELDESCRIPTIONS_API FKeywordDescription();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KeywordDescription")
	FText KeywordName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KeywordDescription")
	FText KeywordReminderText;

	// Soft, so loading a table of these rows does not load the icons; the texture has to be loaded
	// before it can be shown.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KeywordDescription")
	TSoftObjectPtr<UTexture2D> ReminderIconTexture;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KeywordDescription")
	EKeywordDescriptionCategory KeywordCategory;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KeywordDescription")
	EKeywordDescriptionTextFormattingId FormattingId;
};
