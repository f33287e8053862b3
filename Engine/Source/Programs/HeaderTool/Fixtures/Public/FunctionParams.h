#pragma once

#include "CoreMinimal.h"
#include "FunctionParams.generated.h"

// Types of the module under the names of the registration tables, which the
// module's generated source uses too.
USTRUCT()
struct HEADERTOOLFIXTURES_API FFunctionParams
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Count;
};

struct FPropertyParams;
struct FClassParams;
struct FStructParams;
struct FEnumParams;
struct FPackageParams;
struct FEnumeratorParam;
struct FClassFunctionLinkInfo;
struct FImplementedInterfaceParams;
struct FTypeRef;
using FFunctionFunc = int32;
enum class EPropertyGenFlags : uint8;
inline constexpr int32 InterfaceOffsetOf = 0;
inline constexpr int32 ConstructUClass = 0;
