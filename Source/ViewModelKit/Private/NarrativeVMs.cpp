/*
 * Constructs the narrative collection models and defines a pair of ids that can serve as a hash
 * key. The setters have empty bodies, so the selection and preview stay as constructed. The pair's
 * equality and hash work together and must cover the same fields.
 */
#include "NarrativeCollectibleIdInteractionTagIdPair.h"
#include "NarrativeCollectibleRewardVM.h"
#include "NarrativeCollectibleRewardsList.h"
#include "NarrativeCollectibleVM.h"
#include "NarrativeCollectionVM.h"
#include "NarrativeCollectionsRootVM.h"

UNarrativeCollectionsRootVM::UNarrativeCollectionsRootVM()
{
	// Named here, while the current preview below is cast from 0, so the two need not start on the
	// same menu.
	_switchMenuForSelectedCollectible = ENarrativeCollectionObjectPreviewMenu::Collectible;
	_currentCollectionObjectPreview = ENarrativeCollectionObjectPreviewMenu(0);
}

void UNarrativeCollectionsRootVM::SetCurrentCollectionObjectPreview(
	const ENarrativeCollectionObjectPreviewMenu currentCollectionObjectPreview)
{
}

void UNarrativeCollectionsRootVM::SetIsCollectionMenuMapLoaded(const bool isCollectionMenuMapLoaded) {}

void UNarrativeCollectionsRootVM::SetSelectedCollectible(UNarrativeCollectibleVM* selectedCollectible) {}

UNarrativeCollectionVM::UNarrativeCollectionVM()
{
	_title = FText::GetEmpty();
}

UNarrativeCollectibleVM::UNarrativeCollectibleVM()
{
	_id = TEXT("");
	_title = FText::GetEmpty();
	_description = FText::GetEmpty();
}

void UNarrativeCollectibleVM::SetIsNew(bool isNew) {}

UNarrativeCollectibleRewardVM::UNarrativeCollectibleRewardVM()
{
	_rewardText = FText::GetEmpty();
}

FNarrativeCollectibleIdInteractionTagIdPair::FNarrativeCollectibleIdInteractionTagIdPair()
{
	CollectibleId = TEXT("");
	InteractionTagId = TEXT("");
}

bool FNarrativeCollectibleIdInteractionTagIdPair::operator==(const FNarrativeCollectibleIdInteractionTagIdPair& Other) const
{
	// Both ids must match; sharing only the collectible id does not make two pairs equal.
	return CollectibleId == Other.CollectibleId && InteractionTagId == Other.InteractionTagId;
}

uint32 GetTypeHash(const FNarrativeCollectibleIdInteractionTagIdPair& Pair)
{
	// Equal pairs must hash equally or set and map lookups miss. A field added to the comparison
	// may be added here, but one hashed here must also be compared.
	return HashCombine(GetTypeHash(Pair.CollectibleId), GetTypeHash(Pair.InteractionTagId));
}

FNarrativeCollectibleRewardsList::FNarrativeCollectibleRewardsList() {}
