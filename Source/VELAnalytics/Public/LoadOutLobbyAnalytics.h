#pragma once

#include "CoreMinimal.h"
#include "LoadoutBaseAnalytics.h"
#include "LoadOutLobbyAnalytics.generated.h"

// A loadout in the lobby with the player's level and prestige, the character's name and the id of the lobby.
USTRUCT(BlueprintType)
struct FLoadOutLobbyAnalytics : public FLoadoutBaseAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadOutLobbyAnalytics")
	int32 Level;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadOutLobbyAnalytics")
	int32 Prestige;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadOutLobbyAnalytics")
	FString CharacterName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadOutLobbyAnalytics")
	FString LobbyId;
};
