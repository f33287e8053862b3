/*
 * Presents one collection as a title, an icon, a pair of dates and a list of collectible view
 * models. The collection has its own dates and its own new state, separate from those of its
 * collectibles, so a change in a collectible does not reach these fields by itself.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "NarrativeCollectionVM.generated.h"

class UNarrativeCollectibleVM;
class UTexture2D;

// One narrative collection with its dates and collectibles.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UNarrativeCollectionVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UNarrativeCollectionVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _title;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UTexture2D> _icon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FDateTime _startDate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FDateTime _endDate;

	// Not Instanced: the list refers to existing collectibles and keeps them alive while it holds
	// them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UNarrativeCollectibleVM*> _collectibles;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isNew;
};
