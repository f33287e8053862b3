/*
 * Holds four lookup tables for collections, collectibles and rewards, all of them run-time state
 * that is left out of saved data.
 */
#pragma once

#include "CoreMinimal.h"
#include "NarrativeCollectibleIdInteractionTagIdPair.h"
#include "NarrativeCollectibleRewardsList.h"
#include "UIModelBase.h"
#include "NarrativeCollectionsRootUIModel.generated.h"

class UNarrativeCollectibleVM;
class UNarrativeCollectionVM;

// The narrative collections: view models cached by id, and how collectibles map to their
// rewards and collections.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UNarrativeCollectionsRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UNarrativeCollectionsRootUIModel();

private:
	// Being a reflected property, the map keeps its view models visible to the garbage collector.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FString, UNarrativeCollectionVM*> _collectionVMCache;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FString, UNarrativeCollectibleVM*> _collectibleVMCache;

	// A pair occurs at most once as a key, so several rewards for one pair belong in its list.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FNarrativeCollectibleIdInteractionTagIdPair, FNarrativeCollectibleRewardsList> _collectibleRewardMapping;

	// Several collectibles may share a collection, but one collectible id leads to a single
	// collection id.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FString, FString> _collectibleIdToCollectionIdMapping;
};
