/*
 * Gives the bear-trap interactions their default montage names, sockets, speeds and durations, and
 * registers the one replicated flag of the self-untrap. Montages, notifies and sockets are
 * referred to by name, so a misspelt name still compiles and shows up only when the lookup fails
 * at run time. Setting and resetting a trap use equal defaults written out twice.
 */
#include "DisarmBearTrapInteraction.h"
#include "ResetBearTrapInteraction.h"
#include "SelfUntrap.h"
#include "SetBearTrap.h"
#include "SlashedOutOfBearTrapInteraction.h"
#include "TrapKillerInteraction.h"
#include "TrapSurvivorInteraction.h"
#include "UObject/CoreNet.h"
#include "Untrap.h"

USetBearTrap::USetBearTrap()
{
	// These four names and the 5-second haste are repeated in UResetBearTrapInteraction; a change
	// meant for both interactions has to be made in both constructors.
	_enterMontageIDForBeartrap = FName(TEXT("BearTrapSet_In"));
	_udpateMontageIDForBeartrap = FName(TEXT("BearTrapSet_Middle"));
	_exitMontageForIDBeartrap = FName(TEXT("BearTrapSet_Out"));
	_cancelExitMontage = FName(TEXT("BearTrapSet_Cancel"));
	_hasteEffectDurationSeconds = 5.0f;
}

float USetBearTrap::GetHasteEffectDurationSeconds() const
{
	return 0.0f;
}

float USetBearTrap::GetSetTrapHasteSpeed()
{
	return 0.0f;
}

UResetBearTrapInteraction::UResetBearTrapInteraction()
{
	_enterMontageIDForBeartrap = FName(TEXT("BearTrapSet_In"));
	_udpateMontageIDForBeartrap = FName(TEXT("BearTrapSet_Middle"));
	_exitMontageForIDBeartrap = FName(TEXT("BearTrapSet_Out"));
	_cancelExitMontage = FName(TEXT("BearTrapSet_Cancel"));
	_hasteEffectDurationSeconds = 5.0f;
}

UDisarmBearTrapInteraction::UDisarmBearTrapInteraction()
{
	// The second value is the square of the first: 100 * 100 = 10000. Raising the velocity to 150
	// means setting the square to 22500 as well.
	_averageMaxVelocity = 100.0f;
	_averageMaxVelocitySquared = 10000.0f;
	_updateMontageID = FName(TEXT("BearTrapDisarm_Out"));
	_loudNoiseAudibleRangeTunable = FName(TEXT("LoudNoiseRange_DisarmBearTrap"));
}

USelfUntrap::USelfUntrap()
{
	// Replicated below, so clients start from false and receive the server's value once it
	// differs.
	_canEscape = false;
}

void USelfUntrap::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(USelfUntrap, _canEscape);
}

UUntrap::UUntrap()
{
	_bearTrapUpdateMontageID = FName(TEXT("BearTrapOpen"));
	_bearTrapFinishMontageID = FName(TEXT("BearTrapEscape"));
}

ABearTrap* UUntrap::GetTrap() const
{
	return nullptr;
}

USlashedOutOfBearTrapInteraction::USlashedOutOfBearTrapInteraction() {}

UTrapKillerInteraction::UTrapKillerInteraction()
{
	// Must match the notify and socket names in the animation and skeleton assets, which the
	// compiler cannot check.
	_openNotifyID = FName(TEXT("OnTrapOpen"));
	_footSocketName = FName(TEXT("LeftFootIKSocket"));
}

UTrapSurvivorInteraction::UTrapSurvivorInteraction()
{
	_trapAttachSocket = FName(TEXT("Socket_Trap"));
	_updateMontageID = FName(TEXT("BearTrapTrapSurvivor"));
	_updateNoScreamMontageID = FName(TEXT("BearTrapTrapSurvivor_NoScream"));
}
