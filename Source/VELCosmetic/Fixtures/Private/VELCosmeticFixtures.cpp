/*
 * Gives the two fixture actors non-zero defaults, Charges 3 and Outfit "Default", and registers
 * their module.
 */
#include "FixtureKillerCosmeticActor.h"
#include "FixtureSurvivorCosmeticActor.h"
#include "Modules/ModuleManager.h"

AFixtureKillerCosmeticActor::AFixtureKillerCosmeticActor() : Charges(3) {}

AFixtureSurvivorCosmeticActor::AFixtureSurvivorCosmeticActor() : Outfit(TEXT("Default")) {}

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, VELCosmeticFixtures)
