/*
 * Describes an item's place among outfits in both directions: upwards to a parent, downwards to
 * children. The parts are held as view models ready for display, while parent and children are
 * given by id and must be looked up elsewhere.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "OutfitInfoVM.generated.h"

class UOutfitPartInfoVM;

// How a customization item relates to outfits: what it is, the parts of its outfit,
// its parent and its children.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UOutfitInfoVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UOutfitInfoVM();

private:
	// Independent of the part flag below; the types alone do not stop both from being set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isOutfit;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isOutfitPart;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isUnbreakable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UOutfitPartInfoVM*> _outfitComposition;

	// An FName can be None, which can stand for no parent.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FName _parentId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _parentName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<FName> _childrenIds;
};
