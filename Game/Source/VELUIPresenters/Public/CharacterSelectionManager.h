#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "CharacterSelectionManager.generated.h"

// Keeps the character and role that the local player has chosen in the menus.
UCLASS(BlueprintType, Blueprintable)
class VELUIPRESENTERS_API UCharacterSelectionManager : public UObject
{
	GENERATED_BODY()

public:
	UCharacterSelectionManager();
};
