#pragma once

#include "CoreMinimal.h"
#include "CustomizationBaseAnalytics.h"
#include "CustomizationLobbyAnalytics.generated.h"

// A customization with the id of the lobby.
USTRUCT(BlueprintType)
struct FCustomizationLobbyAnalytics : public FCustomizationBaseAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomizationLobbyAnalytics")
	FString LobbyId;
};
