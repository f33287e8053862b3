/*
 * Defines the clock component, whose request delay starts at 10 seconds, and the receiving bodies
 * of its two remote calls.
 */
#include "NetSynchedClock.h"
#include "ServerTimeProviderComponent.h"

UNetSynchedClock::UNetSynchedClock() : _serverTimeUpdateDelay(10.0f) {}

void UNetSynchedClock::Client_ReportServerTime_Implementation(float serverTime) {}

void UNetSynchedClock::Server_RequestServerTime_Implementation() {}

UServerTimeProviderComponent::UServerTimeProviderComponent() {}
