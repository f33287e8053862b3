/*
 * Defines the constructors of the killer's pickup and recall interactions and of the survivors'
 * projectile removal interactions. The bodies are empty, so new objects start with what their base
 * classes and in-class initialisers provide.
 */
#include "K40KillerPickupAttachedProjectileInteraction.h"
#include "K40RecallProjectileInteraction.h"
#include "K40SurvivorRemoveProjectileFromOtherInteraction.h"
#include "K40SurvivorRemoveProjectileFromSelfInteraction.h"
#include "K40SurvivorRemoveProjectileInteraction.h"

UK40KillerPickupAttachedProjectileInteraction::UK40KillerPickupAttachedProjectileInteraction() {}

UK40RecallProjectileInteraction::UK40RecallProjectileInteraction() {}

UK40SurvivorRemoveProjectileInteraction::UK40SurvivorRemoveProjectileInteraction() {}

UK40SurvivorRemoveProjectileFromSelfInteraction::UK40SurvivorRemoveProjectileFromSelfInteraction() {}

UK40SurvivorRemoveProjectileFromOtherInteraction::UK40SurvivorRemoveProjectileFromOtherInteraction() {}
