/*
 * Defines the constructors and functions of the module's network helpers: a fence actor, a
 * correction switch, Blueprint queries and a list of objects. The setters have empty bodies and
 * the queries return fixed values, so no state passes from one call to the next.
 */
#include "NetUtils.h"
#include "NetworkFenceActor.h"
#include "NetworkFenceActorRPCProxy.h"
#include "ObjectFastArray.h"
#include "ObjectFastArrayEntry.h"
#include "ServerCorrectionDisablerComponent.h"

ANetworkFenceActor::ANetworkFenceActor() {}

UServerCorrectionDisablerComponent::UServerCorrectionDisablerComponent() {}

bool UServerCorrectionDisablerComponent::GetServerCorrectionEnabled() const
{
	return false;
}

void UServerCorrectionDisablerComponent::Multicast_SetServerCorrectionEnabled_Implementation(const bool enabled, FGameplayTag channel) {}

void UServerCorrectionDisablerComponent::SetServerCorrectionEnabled(const bool enabled, FGameplayTag channel) {}

UNetUtils::UNetUtils() {}

FString UNetUtils::GetPlayerUniqueNetIdString(const APawn* player)
{
	return FString();
}

bool UNetUtils::IsDedicatedServerInstance(const UObject* worldContextObject)
{
	return false;
}

// Only the pointer needs a value here; the base item sets its own replication counters to -1.
FObjectFastArrayEntry::FObjectFastArrayEntry() : Object(nullptr) {}

FObjectFastArray::FObjectFastArray() {}

// Defines the hook that UE_NET_DECLARE_FASTARRAY declares inside the structure, so the two macros
// must stay paired.
UE_NET_IMPLEMENT_FASTARRAY(FObjectFastArray)
