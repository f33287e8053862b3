#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "UObject/SoftObjectPtr.h"
#include "VELAudioSSOTSubsystem.generated.h"

class UAkComponent;
class UDataTable;

// The SSOT data tables of a game instance, and a call that posts an event by name.
// Only a subclass defined in content is ever made.
UCLASS(Abstract, BlueprintType, Blueprintable)
class UVELAudioSSOTSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	VELAUDIO_API UVELAudioSSOTSubsystem();

	UFUNCTION(BlueprintCallable)
	void PostEventSoftPtrOnComponent(UAkComponent* inComponent, const FString& inEventString);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELAudioSSOTSubsystem")
	TArray<TSoftObjectPtr<UDataTable>> SSOTPersistentDataTables;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "VELAudioSSOTSubsystem")
	TArray<UDataTable*> SSOTLoadedPersistentDataTables;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELAudioSSOTSubsystem")
	UDataTable* SSOTDataTable;
};
