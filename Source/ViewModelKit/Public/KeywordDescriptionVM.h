/*
 * Holds the name, description, icon and category of one keyword as fields that widgets can bind
 * to. The styled title is a computed getter, not a stored field, so a binding to it refreshes only
 * when a change is broadcast for the function itself.
 */
#pragma once

#include "CoreMinimal.h"
#include "EKeywordDescriptionCategory.h"
#include "EKeywordDescriptionTextFormattingId.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "KeywordDescriptionVM.generated.h"

class UTexture2D;

// One keyword description of a loadout entry's or an ability's texts.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UKeywordDescriptionVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UKeywordDescriptionVM();

	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	FText GetKeywordStyledTitleText() const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _keywordName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _keywordDescription;

	// A soft reference names the texture without loading it, so the icon must be loaded before it
	// can be drawn.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UTexture2D> _keywordIcon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EKeywordDescriptionCategory _keywordCategory;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EKeywordDescriptionTextFormattingId _keywordFormatingId;
};
