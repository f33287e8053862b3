/*
 * Gives the abstract install action a concrete subclass, with no properties or functions of its
 * own, that can be created inline in an asset.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnDynamicContentInstallAction.h"
#include "KilnDynamicContentInstallAction_ConfigurableFailure.generated.h"

// An install action that stands for a failure.
UCLASS(EditInlineNew, BlueprintType, Blueprintable)
class KILNDYNAMICCONTENT_API UKilnDynamicContentInstallAction_ConfigurableFailure : public UKilnDynamicContentInstallAction
{
	GENERATED_BODY()

public:
	UKilnDynamicContentInstallAction_ConfigurableFailure();
};
