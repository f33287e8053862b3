#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"
#include "VELTableRowBaseWithId.h"
#include "MessageImageEntry.generated.h"

// A row naming the image that messages refer to by the row's Id.
USTRUCT(BlueprintType)
struct FMessageImageEntry : public FVELTableRowBaseWithId
{
	GENERATED_BODY()

	INBOXKIT_API FMessageImageEntry();

	UPROPERTY(EditAnywhere, Category = "MessageImageEntry")
	FSoftObjectPath Image;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MessageImageEntry")
	FString Description;
};
