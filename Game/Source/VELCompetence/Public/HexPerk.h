#pragma once

#include "CoreMinimal.h"
#include "Perk.h"
#include "HexPerk.generated.h"

// A perk bound to a totem that lasts until the totem is cleansed.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELCOMPETENCE_API UHexPerk : public UPerk
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	UPROPERTY(Transient, Replicated)
	bool _isHexActive;
};
