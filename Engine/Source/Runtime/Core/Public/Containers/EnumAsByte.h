#pragma once

#include "Templates/TypeHash.h"

// A value of a regular or namespaced enumeration kept in one byte, the way
// reflected properties and parameters hold such enumerations.
template <typename TEnum>
class TEnumAsByte
{
public:
	using EnumType = TEnum;

	TEnumAsByte() = default;
	TEnumAsByte(TEnum InValue) : Value(static_cast<uint8>(InValue)) {}
	explicit TEnumAsByte(int32 InValue) : Value(static_cast<uint8>(InValue)) {}

	operator TEnum() const { return static_cast<TEnum>(Value); }
	TEnum GetValue() const { return static_cast<TEnum>(Value); }
	uint8 GetIntValue() const { return Value; }
	bool operator==(TEnum Other) const { return Value == static_cast<uint8>(Other); }
	bool operator==(TEnumAsByte Other) const { return Value == Other.Value; }
	friend uint32 GetTypeHash(TEnumAsByte Enum) { return GetTypeHash(Enum.Value); }

private:
	uint8 Value = 0;
};
