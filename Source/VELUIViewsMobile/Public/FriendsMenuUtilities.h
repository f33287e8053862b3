#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "FriendsMenuUtilities.generated.h"

// Blueprint helpers of the friends menu; it has none yet.
UCLASS(Blueprintable, BlueprintType)
class VELUIVIEWSMOBILE_API UFriendsMenuUtilities : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFriendsMenuUtilities();
};
