/*
 * Holds the display state that the kinds of loadout part share, exposed to Blueprint and to widget
 * bindings through field notification. The fields are private, so derived C++ classes cannot touch
 * them directly, while AllowPrivateAccess still opens them to Blueprint. A plain C++ assignment
 * tells no binding anything: code that changes a value must also broadcast it, for instance with
 * UE_MVVM_SET_PROPERTY_VALUE.
 */
#pragma once

#include "CoreMinimal.h"
#include "EDisabledItemOption.h"
#include "EInventoryItemType.h"
#include "EItemAvailability.h"
#include "EItemRarity.h"
#include "EItemSourceTag.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "BaseLoadoutPartVM.generated.h"

class UKeywordDescriptionVM;
class USpecialEventVM;
class UTexture2D;

// One entry of a player's loadout as menus and the in-match display show it;
// every kind of loadout part derives from it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UBaseLoadoutPartVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UBaseLoadoutPartVM();

	// FieldNotify lets widgets bind to the result, but the engine does not track what a function
	// reads, so the broadcast must come from whoever changes its inputs.
	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	bool GetIsAllowedTooltip() const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FName _itemId;

	// Blueprints and bindings find this property by name, so renaming it to match its underscored
	// neighbours would need a redirect.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EInventoryItemType ItemType;

	// A soft reference neither loads the texture nor keeps it in memory; it resolves to null until
	// something loads it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UTexture2D> _iconTexture;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EItemRarity _rarity;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _stackCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _level;

	// One enum value despite the plural name, not an array of tags.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EItemSourceTag _itemSourceTags;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EItemAvailability _availability;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isEquipped;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isRandomItem;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _displayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _parentDisplayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isParentAvailable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _description;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _subtitleText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _gameplayText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _flavorText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EDisabledItemOption _disabledItemOption;

	// Separate from _disabledItemOption, so a change to one leaves the other as it was.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _disabledMessage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _forceShowTooltip;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _skillCharacterClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _hasCharacterClassForcedChanged;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isCharacterClassItemLocked;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isReducedValue;

	// UPROPERTY keeps the listed objects from garbage collection. Adding or removing entries in
	// place raises no notification by itself.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UKeywordDescriptionVM*> _keywordsVM;

	// Instanced gives each part its own event object instead of one shared with the template.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	USpecialEventVM* _specialEventVM;
};
