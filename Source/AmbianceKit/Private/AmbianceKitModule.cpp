/*
 * Registers the module with the engine's default module class and defines the lobby's two static
 * calls. Both bodies are empty: they return at once, read none of their arguments and leave the
 * manager and the assets as they were.
 */
#include "LobbyAmbiancesManagement.h"
#include "Modules/ModuleManager.h"

ULobbyAmbiancesManagement::ULobbyAmbiancesManagement() {}

void ULobbyAmbiancesManagement::ManageAmbianceForLobby(UVURovaradoDuzuzor* ambianceManager, const bool bOverrideTransition,
	const float transitionDuration, const FGameplayTag gameplayTag, const EVELCameraViewType currentState,
	const EVELCameraViewType newState, UAmbianceManagerDataAsset* shopAmbiance, UAmbianceManagerDataAsset* collectionsAmbiance,
	UAmbianceManagerDataAsset* archiveAmbiance, UAmbianceManagerDataAsset* razoPreviewAmbiance, UAmbianceManagerDataAsset* prestigeAmbiance)
{
}

void ULobbyAmbiancesManagement::SetOfferingState(UVURovaradoDuzuzor* ambianceManager, bool isEnable) {}

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, AmbianceKit)
