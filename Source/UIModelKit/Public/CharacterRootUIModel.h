/*
 * Takes character and role choices, and the news that chunking is done, through separate
 * Blueprint-callable handlers, and holds the selection manager beside them.
 */
#pragma once

#include "CoreMinimal.h"
#include "EPlayerRole.h"
#include "UIModelBase.h"
#include "CharacterRootUIModel.generated.h"

class UCharacterSelectionManager;
class UCharacterVM;

// Character selection.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UCharacterRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UCharacterRootUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void OnIsAllChunkingDone(bool isDone);

	UFUNCTION(BlueprintCallable)
	void OnSelectCharacterRequested(const UCharacterVM* characterVM);

	UFUNCTION(BlueprintCallable)
	void OnSelectCharacterRoleRequested(const EPlayerRole playerRole);

	// Being a UPROPERTY, the pointer is seen by the garbage collector; Transient keeps it out of
	// saved data.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UCharacterSelectionManager* _characterSelectionManager;
};
