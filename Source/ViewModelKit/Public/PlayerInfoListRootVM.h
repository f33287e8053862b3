/*
 * Declares a bindable list of player view models together with two const queries: a power lookup
 * by id, and a hidden-killer check that widgets can bind to as if it were a field.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "PlayerInfoListRootVM.generated.h"

class UPlayerInfoVM;
class UPowerLoadoutPartVM;

// The player information screen: its players and whether character classes are used.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UPlayerInfoListRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UPlayerInfoListRootVM();

	// Not marked FieldNotify, unlike IsKillerInfoHidden, so a binding is not told when the result
	// changes and callers have to ask again.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UPowerLoadoutPartVM* FindCharacterPowerVMByPowerId(const FName itemId) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	bool IsKillerInfoHidden() const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UPlayerInfoVM*> _playerInfoListData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isUsingCharacterClass;
};
