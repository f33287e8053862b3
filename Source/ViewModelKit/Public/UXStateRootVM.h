/*
 * Stores the UX state as gameplay tags in two forms, a field per layer and a map keyed by layer,
 * for both the active and the previous state. The class declares only storage and a constructor,
 * so code that writes a layer's field writes its map entry separately. Each property is a
 * notifying field that a widget can bind to.
 */
#pragma once

#include "CoreMinimal.h"
#include "EUXStateLayer.h"
#include "GameplayTagContainer.h"
#include "ViewModelBase.h"
#include "UXStateRootVM.generated.h"

// The active and previous UX state of each layer of the interface.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UUXStateRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UUXStateRootVM();

private:
	// Declaration order gives the notification index: this field is 0, _previousGameFlowUXState is
	// 5 and the two maps are 10 and 11. Inserting or moving a property shifts the indices after
	// it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTag _activeGameFlowUXState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTag _activeNavigationUXState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTag _activeLowOverlayUXState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTag _activeOverlayUXState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTag _activeSystemPromptUXState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTag _previousGameFlowUXState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTag _previousNavigationUXState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTag _previousLowOverlayUXState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTag _previousOverlayUXState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTag _previousSystemPromptUXState;

	// Starts empty, so a layer without an entry has to be expected when reading.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TMap<EUXStateLayer, FGameplayTag> _activeUXStateMapping;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TMap<EUXStateLayer, FGameplayTag> _previousUXStateMapping;
};
