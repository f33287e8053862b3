#pragma once

#include "CoreMinimal.h"
#include "MVVMViewModelContextResolver.h"
#include "CoreGlobalVMResolver.generated.h"

// Resolves a widget's view model the way the engine's resolver does; content
// derives from it to reach the game's global view models.
UCLASS(Blueprintable, EditInlineNew)
class UCoreGlobalVMResolver : public UMVVMViewModelContextResolver
{
	GENERATED_BODY()

public:
	UIMODELKIT_API UCoreGlobalVMResolver();
};
