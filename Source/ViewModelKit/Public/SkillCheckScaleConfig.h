#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "SkillCheckScaleConfig.generated.h"

// The scales of the in-match display and of the skill check.
USTRUCT(BlueprintType)
struct VIEWMODELKIT_API FSkillCheckScaleConfig
{
	GENERATED_BODY()

	FSkillCheckScaleConfig();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	float HudScale;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	float SkillCheckScale;
};
