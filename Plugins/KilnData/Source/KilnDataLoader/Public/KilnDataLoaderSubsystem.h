/*
 * Declares an engine subsystem whose state is four maps, keyed by registry item, registry type or
 * asset path. All four are transient, so nothing in them is saved with the object.
 */
#pragma once

#include "CoreMinimal.h"
#include "DataRegistryId.h"
#include "KilnDataWorkingTemplate.h"
#include "KilnDynamicRuntimeDataProperty.h"
#include "Subsystems/EngineSubsystem.h"
#include "UObject/SoftObjectPtr.h"
#include "KilnDataLoaderSubsystem.generated.h"

class UDataTable;

// Keeps the game data that is being loaded and worked on, for the engine's lifetime.
UCLASS(BlueprintType, Blueprintable)
class KILNDATALOADER_API UKilnDataLoaderSubsystem : public UEngineSubsystem
{
	GENERATED_BODY()

public:
	UKilnDataLoaderSubsystem();

protected:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	TMap<FDataRegistryId, FKilnDataWorkingTemplate> WorkingDataFiles;

	// As a UPROPERTY, the map keeps its tables referenced for the garbage collector.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	TMap<FDataRegistryType, UDataTable*> AllDataTableSources;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	TMap<FDataRegistryId, FKilnDynamicRuntimeDataProperty> AllDynamicRuntimeDataProperties;

	// Unlike the other three maps, this one isn't open to Blueprints.
	UPROPERTY(EditInstanceOnly, Transient)
	TMap<FSoftObjectPath, UDataTable*> OverriddenDataTables;
};
