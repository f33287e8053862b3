#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DeveloperSettings.generated.h"

struct FPropertyChangedEvent;

// Base of settings classes: the editor shows each on a page of the project
// settings under a container, a category and a section.
UCLASS(Abstract)
class DEVELOPERSETTINGS_API UDeveloperSettings : public UObject
{
	GENERATED_BODY()

public:
	UDeveloperSettings(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// "Project" unless a subclass says otherwise.
	virtual FName GetContainerName() const;
	// "Game" unless a subclass says otherwise.
	virtual FName GetCategoryName() const;
	// The class name unless a subclass says otherwise.
	virtual FName GetSectionName() const;
	virtual FText GetSectionText() const;
	virtual FText GetSectionDescription() const;
	virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) {}

protected:
	FName CategoryName;
	FName SectionName;
};
