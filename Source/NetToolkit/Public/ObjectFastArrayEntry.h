/*
 * Declares a list item: an object pointer on top of the replication counters inherited from
 * FFastArraySerializerItem.
 */
#pragma once

#include "CoreMinimal.h"
#include "Net/Serialization/FastArraySerializer.h"
#include "ObjectFastArrayEntry.generated.h"

// One object of a replicated object list.
USTRUCT(BlueprintType)
struct FObjectFastArrayEntry : public FFastArraySerializerItem
{
	GENERATED_BODY()

	NETTOOLKIT_API FObjectFastArrayEntry();

	// Being a reflected property lets the garbage collector see the reference when the list itself
	// is reflected.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ObjectFastArrayEntry")
	UObject* Object;
};
