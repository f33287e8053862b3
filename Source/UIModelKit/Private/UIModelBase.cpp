/*
 * Supplies the native defaults a UI model falls back on, together with the constructors and
 * handlers of the kit's manager, its resolver and the two HUD event wrappers. The three base hooks
 * carry the _Implementation suffix of Unreal's native events: callers use the plain name, and an
 * override in Blueprint or C++ takes the place of the body given here.
 */
#include "CoreGlobalVMResolver.h"
#include "HUDLevelReadyToPlayEventWrapper.h"
#include "HUDPlayerObserverEventWrapper.h"
#include "UIModelBase.h"
#include "UIModelData.h"
#include "UIModelKitManager.h"

UUIModelBase::UUIModelBase() {}

void UUIModelBase::InitializeModel_Implementation(UWorld* World) {}

void UUIModelBase::DeinitializeModel_Implementation() {}

UMVVMViewModelBase* UUIModelBase::GetOrCreateRootVM_Implementation()
{
	// Without an override a model has no root view model, so callers have to allow for null.
	return nullptr;
}

FUIModelData::FUIModelData() {}

UUIModelKitManager::UUIModelKitManager() {}

void UUIModelKitManager::InitializeUIModelKit(const TSoftObjectPtr<UDataTable> uiModelDB) {}

void UUIModelKitManager::InitializeUIModelKitFromDataRegistry(const TSoftObjectPtr<UDataRegistry> uiModelDR) {}

void UUIModelKitManager::OnViewportCreated() {}

UCoreGlobalVMResolver::UCoreGlobalVMResolver() {}

UHUDLevelReadyToPlayEventWrapper::UHUDLevelReadyToPlayEventWrapper() {}

void UHUDLevelReadyToPlayEventWrapper::OnPlayerStateChanged(const APlayerState* playerState) {}

UHUDPlayerObserverEventWrapper::UHUDPlayerObserverEventWrapper() {}

void UHUDPlayerObserverEventWrapper::OnLocallyObservedChanged() const {}

void UHUDPlayerObserverEventWrapper::OnPlayerReplacedByBot(const FGameplayTag gameEventType, const FGameEventData& gameEventData) const {}
