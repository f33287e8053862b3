/*
 * Holds the state that the collections screen binds to, from the list of collections down to the
 * selected collectible and its rewards. Widgets report back through three setters: the previewed
 * object, whether the menu map is loaded, and the selection. Closing the menu is signalled through
 * an event field instead of a stored flag.
 */
#pragma once

#include "CoreMinimal.h"
#include "ENarrativeCollectionObjectPreviewMenu.h"
#include "MVVMEventField.h"
#include "ViewModelBase.h"
#include "NarrativeCollectionsRootVM.generated.h"

class UNarrativeCollectibleRewardVM;
class UNarrativeCollectibleVM;
class UNarrativeCollectionVM;

// The narrative collections screen: its collections, the selected collectible and
// its rewards, and the state of the collection menu.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UNarrativeCollectionsRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UNarrativeCollectionsRootVM();

	UFUNCTION(BlueprintCallable)
	void SetCurrentCollectionObjectPreview(const ENarrativeCollectionObjectPreviewMenu currentCollectionObjectPreview);

	UFUNCTION(BlueprintCallable)
	void SetIsCollectionMenuMapLoaded(const bool isCollectionMenuMapLoaded);

	UFUNCTION(BlueprintCallable)
	void SetSelectedCollectible(UNarrativeCollectibleVM* selectedCollectible);

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UNarrativeCollectionVM*> _collectionsData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isFTUE;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isCollectionMenuMapLoaded;

	// Has the same enum type as the current preview below but is a separate field; the preview
	// setter is named for the other one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	ENarrativeCollectionObjectPreviewMenu _switchMenuForSelectedCollectible;

	// An event field carries no value: the notification itself is the message, so there is nothing
	// to reset afterwards.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FMVVMEventField _closeCollectionMenuEventField;

	// Kept beside the selection, not inside it, so a new selection needs this list renewed too, or
	// the former rewards stay on show.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UNarrativeCollectibleRewardVM*> _narrativeCollectionMenuSelectedRewards;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	ENarrativeCollectionObjectPreviewMenu _currentCollectionObjectPreview;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UNarrativeCollectibleVM* _selectedCollectible;
};
