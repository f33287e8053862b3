#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "LobbyPlayerTagProjectionsRootUIModel.generated.h"

// The tags projected over the lobby's players.
UCLASS(BlueprintType, Blueprintable)
class ULobbyPlayerTagProjectionsRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UIMODELKIT_API ULobbyPlayerTagProjectionsRootUIModel();
};
