// Structs with a base, every plain property kind, and the C++ around them
// that the parser must step over.
#pragma once

#include "CoreMinimal.h"
#include "FixtureRows.generated.h"

#define FIXTURE_UNUSED(X) UPROPERTY() X /* a macro body is not code */

// Has no USTRUCT, so neither the struct nor its members are reflected.
struct FPlainHelper
{
	int32 Value = 0;
	// The < after operator is part of the function's name and opens no template argument list.
	bool operator<(const FPlainHelper& Other) const { return Value < Other.Value; }
};

USTRUCT(BlueprintType)
struct FIXTUREKIT_API FFixtureRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Row")
	FName RowName;

	virtual ~FFixtureRowBase() = default;
};

// The derived struct takes over RowName; reflection allows a struct one base, which must itself be
// a USTRUCT.
USTRUCT(BlueprintType, meta=(HasNativeBreak="FixtureKit.FixtureLibrary.BreakItem"))
struct FFixtureItemRow : public FFixtureRowBase
{
	GENERATED_BODY()

	FFixtureItemRow() : Count(1), Weight{0.5f} {}
	explicit FFixtureItemRow(int32 InCount);

	// A template cannot be a UFUNCTION; its angle brackets and the braces of T{} are plain C++ to
	// pass over.
	template <typename T>
	T Get() const { return T{}; }

	friend bool operator==(const FFixtureItemRow& A, const FFixtureItemRow& B);
	static_assert(sizeof(int32) == 4, "int32 is 4 bytes");
	// Without UENUM this nested enum is not reflected, and its braces and semicolon do not end the
	// struct.
	enum class EPlain : uint8 { One, Two };
	using FSuper = FFixtureRowBase;

	// The limits appear once quoted and once as a bare number. ClampMin restricts what the editor
	// accepts, not what code assigns: Helper sets Count to 0.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category=Item, meta=(ClampMin="1", UIMin=1, DisplayName="Stack Count"))
	int32 Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category=Item)
	float Weight;

	UPROPERTY(EditDefaultsOnly, Category=Item)
	double Precise = 3.0;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category=Item)
	bool bStackable = true;

	// A one-bit field is reflected as a bool, whereas Rarity, the same type at full width, is a
	// byte.
	UPROPERTY(EditAnywhere, Category=Item)
	uint8 bHidden : 1;

	UPROPERTY(EditAnywhere, Category=Item)
	uint8 Rarity;

	UPROPERTY(SaveGame)
	int64 Serial;

	// Transient keeps the value out of saved data, so it has to be computed again after loading.
	UPROPERTY(Transient)
	uint32 CachedHash;

	// The declaration ends at the semicolon after the closing parenthesis, not at the one inside
	// the string.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category=Text)
	FString Label = TEXT("Item; not a statement end");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category=Text)
	FText DisplayName;

	UPROPERTY(EditAnywhere, Category=Placement)
	FVector Offset;

	UPROPERTY(EditAnywhere, Category=Tags)
	TArray<FName> Tags;

	UPROPERTY(EditAnywhere, Category=Tags)
	TMap<FName, int32> Amounts;

	UPROPERTY(VisibleInstanceOnly, Category=Tags)
	TSet<FString> Aliases;

	// Tells an unset weight from one set to 0.
	UPROPERTY(EditAnywhere, Category=Tags)
	TOptional<float> OverrideWeight;

	// A single property with four elements, not four properties.
	UPROPERTY(EditAnywhere, EditFixedSize, Category=Slots)
	int32 Slots[4];

	UPROPERTY(VisibleDefaultsOnly, AdvancedDisplay, Category=Slots)
	FGuid Id;

	// Stands between reflected members but has no UPROPERTY, so it is neither saved nor shown in
	// the editor.
	int32 NotReflected = 7;

protected:
	UPROPERTY(EditInstanceOnly, Category=Hidden)
	FFixtureRowBase Nested;

private:
	// Private members may be reflected as long as they are not exposed to Blueprints, which would
	// need AllowPrivateAccess.
	UPROPERTY()
	int32 PrivateCounter;

	// The braces nest inside the body, so they have to be counted to find where the function and
	// then the struct end.
	void Helper()
	{
		if (Count > 0) { Count = 0; }
	}
};
