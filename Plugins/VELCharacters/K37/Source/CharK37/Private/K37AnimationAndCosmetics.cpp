/*
 * Starts the animation instance with no form active and wolf IK off.
 */
#include "K37AnimInstance.h"
#include "K37SurvivorCosmeticHelperActor.h"

UK37AnimInstance::UK37AnimInstance()
{
	_isInVampireForm = false;
	_isInBatForm = false;
	_isInWolfForm = false;
	_enableWolfIk = false;
}

AK37SurvivorCosmeticHelperActor::AK37SurvivorCosmeticHelperActor() {}
