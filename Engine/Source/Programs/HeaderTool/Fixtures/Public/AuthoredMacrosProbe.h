#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AuthoredMacrosProbe.generated.h"

// Deprecation and alignment as projects write them: macros that take a
// message, and the compiler's own attribute forms. Each builds, warns at its
// authors' uses only, and registers as C++ declares it.
#define AUTHORED_DEPRECATED(Message) [[deprecated(Message)]]
#define AUTHORED_ALIGN_8 alignas(8)
#define AUTHORED_NODISCARD [[nodiscard]]
#define AUTHORED_UNUSED [[maybe_unused]]
#define AUTHORED_COLD __attribute__((cold))

UENUM()
enum class AUTHORED_DEPRECATED("use EAuthoredKind") EAuthoredMacroKind : uint8
{
	Old
};

USTRUCT()
struct AUTHORED_DEPRECATED("use FAuthoredValue") FAuthoredMacroValue
{
	GENERATED_BODY()

	UPROPERTY()
	int32 X = 0;
};

// A constructor of its own, which the compiler reads as a use of the deprecated member.
USTRUCT()
struct FAuthoredConstructedValue
{
	GENERATED_BODY()

	FAuthoredConstructedValue();

	UPROPERTY() AUTHORED_DEPRECATED("use Y") int32 X = 4;
	UPROPERTY()
	int32 Y;
};

UCLASS()
class UAuthoredMacrosProbe : public UObject
{
	GENERATED_BODY()

public:
	UAuthoredMacrosProbe();

	UPROPERTY() AUTHORED_DEPRECATED("use Y") int32 Old = 2;
	UPROPERTY() AUTHORED_ALIGN_8 int32 Y;
	UPROPERTY()
	FAuthoredConstructedValue Value;

	UFUNCTION()
	AUTHORED_DEPRECATED("use GetY") int32 GetOld() const;
	UFUNCTION()
	__attribute__((deprecated)) int32 GetOlder() const;
	UFUNCTION()
	int32 GetY() const __attribute__((warn_unused_result));
};

UCLASS()
class AUTHORED_DEPRECATED("use UAuthoredMacrosProbe") UAuthoredMacroOldProbe : public UObject
{
	GENERATED_BODY()
};

// Macros for attributes that take no arguments, before each word a member may start with.
UCLASS()
class UAuthoredMarkedProbe : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY() AUTHORED_UNUSED TArray<int32> Marked;
	UPROPERTY() AUTHORED_UNUSED UObject* MarkedObject = nullptr;
	UPROPERTY() AUTHORED_UNUSED mutable int32 MarkedCache = 0;

	UFUNCTION() AUTHORED_NODISCARD static int32 GetStatic();
	UFUNCTION() AUTHORED_NODISCARD virtual int32 GetVirtual() const;
	UFUNCTION() AUTHORED_COLD FORCEINLINE int32 GetInline() const { return 3; }
	UFUNCTION() AUTHORED_NODISCARD const FString& GetName() const;
	UFUNCTION() void SetMarked(AUTHORED_UNUSED int32 Value, AUTHORED_UNUSED const FString& Name);
};
