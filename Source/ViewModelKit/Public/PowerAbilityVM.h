/*
 * Carries the texts, icons, video and keywords of one ability for widgets to bind to, along with a
 * description provider reached through an interface. Blueprint can call UpdateDescription, while
 * the remaining content is set field by field. The video and icons are soft references, so
 * creating this object does not load them.
 */
#pragma once

#include "CoreMinimal.h"
#include "DescriptionProvider.h"
#include "UObject/Interface.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "PowerAbilityVM.generated.h"

class UKeywordDescriptionVM;
class UMediaSource;
class UPowerAbilityCategoryVM;
class UTexture2D;

// One ability of a killer's power: who describes it, its texts, category, video,
// the tips for each side and its keywords.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UPowerAbilityVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UPowerAbilityVM();

	UFUNCTION(BlueprintCallable)
	void UpdateDescription();

private:
	// Keeps an object together with its interface pointer. For an object that implements the
	// interface in Blueprint the interface pointer is null, so calls have to go through the
	// generated Execute_ functions on the object.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TScriptInterface<IDescriptionProvider> _descriptionProvider;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _title;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _description;

	// Not Instanced, so this is an ordinary reference and several abilities can point at the same
	// category object.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UPowerAbilityCategoryVM* _abilityCategory;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UMediaSource> _abilityVideoPath;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _killerTipText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UTexture2D> _killerTipIcon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _survivorTipText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UTexture2D> _survivorTipIcon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UKeywordDescriptionVM*> _keywordsVM;
};
