#pragma once

#include "CoreMinimal.h"
#include "AnimNotifyHandler.h"
#include "CosmeticHelperActor.h"
#include "VELPlayerCosmeticHelperActor.generated.h"

class AVELPlayer;
class UCustomizedSkeletalMesh;
class UMaterialHelper;

// The cosmetic side of a player: the player's mesh and material helper, and
// whether the local viewer is watching that player. Animation notifies reach it
// through its notify-handler part.
UCLASS(Abstract, BlueprintType, Blueprintable)
class VELCOSMETIC_API AVELPlayerCosmeticHelperActor : public ACosmeticHelperActor, public IAnimNotifyHandler
{
	GENERATED_BODY()

public:
	AVELPlayerCosmeticHelperActor();

protected:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCustomizedSkeletalMesh* GetCustomizedSkeletalMesh() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	UMaterialHelper* GetMaterialHelper() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	AVELPlayer* GetPlayer() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsLocallyObserved() const;

	UFUNCTION(BlueprintCallable, BlueprintImplementableEvent, BlueprintCosmetic)
	void Cosmetic_OnIsLocallyObservingPlayerChanged(bool isLocallyObservingPlayer);

	UFUNCTION(BlueprintCallable, BlueprintImplementableEvent, BlueprintCosmetic)
	void Cosmetic_OnPlayerLinked(AVELPlayer* playerLinked);
};
