/*
 * Carries the data of one customization item in a single flat object, so that different screens
 * can bind to the same fields. The item is identified by names, its state is spread over separate
 * flags, and larger topics such as the store entry, the event, the outfit and the prices are view
 * models of their own. FieldNotify works per field: a widget bound to one flag hears nothing when
 * another changes. Code that fills an object again for another item therefore has to write each
 * field that differs, or values of the former item stay visible.
 */
#pragma once

#include "CoreMinimal.h"
#include "ECustomizationSpecialProperty.h"
#include "EDisabledItemOption.h"
#include "EItemRarity.h"
#include "EItemSourceTag.h"
#include "EPlayerRole.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "CustomizationVM.generated.h"

class UOutfitInfoVM;
class UPriceTagVM;
class USpecialEventVM;
class UStoreItemVM;
class UTexture2D;

// One customization item as the store, the customization screens, rewards and
// item wrappers show it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UCustomizationVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UCustomizationVM();

private:
	// A soft reference: holding the item does not load its icon, and the pointer resolves to null
	// until the texture is in memory.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UTexture2D> _icon;

	// The linked view models are plain references that may be null. Reflection keeps them alive
	// while this object lives, and a change inside one is notified by that object, not by this
	// field.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UStoreItemVM* _storeItemVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	USpecialEventVM* _specialEventVM;

	// The ids are FNames, which compare without regard to case and read as None when unset. Use
	// them for lookups, and not the display texts, which vary with the language.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FName _customizationId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FName _outfitId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FName _facetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FName _variantGroupId;

	// The state flags are independent booleans, and the type itself rules out no combination: an
	// item may be marked owned and locked at once. A widget has to decide which flag wins.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isOwned;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isBuyable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isEquipped;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isUnbreakable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isLocked;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isAvailable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isEnabled;

	// Stored apart from _eventId, so setting one does not set the other.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isEventItem;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FName _eventId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isOutfitPart;

	// The texts are FText, so they can follow a change of language while the game runs.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _displayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _parentName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _collectionDisplayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _description;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EPlayerRole _associatedRole;

	// A plain integer rather than an enum, so the type puts no limit on the value.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _associatedCharacter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _prestigeUnlockLevel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UOutfitInfoVM* _outfitInfoVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _categoryInfo;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EItemRarity _rarity;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _rarityPartInfo;

	// FDateTime stores no time zone, so both sides of a comparison have to use the same one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FDateTime _releaseDate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _grantsMilestonePointOnUnlock;

	// An array, so an item can have several prices or none; handle the empty case before reading
	// the first entry.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UPriceTagVM*> _priceTagVMs;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EItemSourceTag _itemSourceTags;

	// Not exposed to Blueprint graphs, unlike the other fields, which is why it needs no
	// AllowPrivateAccess.
	UPROPERTY(EditAnywhere, FieldNotify)
	ECustomizationSpecialProperty _specialPropertyFlags;

	// Kept as text, so a plain comparison goes character by character: "10.0" would sort before
	// "9.0".
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _inclusionVersion;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _customizationOriginInfo;

	// The option and the message below are separate fields; update both when the reason for
	// disabling an item changes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EDisabledItemOption _disabledItemOption;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _customizationDisabledMessage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _warningMessage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<FText> _specialContent;
};
