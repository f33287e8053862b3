#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnBarkNode.generated.h"

// The root of every voice-line rule node. Each partly exported (MinimalAPI) node
// class exports its two constructors, its destructor and its two registration
// functions, and GetPrivateStaticClass beyond them: StaticClass is inline and calls
// it, so the subclasses in VELBarkAudio cannot link without it.
UCLASS(Abstract, BlueprintType, Blueprintable, MinimalAPI)
class UKilnBarkNode : public UObject
{
	GENERATED_BODY()

public:
	KILNBARK_API UKilnBarkNode();
	// Inline, like every virtual function of the partly exported node classes: a subclass in
	// another library then finds their type information, which the library keeps hidden.
	KILNBARK_API ~UKilnBarkNode() override = default;
};
