#pragma once

#include "CoreMinimal.h"
#include "KilnDynamicContentManifestFile.generated.h"

// One file that a manifest names: where it is fetched from and the hash of its
// contents. Both come from outside and are data here.
USTRUCT(BlueprintType)
struct KILNDYNAMICCONTENT_API FKilnDynamicContentManifestFile
{
	GENERATED_BODY()

	FKilnDynamicContentManifestFile();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	FString Filename;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	FString Hash;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	FString URL;
};
