/*
 * Extends the base dolly, which has the killer's husk, with husks for survivors, kept in a map
 * from survivor to husk. Each new one is announced to Blueprint.
 */
#pragma once

#include "CoreMinimal.h"
#include "K40SecurityCorridorCameraDolly.h"
#include "Templates/SubclassOf.h"
#include "K40SecurityCorridorKillerCameraDolly.generated.h"

class AK40SecurityCorridorHusk;
class ASurvivor;
class UAnimInstance;

// The killer's camera dolly in the K40 security corridor, with one husk per survivor.
UCLASS(Blueprintable)
class AK40SecurityCorridorKillerCameraDolly : public AK40SecurityCorridorCameraDolly
{
	GENERATED_BODY()

public:
	CHARK40_API AK40SecurityCorridorKillerCameraDolly();

protected:
	// Passes the new husk as an argument, unlike the killer's event, because the map can hold
	// several.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnSurvivorHuskCreated(AK40SecurityCorridorHusk* survivorHusk);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	AK40SecurityCorridorHusk* GetSurvivorHusk() const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCorridorKillerCameraDolly", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UAnimInstance> _survivorHuskAnimInstanceClass;

	// Unreal does not replicate maps, so the entries exist only on the machine that adds them.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecurityCorridorKillerCameraDolly",
		meta = (AllowPrivateAccess = "TRUE"))
	TMap<ASurvivor*, AK40SecurityCorridorHusk*> _survivorHusks;
};
