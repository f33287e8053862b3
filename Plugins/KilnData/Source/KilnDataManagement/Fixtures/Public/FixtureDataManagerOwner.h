#pragma once

#include "CoreMinimal.h"
#include "KilnHaveDataManagerComponent.h"
#include "UObject/Object.h"
#include "FixtureDataManagerOwner.generated.h"

// Owns a data manager natively, keeping the interface's native answer.
UCLASS(Blueprintable)
class KILNDATAMANAGEMENTFIXTURES_API UFixtureDataManagerOwner : public UObject, public IKilnHaveDataManagerComponent
{
	GENERATED_BODY()
};
