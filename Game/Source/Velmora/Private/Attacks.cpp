/*
 * Holds the bodies that run when the attack's client and server calls arrive; both are empty.
 */
#include "VELAttack.h"

void UVELAttack::Client_ReceiveHitResult_Implementation(ACharacter* target, bool isHit, FActionPredictionKey predictionKey) {}

void UVELAttack::Server_HitTarget_Implementation(ACharacter* target, float hitTime, FActionPredictionKey predictionKey) {}
