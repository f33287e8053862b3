// Value types declared natively in Core; reflection sees them only here.
#pragma once

#include "CoreMinimal.h"

#if !CPP

// With noexport no C++ is generated, and the compiler skips this block as CPP is 1 for it. The
// members must therefore match the native struct's names and types by hand.
USTRUCT(noexport, BlueprintType)
struct FVector
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category=Vector, SaveGame)
	double X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category=Vector, SaveGame)
	double Y;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category=Vector, SaveGame)
	double Z;
};

// Immutable structs are serialized as plain binary, so changing the members breaks saved data.
USTRUCT(immutable, noexport, BlueprintType)
struct FGuid
{
	UPROPERTY(EditAnywhere, SaveGame, Category=Guid)
	int32 A;

	UPROPERTY(EditAnywhere, SaveGame, Category=Guid)
	int32 B;

	UPROPERTY(EditAnywhere, SaveGame, Category=Guid)
	int32 C;

	UPROPERTY(EditAnywhere, SaveGame, Category=Guid)
	int32 D;
};

#endif
