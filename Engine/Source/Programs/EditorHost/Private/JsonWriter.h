#pragma once

#include "CoreMinimal.h"

// Writes one JSON document into a string, indented by two spaces per level or
// on one line. Callers drive it in document order; inside an object every value
// follows a Key.
class FJsonWriter
{
public:
	explicit FJsonWriter(bool bInIndent = true) : bIndent(bInIndent) {}

	void BeginObject();
	void EndObject();
	void BeginArray();
	void EndArray();
	void Key(std::string_view Name);

	void String(std::string_view Value);
	void Int(int64 Value);
	void UInt(uint64 Value);
	// The shortest text that reads back as the same value; null when not finite.
	void Float(float Value);
	void Double(double Value);
	void Bool(bool Value);
	void Null();

	const FString& GetText() const { return Text; }

	static FString Escape(std::string_view Value);

private:
	// Puts the separator and line break that precede a value or a key.
	void BeforeValue();
	void Open(char Bracket);
	void Close(char Bracket);
	void NewLine();
	template <typename T>
	void Number(T Value);

	FString Text;
	// Values written so far in each open object or array, outermost first.
	TArray<int32> Levels;
	bool bAfterKey = false;
	bool bIndent;
};
