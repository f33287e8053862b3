#pragma once

#include "CoreMinimal.h"
#include "KilnDynamicContentManifestCollection.h"
#include "UObject/Object.h"
#include "KilnDynamicContentSource.generated.h"

// A place from which manifests and content are obtained; subclasses choose the place.
UCLASS(Abstract, BlueprintType, Blueprintable)
class KILNDYNAMICCONTENT_API UKilnDynamicContentSource : public UObject
{
	GENERATED_BODY()

public:
	UKilnDynamicContentSource();

protected:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	FKilnDynamicContentManifestCollection CachedManifestCollection;
};
