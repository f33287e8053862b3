/*
 * Defines the native side of the animation effect helpers: their starting state, the fallback of
 * the notify event, and calls that leave the object unchanged.
 */
#include "AnimEffectBlackBoard.h"
#include "AnimEffectHandler.h"
#include "BoneSocketLocalVelocityEvaluator.h"
#include "MoveComponentToComponent.h"
#include "ResetControlPitchAnimNotify.h"
#include "SocketOrBoneCache.h"

UAnimEffectHandler::UAnimEffectHandler() {}

// Runs when no Blueprint overrides the event; false tells the caller that the notify was not
// handled.
bool UAnimEffectHandler::HandleAnimNotify_Implementation(AActor* player, const FName& notifyName) const
{
	return false;
}

UAnimEffectBlackBoard::UAnimEffectBlackBoard() {}

UMoveComponentToComponent::UMoveComponentToComponent() {}

void UMoveComponentToComponent::Start(USceneComponent* componentToMove, const USceneComponent* target, const float duration) {}

void UMoveComponentToComponent::Stop() {}

UBoneSocketLocalVelocityEvaluator::UBoneSocketLocalVelocityEvaluator()
{
	_trackedBoneSocketNames.Empty();
}

// Gives the zero vector for each name, whether tracked or not.
FVector UBoneSocketLocalVelocityEvaluator::GetLocalVelocity(const FName boneSocketName) const
{
	return FVector::ZeroVector();
}

FSocketOrBoneCache::FSocketOrBoneCache() : _socketName(NAME_None), _notifyName(NAME_None) {}

UResetControlPitchAnimNotify::UResetControlPitchAnimNotify() {}
