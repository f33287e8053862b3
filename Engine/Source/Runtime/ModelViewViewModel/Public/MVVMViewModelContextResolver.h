#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MVVMViewModelContextResolver.generated.h"

// Decides, for a widget, which view model instance it binds to; content derives
// resolvers and sets one on a widget's view-model entry.
UCLASS(Abstract, Blueprintable, EditInlineNew)
class MODELVIEWVIEWMODEL_API UMVVMViewModelContextResolver : public UObject
{
	GENERATED_BODY()

public:
	UMVVMViewModelContextResolver(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
