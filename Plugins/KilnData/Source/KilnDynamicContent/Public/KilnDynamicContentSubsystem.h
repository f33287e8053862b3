/*
 * Keeps the state of dynamic content for as long as its game instance lives. Three collections of
 * one manifest type and two string lists hold that state side by side, next to the source object
 * in use. Unreal makes one subsystem per game instance, and its properties are transient, so each
 * new one begins empty.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnDynamicContentManifestCollection.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "KilnDynamicContentSubsystem.generated.h"

class UKilnDynamicContentSource;

// The dynamic content of one game instance: the source in use and what is
// required, present, failed, installed and staticalised.
UCLASS(BlueprintType, Blueprintable)
class KILNDYNAMICCONTENT_API UKilnDynamicContentSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UKilnDynamicContentSubsystem();

private:
	// Null until something assigns it, since the constructor does not set it. The UPROPERTY keeps
	// an assigned source from being garbage collected.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UKilnDynamicContentSource* ContentSourceInstance;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	FKilnDynamicContentManifestCollection RequiredManifestCollection;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	FKilnDynamicContentManifestCollection LocalManifestCollection;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	FKilnDynamicContentManifestCollection FailedManifestCollection;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TArray<FString> InstalledManifestIds;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TArray<FString> StaticalizedPluginNames;
};
