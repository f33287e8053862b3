#pragma once

#include "CoreMinimal.h"
#include "LegalNamesProbe.generated.h"

// Names a word away from a reflection macro, which are the author's own: none is refused.
#define UENUMS(...)
#define UPROPERTYS(...)

inline int32 Property(int32 X) { return X; }
inline void Function() {}
inline int32 Enum(int32 X)
{
	const int32 Struct(3);
	return X + Struct;
}

UENUMS(Any)
UPROPERTYS(Any)

USTRUCT()
struct HEADERTOOLFIXTURES_API FLegalNamesProbe
{
	GENERATED_BODY()

	FLegalNamesProbe() : Count(Property(2)) {}

	UPROPERTY()
	int32 Count;
};
