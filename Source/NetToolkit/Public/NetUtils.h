/*
 * Declares static Blueprint queries about a player's network identity and the kind of server.
 */
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "NetUtils.generated.h"

// A forward declaration is enough, since only a pointer to the pawn appears here.
class APawn;

// Network queries for Blueprints.
UCLASS(Blueprintable, BlueprintType)
class NETTOOLKIT_API UNetUtils : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UNetUtils();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	static FString GetPlayerUniqueNetIdString(const APawn* player);

	// Without BlueprintPure the node has execution pins and runs when the flow reaches it.
	UFUNCTION(BlueprintCallable)
	static bool IsDedicatedServerInstance(const UObject* worldContextObject);
};
