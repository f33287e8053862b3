#pragma once

#include "CoreMinimal.h"
#include "BaseModifierContainer.h"
#include "ItemAddon.generated.h"

// An add-on that modifies its power or item while it is carried.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UItemAddon : public UBaseModifierContainer
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	UPROPERTY(Transient, Replicated)
	FName _addonItemId;
};
