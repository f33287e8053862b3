/*
 * Keeps the current role, one selection overall and one per role, and separate lists for killers
 * and survivors. These are independent fields, so code that switches role or character has to keep
 * them in agreement.
 */
#pragma once

#include "CoreMinimal.h"
#include "EPlayerRole.h"
#include "ViewModelBase.h"
#include "CharacterRootVM.generated.h"

class UCharacterVM;

// The root of the character screens: the selections overall and per role, the
// killer and survivor lists and the current role.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UCharacterRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	// The character is passed as const, so listeners receive it for reading.
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSelectCharacterRequested, const UCharacterVM*, CharacterVM);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSelectCharacterRoleRequested, const EPlayerRole, PlayerRole);

	UCharacterRootVM();

	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	TArray<UCharacterVM*> GetSelectedCharacterVMs() const;

	// The argument makes this a lookup and not a bindable field. FName comparison ignores letter
	// case.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCharacterVM* FindCharacterVMByPowerId(const FName itemId) const;

	// BlueprintPure = false gives this const function an execution pin; a const callable would
	// otherwise appear as a pure node, which runs only when its output is read.
	UFUNCTION(BlueprintCallable, BlueprintPure = false)
	void OnSelectCharacterRoleRequested(const EPlayerRole playerRole) const;

	UFUNCTION(BlueprintCallable)
	void SetSelectedCharacterRole(const EPlayerRole playerRole);

	UFUNCTION(BlueprintCallable)
	void SetSelectedCharacterVM(UCharacterVM* characterVM);

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UCharacterVM* _selectedCharacterVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UCharacterVM* _selectedKillerVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UCharacterVM* _selectedSurvivorVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UCharacterVM*> _killerVMs;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UCharacterVM*> _survivorVMs;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EPlayerRole _playerRole;
};
