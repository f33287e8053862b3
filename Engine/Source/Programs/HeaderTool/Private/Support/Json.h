#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A small JSON tree for deterministic dumps: object keys are written sorted,
// arrays in their order, arrays of scalars on one line.
class FJsonValue
{
public:
	FJsonValue() = default;
	FJsonValue(std::nullptr_t) {}
	FJsonValue(bool bValue) : Type(EType::Bool), bBool(bValue) {}
	FJsonValue(int64_t Value) : Type(EType::Number), Number(Value) {}
	FJsonValue(int Value) : FJsonValue(static_cast<int64_t>(Value)) {}
	FJsonValue(uint32_t Value) : FJsonValue(static_cast<int64_t>(Value)) {}
	FJsonValue(std::string Value) : Type(EType::String), String(std::move(Value)) {}
	FJsonValue(const char* Value) : FJsonValue(std::string(Value)) {}

	static FJsonValue Array() { return FJsonValue(EType::Array); }
	static FJsonValue Object() { return FJsonValue(EType::Object); }
	static FJsonValue StringArray(const std::vector<std::string>& Strings);

	// On an object: adds or replaces a member. On an array: appends.
	FJsonValue& Set(const std::string& Key, FJsonValue Value);
	FJsonValue& Push(FJsonValue Value);

	std::string Write() const;
	// Appends the value as it appears nested Indent spaces deep.
	void WriteTo(std::string& Out, int Indent) const;
	std::string WriteInline() const;

private:
	enum class EType : uint8_t
	{
		Null,
		Bool,
		Number,
		String,
		Array,
		Object
	};

	explicit FJsonValue(EType InType) : Type(InType) {}
	bool IsScalar() const { return Type != EType::Array && Type != EType::Object; }

	EType Type = EType::Null;
	bool bBool = false;
	int64_t Number = 0;
	std::string String;
	std::vector<FJsonValue> Items;
	std::vector<std::pair<std::string, FJsonValue>> Members;
};
