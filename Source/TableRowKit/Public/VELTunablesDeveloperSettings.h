#pragma once

#include "CoreMinimal.h"
#include "Engine/DeveloperSettings.h"
#include "GameplayTagContainer.h"
#include "VELTunablesDeveloperSettings.generated.h"

// The priorities of tunable overrides, as gameplay tags in order.
UCLASS(BlueprintType, Blueprintable)
class TABLEROWKIT_API UVELTunablesDeveloperSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	UVELTunablesDeveloperSettings();

protected:
	UPROPERTY(EditAnywhere, Category = "VELTunablesDeveloperSettings")
	TArray<FGameplayTag> Priorities;
};
