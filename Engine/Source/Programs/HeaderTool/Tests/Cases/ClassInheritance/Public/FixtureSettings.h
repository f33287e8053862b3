// Class specifiers, and the flags, configuration and categories that
// subclasses take over from a base in a dependency module.
#pragma once

#include "Engine/DeveloperSettingsBase.h"
#include "FixtureSettings.generated.h"

// Takes everything over; Abstract and the base's Blueprint metadata stay behind.
UCLASS(MinimalAPI)
class UFixtureGameSettings : public UDeveloperSettingsBase
{
	GENERATED_BODY()

public:
	UPROPERTY(Config, EditAnywhere, Category=General)
	int32 MaxPlayers = 4;

	UPROPERTY(GlobalConfig)
	FString Region;
};

// Cancels what can be cancelled and adds its own categories.
UCLASS(NonTransient, NotEditInlineNew, DontCollapseCategories, Placeable, Config=Editor, Blueprintable,
	   HideCategories=(Audio, Rendering), ShowCategories=(Physics), AutoExpandCategories=(Audio), ClassGroup=(Fixture, Settings))
class FIXTUREKIT_API UFixtureEditorSettings final : public UDeveloperSettingsBase
{
	GENERATED_BODY()
};

// Derives two levels down, through a class of this module.
UCLASS(Abstract, NotBlueprintable, PerObjectConfig, meta=(DisplayName="Fixture Leaf", IsBlueprintBase="true"))
class UFixtureLeafSettings : public UFixtureGameSettings
{
	GENERATED_BODY()
};

// A root-derived class: the root's configuration name and nothing inherited.
UCLASS(BlueprintType, Deprecated, HideDropdown, Hidden, DefaultToInstanced, EditInlineNew, Within=FixtureGameSettings)
class UFixtureRootObject : public UObject
{
	GENERATED_BODY()
};
