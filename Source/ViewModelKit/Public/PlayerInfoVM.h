/*
 * Bundles the identity, status, score and loadout of one player into notifying fields that
 * Blueprint reads and writes directly; the constructor is the one method declared. The nested view
 * models are Instanced, so they can be edited inline and are duplicated with their owner instead
 * of being shared between players. The list's root view model holds one of these objects for a
 * player, and widgets reach the profile and loadout parts through it.
 */
#pragma once

#include "CoreMinimal.h"
#include "EGameState.h"
#include "EObsessionUIState.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "PlayerInfoVM.generated.h"

// Forward declarations are enough because the class holds pointers to these types; code that
// dereferences one has to include its header.
class UCharacterVM;
class UMenuAddonLoadoutPartVM;
class UMenuClassLoadoutPartVM;
class UMenuItemLoadoutPartVM;
class UMenuOfferingLoadoutPartVM;
class UMenuPerkLoadoutPartVM;
class UMenuPowerLoadoutPartVM;
class UMenuSkillLoadoutPartVM;
class UPublicPlayerProfileVM;
class UTexture2D;

// Everything the player information screen shows of one player; it owns the
// loadout, character and profile view models it holds.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UPlayerInfoVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UPlayerInfoVM();

private:
	// The root view model has a flag of the same name. They are separate properties, so setting
	// one does not by itself change the other. A plain C++ assignment to a FieldNotify property
	// also does not broadcast the change to bindings.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isUsingCharacterClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UPublicPlayerProfileVM* _publicPlayerProfileVM;

	// A soft pointer keeps the asset's path without loading the texture; it resolves to null until
	// something has loaded it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UTexture2D> _characterPortraitIcon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _characterName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isReported;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _playerScore;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EGameState _playerState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isABot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isLocalPlayer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isOffNetwork;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isReportable;

	// The level view model inside _publicPlayerProfileVM has its own _prestigeLevel; this is a
	// separate value and is written separately.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _prestigeLevel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _ping;

	// Kept apart from _isInfoHidden, so all four combinations of the two flags can be represented.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isCensored;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isInfoHidden;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EObsessionUIState _obsessionUIState;

	// Instanced applies to the elements of the array, and UPROPERTY lets the garbage collector see
	// them; a plain array of raw pointers would not keep them alive.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UMenuPerkLoadoutPartVM*> _perkVMs;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UMenuSkillLoadoutPartVM*> _skillVMs;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UMenuPowerLoadoutPartVM* _powerVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UMenuItemLoadoutPartVM* _itemVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UCharacterVM* _characterVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UMenuAddonLoadoutPartVM*> _addonVMs;

	// Has the same type as _itemVM and _eventItemVM, so the three can be filled at once, but the
	// compiler cannot catch one being assigned in place of another.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UMenuItemLoadoutPartVM* _specialItemVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UMenuItemLoadoutPartVM* _eventItemVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UMenuOfferingLoadoutPartVM* _offeringVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UMenuClassLoadoutPartVM* _classVM;
};
