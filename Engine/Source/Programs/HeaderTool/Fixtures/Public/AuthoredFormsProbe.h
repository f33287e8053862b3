#ifndef AUTHORED_FORMS_PROBE_H // an include guard with a comment
#define AUTHORED_FORMS_PROBE_H

// Forms that authors write and the compiler takes: deprecations, standard
// attributes, macros of the author's own, names written from the file's scope.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Interface.h"
#include "AuthoredFormsProbe.generated.h"

#define AUTHORED_ALIGN alignas(16)
#define PROPERTY(...)

DECLARE_DYNAMIC_DELEGATE_OneParam(FOnAuthoredHit, int32, Damage);

UENUM()
enum class EAuthoredKind : uint8
{
	A,
	B [[deprecated("use C")]],
	C
};

UENUM()
enum class [[deprecated("use EAuthoredKind")]] EAuthoredOldKind : uint8
{
	Old
};

USTRUCT()
struct [[deprecated("use FAuthoredValue")]] FAuthoredOldValue
{
	GENERATED_BODY()

	UPROPERTY()
	int32 X = 0;
};

// The compiler writes its constructor and copy for the registry, and they name
// the deprecated member.
USTRUCT()
struct FAuthoredRetiring
{
	GENERATED_BODY()

	UPROPERTY() [[deprecated("use Y")]] int32 X;
	UPROPERTY()
	int32 Y = 1;
};

USTRUCT()
struct AUTHORED_ALIGN FAuthoredValue
{
	GENERATED_BODY()

	UPROPERTY() [[maybe_unused]] int32 A = 0;
	UPROPERTY()
	int32 B [[maybe_unused]] = 0;
	UPROPERTY() [[no_unique_address]] int32 C = 0;
	PROPERTY(Any)
	int32 NotReflected = 0;
};

UCLASS()
class UAuthoredFormsProbe : public UObject
{
	GENERATED_BODY()

public:
	DECLARE_DYNAMIC_DELEGATE_TwoParams(FOnAuthoredHit, int32, Damage, float, Scale);

	UPROPERTY()
	::FOnAuthoredHit FileHit;
	UPROPERTY()
	FOnAuthoredHit OwnHit;
	[[deprecated("use FileHit")]] UPROPERTY() int32 Old;

	UFUNCTION()
	void Take(::FOnAuthoredHit Hit, [[maybe_unused]] int32 Value);
	UFUNCTION()
	[[deprecated("use GetCount")]] int32 Get() const;
	UFUNCTION()
	virtual int32 GetCount() const;
};

// Its generated body declares its constructor.
UCLASS()
class UAuthoredRetiringProbe : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY() [[deprecated("use Value")]] int32 X = 2;
	UPROPERTY()
	FAuthoredRetiring Value;
};

UCLASS()
class [[deprecated("use UAuthoredFormsProbe")]] UAuthoredOldProbe : public UObject
{
	GENERATED_BODY()
};

UINTERFACE()
class [[deprecated("use IOwnNamesProbeInterface")]] UAuthoredOldInterface : public UInterface
{
	GENERATED_BODY()
};

class IAuthoredOldInterface
{
	GENERATED_BODY()
};

UCLASS()
class UAuthoredDerivedProbe : public UAuthoredFormsProbe
{
	GENERATED_BODY()

public:
	UFUNCTION()
	virtual int32 GetCount() const override;
};

#endif
