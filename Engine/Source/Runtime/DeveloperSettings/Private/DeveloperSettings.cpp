/*
 * Supplies the defaults that place a settings class in the project settings; the constructor fills
 * both names and the getters return them.
 */
#include "Engine/DeveloperSettings.h"
#include "UObject/Class.h"

UDeveloperSettings::UDeveloperSettings(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	CategoryName = FName("Game");
	// GetClass() is the object's actual class, so a subclass gets its own name as its section.
	SectionName = GetClass() ? GetClass()->GetFName() : FName();
}

FName UDeveloperSettings::GetContainerName() const
{
	return FName("Project");
}

FName UDeveloperSettings::GetCategoryName() const
{
	return CategoryName;
}

FName UDeveloperSettings::GetSectionName() const
{
	return SectionName;
}

FText UDeveloperSettings::GetSectionText() const
{
	return FText::FromString(SectionName.ToString());
}

FText UDeveloperSettings::GetSectionDescription() const
{
	return FText::GetEmpty();
}
