#include "K39AnimInstance.h"
#include "K39KillerCosmeticHelperActor.h"
#include "K39SurvivorCosmeticHelperActor.h"

// Every flag starts false; the threshold is the one authored number.
UK39AnimInstance::UK39AnimInstance()
{
	_tentacleSwingResult = EK39TentacleSwingResult::NoResult;
	_isNearHitLocationThreshold = 500.0f;
	_swingHeightModifier = 0.0f;
}

AK39KillerCosmeticHelperActor::AK39KillerCosmeticHelperActor() {}

AK39TentaclesActor* AK39KillerCosmeticHelperActor::GetTentaclesActor() const
{
	return nullptr;
}

AK39SurvivorCosmeticHelperActor::AK39SurvivorCosmeticHelperActor() {}
