#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "InstancedStruct.generated.h"

class UScriptStruct;

// A value of a reflected structure chosen where it is held. The modules declare
// fields of this type and never fill one, so the stand-in keeps only the empty
// state: no structure type and no value.
USTRUCT(BlueprintType)
struct COREUOBJECT_API FInstancedStruct
{
	GENERATED_BODY()

	const UScriptStruct* GetScriptStruct() const { return nullptr; }
	bool IsValid() const { return GetScriptStruct() != nullptr; }
};
