/*
 * Offers Blueprint two stateless lookups that take a survivor and return its helper actors as an
 * array by value, the second narrowed by a class.
 */
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"
#include "VELCosmeticModuleUtilities.generated.h"

class ASurvivor;
class ASurvivorCosmeticHelperActor;

// Finds the cosmetic helper actors of a survivor.
UCLASS(BlueprintType, Blueprintable)
class VELCOSMETIC_API UVELCosmeticModuleUtilities : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UVELCosmeticModuleUtilities();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	static TArray<ASurvivorCosmeticHelperActor*> GetCosmeticHelperActorsOfSurvivor(const ASurvivor* survivor);

	// TSubclassOf keeps the class picker to survivor helper actors, but a null class can still be
	// passed.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	static TArray<ASurvivorCosmeticHelperActor*> GetCosmeticHelperActorsOfSurvivorByClass(
		const ASurvivor* survivor, const TSubclassOf<ASurvivorCosmeticHelperActor> cosmeticHelperActorClassType);
};
