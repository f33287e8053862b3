/*
 * Supplies default tuning for three bot skills; the tunable parameters declared in their headers
 * are not set here and keep their own type's defaults.
 */
#include "AISkill_Interaction_K37BatTeleport.h"
#include "AISkill_Interaction_K37FlamePillar.h"
#include "AISkill_Interaction_K37FormSwitch.h"
#include "AISkill_Interaction_K37WolfBite.h"
#include "EAISkillK37WolfBiteState.h"

UAISkill_Interaction_K37BatTeleport::UAISkill_Interaction_K37BatTeleport()
{
	MaxVerticalGoalRange = 200.0f;
	MaxKillerRange = 4800.0f;
	VaultSearchInterval = 0.5f;
}

UAISkill_Interaction_K37FormSwitch::UAISkill_Interaction_K37FormSwitch()
{
	InteractionDelay = 0.5f;
}

UAISkill_Interaction_K37WolfBite::UAISkill_Interaction_K37WolfBite()
{
	ChargeDistance = 375.0f;
	// A fraction of the charge: for a charge of 2 seconds, 0.7 falls at 1.4 seconds.
	StartAimAtChargePercent = 0.7f;
	PathBiteAngleAdjust = 0.5f;
	BiteStartAdjustDistance = 20.0f;
	NavRaycastHitTargetDistanceMargin = 100.0f;
	BiteDistance = 700.0f;
	ChainBiteMargin = 150.0f;
}
