#pragma once

#include "CoreMinimal.h"
#include "LobbyPlayerData.generated.h"

// What the lobby knows of one player before the match.
USTRUCT(BlueprintType)
struct VELMORA_API FLobbyPlayerData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LobbyPlayerData")
	FString PlayerId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LobbyPlayerData")
	bool IsReady = false;
};
