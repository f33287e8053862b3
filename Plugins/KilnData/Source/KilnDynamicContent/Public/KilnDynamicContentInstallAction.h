#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnDynamicContentInstallAction.generated.h"

// One step of installing dynamic content; content authors create its subclasses inline.
UCLASS(Abstract, EditInlineNew, BlueprintType, Blueprintable)
class KILNDYNAMICCONTENT_API UKilnDynamicContentInstallAction : public UObject
{
	GENERATED_BODY()

public:
	UKilnDynamicContentInstallAction();
};
