/*
 * Collects the texts, level and store state that a character tooltip binds to, held apart from the
 * character's own view model. The fields are protected, so C++ subclasses can write them and
 * Blueprint access needs no AllowPrivateAccess.
 */
#pragma once

#include "CoreMinimal.h"
#include "EDisabledItemOption.h"
#include "TrialCharacterDescriptionData.h"
#include "ViewModelBase.h"
#include "CharacterTooltipVM.generated.h"

class UStoreItemUnlockInfoVM;

// The tooltip of a character in the store and the selection screens.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UCharacterTooltipVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UCharacterTooltipVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FText _displayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FText _biography;

	// Can be null, so bindings that go through it need a fallback.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	UStoreItemUnlockInfoVM* _unlockInfoVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _level;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool _isNewInStore;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool _isOwned;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool _isTutorialItem;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool _isAvailableInStore;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool _isEnabled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	EDisabledItemOption _disabledItemOption;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FText _characterDisabledMessage;

	// Announced as a whole struct: changing only EventName or RoleText inside it raises no
	// notification, so write the full struct back.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FTrialCharacterDescriptionData _trialCharacterDescriptionData;
};
