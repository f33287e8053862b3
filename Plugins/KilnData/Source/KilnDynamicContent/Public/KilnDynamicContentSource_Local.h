#pragma once

#include "CoreMinimal.h"
#include "KilnDynamicContentSource.h"
#include "KilnDynamicContentSource_Local.generated.h"

// A source that reads content from a local directory.
UCLASS(BlueprintType, Blueprintable)
class KILNDYNAMICCONTENT_API UKilnDynamicContentSource_Local : public UKilnDynamicContentSource
{
	GENERATED_BODY()

public:
	UKilnDynamicContentSource_Local();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "TRUE"))
	FString LocalDirectoryPath;
};
