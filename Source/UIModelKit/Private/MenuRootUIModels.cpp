/*
 * Gives the menu models, and several that react to events in play, their constructors and event
 * handlers. The bodies are empty: a constructor adds nothing to what the base class and the member
 * defaults set up, and a handler returns without touching its model. The definitions share no
 * state, so their order in the file has no effect. Where a header marks a handler as UFUNCTION,
 * Unreal's generated code calls it through that signature, so the name and parameters have to
 * change in both places together.
 */
#include "BugReportRootUIModel.h"
#include "ChallengeRootUIModel.h"
#include "CharacterRootUIModel.h"
#include "ChunkingRootUIModel.h"
#include "CinematicRootUIModel.h"
#include "ConsentRootUIModel.h"
#include "CustomGameMapSelectionUIModel.h"
#include "EventMealCardRootUIModel.h"
#include "FriendsRootUIModel.h"
#include "InboxRootUIModel.h"
#include "InputMappingRootUIModel.h"
#include "LobbyPlayerTagProjectionsRootUIModel.h"
#include "NarrativeCollectionsRootUIModel.h"
#include "PlayerInfoListUIModel.h"
#include "PlayerProfileUIModel.h"
#include "RiftRootUIModel.h"
#include "SettingsRootUIModel.h"
#include "TomesRootUIModel.h"
#include "TrialInfoRootUIModel.h"
#include "UXStateRootUIModel.h"
#include "VelStatsRootUIModel.h"

// Runs for the class default object as well as for real instances, at a time when no game world
// need exist, so work that needs a world does not belong in a constructor of these models.
UPlayerInfoListUIModel::UPlayerInfoListUIModel() {}

void UPlayerInfoListUIModel::OnControlModeChanged(EControlMode controlMode) {}

void UPlayerInfoListUIModel::OnGameEnded() {}

void UPlayerInfoListUIModel::OnLevelReadyToPlay() {}

// The new holder comes first and the previous one second. Both have the same type, so swapped
// arguments would compile without a warning.
void UPlayerInfoListUIModel::OnObsessionChanged(ASurvivor* newObsession, ASurvivor* previousObsession) {}

UCharacterRootUIModel::UCharacterRootUIModel() {}

void UCharacterRootUIModel::OnIsAllChunkingDone(bool isDone) {}

// The view model arrives as const, so it can be read but not changed through this pointer.
void UCharacterRootUIModel::OnSelectCharacterRequested(const UCharacterVM* characterVM) {}

void UCharacterRootUIModel::OnSelectCharacterRoleRequested(const EPlayerRole playerRole) {}

UConsentRootUIModel::UConsentRootUIModel() {}

void UConsentRootUIModel::OnAcceptButtonClicked() {}

void UConsentRootUIModel::OnConsentEnter() {}

void UConsentRootUIModel::OnDeclineButtonClicked() {}

UNarrativeCollectionsRootUIModel::UNarrativeCollectionsRootUIModel() {}

UInputMappingRootUIModel::UInputMappingRootUIModel() {}

void UInputMappingRootUIModel::OnControlModeChanged(EControlMode controlMode) {}

void UInputMappingRootUIModel::OnLevelReadyToPlay() {}

URiftRootUIModel::URiftRootUIModel() {}

void URiftRootUIModel::OnRiftTransitionRequested() {}

UTrialInfoRootUIModel::UTrialInfoRootUIModel() {}

void UTrialInfoRootUIModel::OnLevelReadyToPlay() {}

UEventMealCardRootUIModel::UEventMealCardRootUIModel() {}

void UEventMealCardRootUIModel::OnLevelReadyToPlay() {}

UVelStatsRootUIModel::UVelStatsRootUIModel() {}

void UVelStatsRootUIModel::OnVelStatsUpdateRequested() {}

UCinematicRootUIModel::UCinematicRootUIModel() {}

void UCinematicRootUIModel::OnIntroMovieRequested() {}

UPlayerProfileUIModel::UPlayerProfileUIModel() {}

void UPlayerProfileUIModel::OnExitGameRequested() {}

UTomesRootUIModel::UTomesRootUIModel() {}

ULobbyPlayerTagProjectionsRootUIModel::ULobbyPlayerTagProjectionsRootUIModel() {}

UFriendsRootUIModel::UFriendsRootUIModel() {}

UChallengeRootUIModel::UChallengeRootUIModel() {}

UChunkingRootUIModel::UChunkingRootUIModel() {}

UBugReportRootUIModel::UBugReportRootUIModel() {}

UInboxRootUIModel::UInboxRootUIModel() {}

USettingsRootUIModel::USettingsRootUIModel() {}

UCustomGameMapSelectionUIModel::UCustomGameMapSelectionUIModel() {}

UUXStateRootUIModel::UUXStateRootUIModel() {}
