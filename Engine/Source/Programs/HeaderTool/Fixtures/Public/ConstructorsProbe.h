#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ConstructorsProbe.generated.h"

// Constructors that the registry can call with nothing, however they are
// written: HeaderTool adds none beside them, and the registry calls them.
UCLASS()
class UDefaultArgumentProbe : public UObject
{
	GENERATED_BODY()

public:
	explicit UDefaultArgumentProbe(int32 InValue = 3) : Value(InValue) {}

	UPROPERTY()
	int32 Value;
};

UCLASS()
class UVoidConstructorProbe : public UObject
{
	GENERATED_BODY()

public:
	UVoidConstructorProbe(void) : Value(4) {}

	UPROPERTY()
	int32 Value;
};

UCLASS()
class UCompilerOnlyConstructorProbe : public UObject
{
	GENERATED_BODY()

public:
#if CPP
	UCompilerOnlyConstructorProbe() : Value(5) {}
#endif

	UPROPERTY()
	int32 Value;
};

USTRUCT()
struct FCompilerOnlyConstructedValue
{
	GENERATED_BODY()

#if CPP
	FCompilerOnlyConstructedValue() : Value(6) {}
#endif

	UPROPERTY()
	int32 Value;
};

// Never made on the heap; the registry makes its values in storage of its own.
USTRUCT()
struct FPlacedOnlyValue
{
	GENERATED_BODY()

	FPlacedOnlyValue() : Value(7) {}
	void* operator new(size_t) = delete;

	UPROPERTY()
	int32 Value;
};
