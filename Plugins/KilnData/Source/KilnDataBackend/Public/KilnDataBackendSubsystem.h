/*
 * Declares an engine subsystem, which the engine creates once and keeps for its own lifetime,
 * holding references to two other subsystems.
 */
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/EngineSubsystem.h"
#include "KilnDataBackendSubsystem.generated.h"

// Forward declarations are enough here because the class holds just pointers to these types.
class UKilnDataBackendDownloaderSubsystem;
class UKilnDataLoaderSubsystem;

// The game's data back end: downloads data patches and has them loaded.
UCLASS(BlueprintType, Blueprintable)
class KILNDATABACKEND_API UKilnDataBackendSubsystem : public UEngineSubsystem
{
	GENERATED_BODY()

public:
	UKilnDataBackendSubsystem();

private:
	// Transient leaves the reference out of saved data.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UKilnDataBackendDownloaderSubsystem* BackendDownloaderSubsystem;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UKilnDataLoaderSubsystem* LoaderSubsystem;
};
