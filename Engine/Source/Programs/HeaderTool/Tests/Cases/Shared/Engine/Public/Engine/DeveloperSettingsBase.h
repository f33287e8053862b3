// A base class whose specifiers reach its subclasses in other modules.
#pragma once

#include "UObject/Object.h"
#include "DeveloperSettingsBase.generated.h"

UCLASS(Abstract, Transient, EditInlineNew, CollapseCategories, Const, NotPlaceable, Optional, Config=Game, DefaultConfig,
	   HideCategories=(Rendering, Physics), AutoExpandCategories=(Defaults), Within=Object)
class ENGINE_API UDeveloperSettingsBase : public UObject
{
	GENERATED_BODY()
};
