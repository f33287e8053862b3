#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "NarrativeCollectibleIdInteractionTagIdPair.generated.h"

// A collectible together with the interaction tag it was found by; maps key rewards by it.
USTRUCT(BlueprintType)
struct VIEWMODELKIT_API FNarrativeCollectibleIdInteractionTagIdPair
{
	GENERATED_BODY()

	FNarrativeCollectibleIdInteractionTagIdPair();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString CollectibleId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString InteractionTagId;

	// Maps compare and hash their keys through these: two pairs are one key when both strings agree.
	bool operator==(const FNarrativeCollectibleIdInteractionTagIdPair& Other) const;
	friend VIEWMODELKIT_API uint32 GetTypeHash(const FNarrativeCollectibleIdInteractionTagIdPair& Pair);
};
