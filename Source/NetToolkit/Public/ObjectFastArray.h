/*
 * Declares the structure that owns the entries, while its fast array base tracks changes per item
 * with the counters an entry inherits.
 */
#pragma once

#include "CoreMinimal.h"
#include "Net/Serialization/FastArraySerializer.h"
#include "ObjectFastArrayEntry.h"
#include "ObjectFastArray.generated.h"

// A list of objects that replicates as a fast array.
USTRUCT(BlueprintType)
struct FObjectFastArray : public FFastArraySerializer
{
	GENERATED_BODY()

	NETTOOLKIT_API FObjectFastArray();

	// The macro names the member that holds the items, so renaming Objects means changing it here
	// too.
	UE_NET_DECLARE_FASTARRAY(FObjectFastArray, Objects, NETTOOLKIT_API);

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ObjectFastArray", meta = (AllowPrivateAccess = "TRUE"))
	TArray<FObjectFastArrayEntry> Objects;
};
