/*
 * Keeps a list of characters beside a pointer to the selected one, replaceable through a setter.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "CharacterListVM.generated.h"

class UCharacterVM;

// A list of characters with the selected one.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UCharacterListVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UCharacterListVM();

	UFUNCTION(BlueprintCallable)
	void SetSelectedCharacterVM(UCharacterVM* characterVM);

private:
	// Stored independently of _characterVMs, so the types do not guarantee that the selection is
	// in the list.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UCharacterVM* _selectedCharacterVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UCharacterVM*> _characterVMs;
};
