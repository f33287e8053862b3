// Console commands of a cheat-manager extension and of a component.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameFramework/CheatManagerExtension.h"
#include "FixtureConsole.generated.h"

UENUM()
enum class EFixtureCheatMode : uint8
{
	Calm,
	Angry,
};

UCLASS()
class ENGINEFIXTURES_API UFixtureCheatExtension : public UCheatManagerExtension
{
	GENERATED_BODY()

public:
	// Exec is what lets the console find a function by name and turn the text after it into
	// arguments, here a number and an enumerator.
	UFUNCTION(Exec, BlueprintCallable)
	void FIXTURE_SetLevel(int32 NewLevel, EFixtureCheatMode NewMode);

	UFUNCTION(Exec)
	void FIXTURE_SetLabel(const FString& NewLabel);

	// Has no Exec, so it is visible to Blueprints but is not a console command.
	UFUNCTION(BlueprintCallable)
	void FIXTURE_NotACommand();

	UPROPERTY()
	int32 Level;

	UPROPERTY()
	EFixtureCheatMode Mode;

	UPROPERTY()
	FString Label;

	// Rises in all three functions, whatever their arguments.
	UPROPERTY()
	int32 Calls;
};

UCLASS()
class ENGINEFIXTURES_API UFixtureCheatComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UFUNCTION(Exec, BlueprintCallable)
	void FIXTURE_Ping();

	UPROPERTY()
	int32 Calls;
};
