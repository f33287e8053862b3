#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "DescriptionProvider.generated.h"

// Marks an object that provides a description; view models hold one through an
// interface reference. Only whether a class implements it matters.
UINTERFACE()
class VIEWMODELKIT_API UDescriptionProvider : public UInterface
{
	GENERATED_BODY()
};

class VIEWMODELKIT_API IDescriptionProvider
{
	GENERATED_BODY()
};
