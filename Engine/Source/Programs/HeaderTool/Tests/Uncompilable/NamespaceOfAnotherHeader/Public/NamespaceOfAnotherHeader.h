#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegateMacros.h"
#include "ProbeNamespaces.h"
#include "NamespaceOfAnotherHeader.generated.h"

// A namespace that HeaderTool cannot see: each type in it stops the build at its line.
PROBE_NAMESPACE_BEGIN

USTRUCT()
struct FTwo
{
	GENERATED_BODY()
};

UENUM()
enum class ETwo : uint8
{
	First
};

UCLASS()
class UThree : public UObject
{
	GENERATED_BODY()
};

DECLARE_DYNAMIC_DELEGATE(FOnTwo);

// Enumerations that nothing can declare ahead at file scope.
UENUM()
enum EOldStyle : uint8
{
	OldFirst
};

UENUM()
enum class ELoose
{
	First
};

PROBE_NAMESPACE_END
