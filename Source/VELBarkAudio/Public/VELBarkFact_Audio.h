/*
 * Adds a concrete, Blueprint-extendable class to the KilnBark fact provider base, with no
 * properties or functions of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnBarkFactProvider.h"
#include "VELBarkFact_Audio.generated.h"

// The provider of audio facts.
UCLASS(BlueprintType, Blueprintable)
class VELBARKAUDIO_API UVELBarkFact_Audio : public UKilnBarkFactProvider
{
	GENERATED_BODY()

public:
	UVELBarkFact_Audio();
	~UVELBarkFact_Audio() override;
};
