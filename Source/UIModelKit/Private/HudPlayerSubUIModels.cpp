/*
 * Provides constructors for a family of player sub-models and the data types around them. The one
 * handler ignores its value, and the one constructor with a body picks an instantiation type, so a
 * new class entry starts as KillerSelfOnly.
 */
#include "HudAntiCampSelfUnhookUIModel.h"
#include "HudDeepWoundMeterUIModel.h"
#include "HudPlayerBaseSubUIModel.h"
#include "HudPlayerSubUIModelKitForKillerDataAsset.h"
#include "HudPlayerSubUIModelKitForKillerDataRegistry.h"
#include "HudPlayerSubUIModelClass.h"
#include "HudSelfRecoveryUIModel.h"
#include "HudSurvivorActivitySubUIModel.h"
#include "K044SurvivorSinSubUIModel.h"

UHudPlayerBaseSubUIModel::UHudPlayerBaseSubUIModel() {}

UK044SurvivorSinSubUIModel::UK044SurvivorSinSubUIModel() {}

void UK044SurvivorSinSubUIModel::OnSinChargePercentChanged(float sinChargePercent) {}

UHudAntiCampSelfUnhookUIModel::UHudAntiCampSelfUnhookUIModel() {}

UHudDeepWoundMeterUIModel::UHudDeepWoundMeterUIModel() {}

UHudSelfRecoveryUIModel::UHudSelfRecoveryUIModel() {}

UHudSurvivorActivitySubUIModel::UHudSurvivorActivitySubUIModel() {}

UHudPlayerSubUIModelKitForKillerDataRegistry::UHudPlayerSubUIModelKitForKillerDataRegistry() {}

UHudPlayerSubUIModelKitForKillerDataAsset::UHudPlayerSubUIModelKitForKillerDataAsset() {}

FHudPlayerSubUIModelClass::FHudPlayerSubUIModelClass()
{
	// The assignment runs after member initialisation, so it wins over any default given in the
	// declaration.
	InstantiationType = EHudPlayerSubUIModelInstantiationType::KillerSelfOnly;
}
