/*
 * Offers a list of maps to the widgets and tracks which one is selected and whether all of them
 * are.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "CustomGameMapSelectionRootVM.generated.h"

class UMapInfoVM;

// The map selection of a custom game; it owns the map view models it offers.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UCustomGameMapSelectionRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UCustomGameMapSelectionRootVM();

	// _selectedMap can also be written directly from Blueprint, and such a write does not pass
	// through this method.
	UFUNCTION(BlueprintCallable)
	void SetSelectedMap(UMapInfoVM* selectedMap);

private:
	// Instanced makes the maps subobjects of this view model, so duplicating it duplicates them
	// too.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UMapInfoVM*> _maps;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _areAllMapsSelected;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UMapInfoVM* _selectedMap;
};
