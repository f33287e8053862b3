/*
 * Brings together a character's identity, artwork, store entry, prestige and power so that several
 * screens can bind to one object. Nested view models announce their own changes, so a new prestige
 * value, for example, is not reported by the character. C++ code outside the class cannot reach
 * the private fields, though Blueprint can.
 */
#pragma once

#include "CoreMinimal.h"
#include "EPlayerRole.h"
#include "KillerAttributes.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "CharacterVM.generated.h"

class UPowerLoadoutPartVM;
class UPrestigeVM;
class UStoreItemVM;
class UTexture2D;
class UTimerFlagVM;

// One playable character as the lists, the selection and the item wrappers show it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UCharacterVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UCharacterVM();

private:
	// Soft, like _hudIconImage, so a long character list does not pull every texture into memory;
	// load it before drawing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UTexture2D> _icon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _displayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UStoreItemVM* _storeItemVM;

	// _itemId, _characterId and _characterIndex are three separate identifiers; do not pass one
	// where another is expected.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FName _itemId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isEnabled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EPlayerRole _playerRole;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UPrestigeVM* _prestigeVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FName _characterId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _characterIndex;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _backstory;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UTexture2D> _hudIconImage;

	// An FName holding a path, not an asset reference: it keeps nothing loaded, and cooking does
	// not follow it as a dependency.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FName _backgroundImagePath;

	// Held by value, so it exists for survivors too; _playerRole tells which role the character
	// has.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FKillerAttributes _killerAttributes;

	// Instanced, so each character gets its own power object, while _storeItemVM and _prestigeVM
	// are plain references.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UPowerLoadoutPartVM* _equippedPower;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isEquipped;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _hasNonSelectedPerks;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isDlcLockedKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _newItemsCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _dlcUiOrder;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isBaseCharacter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isTrialCharacter;

	// Independent of _isTrialCharacter. A new UTimerFlagVM starts as a Limited flag with empty
	// timer text, so the text must be filled in before the flag can show a time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UTimerFlagVM* _trialTimeFlag;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isLegacyRewardPrestigeEnabled;
};
