#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "RegistryNeeds.generated.h"

// What the registry does with a type that HeaderTool cannot see is possible:
// the compiler says so at each type's GENERATED_BODY(), naming the type.

USTRUCT()
struct FNoDefault
{
	GENERATED_BODY()

	FNoDefault(int32 InValue) : Value(InValue) {}

	UPROPERTY()
	int32 Value;
};

USTRUCT()
struct FConstMember
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Value = 0;

	const int32 Fixed = 0;
};

USTRUCT()
struct FPrivateDestructor
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Value = 0;

private:
	~FPrivateDestructor() = default;
};

UCLASS()
class UAbstractProbe : public UObject
{
	GENERATED_BODY()

public:
	virtual int32 Count() const = 0;
};

// A description of a type declared elsewhere, whose members it gets wrong.
#if CPP
struct FDescribedPoint
{
	float X = 0;
	float Y = 0;
};
#else
USTRUCT(noexport)
struct FDescribedPoint
{
	UPROPERTY()
	double X;
	UPROPERTY()
	float Y;
};
#endif
