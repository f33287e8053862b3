/*
 * Holds an editable array of overrides, each pairing a row handle with a value; the array is
 * private to C++, yet Blueprints reach it through AllowPrivateAccess.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "VELTunableRowHandleOverride.h"
#include "VELTunableOverrides.generated.h"

// An asset of replacement values for tunables.
UCLASS(BlueprintType, Blueprintable)
class TABLEROWKIT_API UVELTunableOverrides : public UDataAsset
{
	GENERATED_BODY()

public:
	UVELTunableOverrides();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELTunableOverrides", meta = (AllowPrivateAccess = "TRUE"))
	TArray<FVELTunableRowHandleOverride> _overrides;
};
