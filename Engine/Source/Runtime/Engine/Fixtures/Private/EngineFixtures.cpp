/*
 * Implements fixture classes whose handlers do little more than store an argument or raise a
 * counter, so that reading the fields afterwards shows which call ran, on which copy of an object
 * and with what value. The replicated classes list the properties that the network compares and
 * sends, while their notifications record what arrived. Counters and strings declared static
 * belong to the class, so their values carry over from one instance to the next.
 */
#include "FixtureConsole.h"
#include "FixtureRemoteCalls.h"
#include "FixtureReplication.h"
#include "FixtureSubobjects.h"
#include "FixtureSubsystems.h"
#include "Modules/ModuleManager.h"
#include "UObject/CoreNet.h"

// Replication

UFixtureReplicatedComponent::UFixtureReplicatedComponent() : Score(0), Samples{}, Target(nullptr), LocalOnly(0), TargetNotifications(0) {}

void UFixtureReplicatedComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// Super adds the inherited entries; without it the component's own bReplicates and bIsActive
	// would not replicate.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UFixtureReplicatedComponent, Score);
	DOREPLIFETIME(UFixtureReplicatedComponent, Samples);
	// REPNOTIFY_Always asks for OnRep_Target even when the client already holds the value that
	// arrives, so the counter can rise without Target changing.
	DOREPLIFETIME_WITH_PARAMS(UFixtureReplicatedComponent, Target, FDoRepLifetimeParams{.RepNotifyCondition = REPNOTIFY_Always});
	DOREPLIFETIME(UFixtureReplicatedComponent, Slots);
}

void UFixtureReplicatedComponent::OnRep_Score(int32 OldScore)
{
	// When Score goes from 5 to 8, this adds 5, and Score itself already reads 8.
	PreviousScores.Add(OldScore);
}

void UFixtureReplicatedComponent::OnRep_Target()
{
	++TargetNotifications;
}

void UFixtureReplicatedComponent::Server_AddScore_Implementation(int32 Amount)
{
	Score += Amount;
}

void UFixtureStanceComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UFixtureStanceComponent, Stance);
	DOREPLIFETIME(UFixtureStanceComponent, History);
	DOREPLIFETIME(UFixtureStanceComponent, Taken);
}

void UFixtureStanceComponent::Server_SetStance_Implementation(EFixtureStance NewStance)
{
	Stance = NewStance;
}

void UFixtureStanceComponent::Client_SetStance_Implementation(EFixtureStance NewStance)
{
	Stance = NewStance;
}

void UFixtureTreeComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UFixtureTreeComponent, Root);
}

void UFixtureNetObject::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UFixtureNetObject, bFlag);
}

void UFixtureNetObject::Server_Touch_Implementation()
{
	++TouchCount;
}

// Remote calls

AFixtureRpcActor::AFixtureRpcActor() {}

void AFixtureRpcActor::Server_SetValue_Implementation(int32 NewValue)
{
	Value = NewValue;
}

bool AFixtureRpcActor::Server_SetChecked_Validate(int32 NewValue)
{
	// Decides whether the implementation runs: 0 passes and reaches Value, while -1 is rejected
	// and leaves Value as it was.
	return NewValue >= 0;
}

void AFixtureRpcActor::Server_SetChecked_Implementation(int32 NewValue)
{
	Value = NewValue;
}

void AFixtureRpcActor::Client_Report_Implementation(int32 Report)
{
	LastReport = Report;
}

void AFixtureRpcActor::Client_Hint_Implementation(int32 Hint)
{
	LastHint = Hint;
}

void AFixtureRpcActor::Multicast_Ping_Implementation(AActor* From)
{
	++Pings;
	LastPingFrom = From;
}

void AFixtureRpcActor::ShowEffect()
{
	++Effects;
}

void AFixtureRpcActor::ResetValue()
{
	++Resets;
	Value = 0;
}

int32 AFixtureRpcActor::Sounds = 0;

void AFixtureRpcActor::PlaySound()
{
	++Sounds;
}

// Subobjects

UFixturePartComponent::UFixturePartComponent() : Setting(1)
{
	Inner = CreateDefaultSubobject<UFixtureInnerObject>(TEXT("Inner"));
}

AFixturePartActor::AFixturePartActor()
{
	Part = CreateDefaultSubobject<UFixturePartComponent>(TEXT("Part"));
	// Replaces the 1 from the component's constructor, so the actor's template differs from the
	// component class's own default.
	Part->Setting = 3;
	// The last argument makes this subobject transient, in contrast to Part.
	Scratch = CreateDefaultSubobject<UFixturePartComponent>(TEXT("Scratch"), true);
}

// Console commands

void UFixtureCheatExtension::FIXTURE_SetLevel(int32 NewLevel, EFixtureCheatMode NewMode)
{
	Level = NewLevel;
	Mode = NewMode;
	++Calls;
}

void UFixtureCheatExtension::FIXTURE_SetLabel(const FString& NewLabel)
{
	Label = NewLabel;
	++Calls;
}

void UFixtureCheatExtension::FIXTURE_NotACommand()
{
	// Counts like the real commands, so a console that wrongly reached this function would show in
	// Calls.
	++Calls;
}

void UFixtureCheatComponent::FIXTURE_Ping()
{
	++Calls;
}

// Subsystems and commandlets

int32 UFixtureEngineSubsystem::Deinitialized = 0;
int32 UFixtureWorldSubsystem::Deinitialized = 0;

FString UFixtureCommandlet::LastParams;

int32 UFixtureCommandlet::Main(const FString& Params)
{
	LastParams = Params;
	// RunCommandlet hands this back unchanged; it differs from the 1 returned there when no class
	// is found.
	return 7;
}

IMPLEMENT_MODULE(FDefaultGameModuleImpl, EngineFixtures)
