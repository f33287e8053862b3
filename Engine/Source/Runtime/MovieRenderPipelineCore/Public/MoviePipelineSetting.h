#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MoviePipelineSetting.generated.h"

// Base of the settings that a movie render job is configured with. A job has a
// primary configuration and may override settings per shot; each setting says
// where it may be used.
UCLASS(Abstract, Blueprintable)
class MOVIERENDERPIPELINECORE_API UMoviePipelineSetting : public UObject
{
	GENERATED_BODY()

public:
	UMoviePipelineSetting();

	// The setting's name as the job editor lists it: its class's name.
	virtual FText GetDisplayText() const;
	// The group the job editor lists it under.
	virtual FText GetCategoryText() const;
	// A note shown under the setting's details; none unless a setting gives one.
	virtual FText GetFooterText() const;
	// Whether a user may switch the setting off without removing it.
	virtual bool CanBeDisabled() const { return true; }
	// A setting applies to the whole job unless it says it can vary from shot to shot.
	virtual bool IsValidOnShots() const { return false; }
	virtual bool IsValidOnPrimary() const { return true; }

protected:
	// Switched off, the setting stays in the job but is not applied.
	UPROPERTY()
	bool bEnabled;
};
