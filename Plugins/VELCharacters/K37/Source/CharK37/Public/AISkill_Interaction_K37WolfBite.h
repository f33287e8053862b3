/*
 * Declares the tuning for a bot's wolf bite, from the distance check and charge through aiming to
 * the bite and the next one in the chain. The plain floats get defaults in the constructor and the
 * tunable parameters from their own type; values edited in a Blueprint replace either.
 */
#pragma once

#include "CoreMinimal.h"
#include "AISkill_Interaction_KillerPower.h"
#include "AITunableParameter.h"
#include "AISkill_Interaction_K37WolfBite.generated.h"

// A bot's use of the chained wolf bite: charging, aiming, biting and adjusting between bites.
UCLASS(Blueprintable)
class CHARK37_API UAISkill_Interaction_K37WolfBite : public UAISkill_Interaction_KillerPower
{
	GENERATED_BODY()

public:
	UAISkill_Interaction_K37WolfBite();

	// Forms a window with MaximumChargeDistance, so the minimum has to stay at or below the
	// maximum or no distance fits.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37WolfBite")
	FAITunableParameter MinimumChargeDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37WolfBite")
	FAITunableParameter MaximumChargeDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37WolfBite")
	FAITunableParameter MaxBiteHoldTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37WolfBite")
	float ChargeDistance;

	// Expects a fraction from 0 to 1, where 1 is a full charge; entering 70 for 70 percent would
	// put the start of aiming out of reach.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37WolfBite")
	float StartAimAtChargePercent;

	// This angle and the next are the two ends of one range over distance, so tune them as a pair.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37WolfBite")
	FAITunableParameter FacingDirectionAngleAtMaxDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37WolfBite")
	FAITunableParameter FacingDirectionAngleAtZeroDistance;

	// Counted per metre, while Unreal distances are in centimetres by default: the 700 of
	// BiteDistance is 7 metres, so a distance has to be divided by 100 before it is combined with
	// this value.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37WolfBite")
	FAITunableParameter AimVelocityPercentagePerMeter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37WolfBite")
	FAITunableParameter AimAtPredictedLocationChance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37WolfBite")
	float PathBiteAngleAdjust;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37WolfBite")
	FAITunableParameter CameraLerpOverride;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37WolfBite")
	float BiteStartAdjustDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37WolfBite")
	float NavRaycastHitTargetDistanceMargin;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37WolfBite")
	float BiteDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37WolfBite")
	float ChainBiteMargin;
};
