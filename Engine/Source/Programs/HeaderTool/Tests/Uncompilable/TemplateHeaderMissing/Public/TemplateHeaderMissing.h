#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "TemplateHeaderMissing.generated.h"

// A class reference without the header that declares its template: the build stops at the member.
USTRUCT()
struct FTemplateHeaderMissing
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Kept = 0;

	UPROPERTY()
	TSubclassOf<UObject> Kind;
};
