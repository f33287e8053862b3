#pragma once

#include "Containers/UnrealString.h"

// Localisable display text. Texts share their immutable data; every empty text
// made by default shares the one empty text of the engine.
class CORE_API FText
{
public:
	FText();
	FText(const FText& Other);
	FText& operator=(const FText& Other);
	~FText();

	static const FText& GetEmpty();
	static FText FromString(const FString& Source);
	static FText AsCultureInvariant(const FString& Source) { return FromString(Source); }

	const FString& ToString() const;
	bool IsEmpty() const { return ToString().IsEmpty(); }
	// True when both texts share the same data, as copies of one text do.
	bool IdenticalTo(const FText& Other) const { return Data == Other.Data; }
	bool EqualTo(const FText& Other) const { return ToString().Equals(Other.ToString()); }

private:
	struct FTextData;
	static FTextData* SharedEmptyData();
	explicit FText(FTextData* InData) : Data(InData) {}
	FTextData* Data;
};

#define LOCTEXT(Key, Text) FText::FromString(FString(Text))
#define NSLOCTEXT(Namespace, Key, Text) FText::FromString(FString(Text))
#define INVTEXT(Text) FText::FromString(FString(Text))
