#pragma once

#include "Containers/EnumAsByte.h"

// How a range bound limits its range.
namespace ERangeBoundTypes
{
	enum Type : int
	{
		Exclusive,
		Inclusive,
		Open,
	};
}

// One end of a range. An open bound limits nothing; its value is not used.
template <typename ElementType>
struct TRangeBound
{
	TEnumAsByte<ERangeBoundTypes::Type> Type = ERangeBoundTypes::Open;
	ElementType Value = ElementType();

	static TRangeBound Open() { return TRangeBound(); }
	static TRangeBound Inclusive(ElementType InValue) { return {ERangeBoundTypes::Inclusive, InValue}; }
	static TRangeBound Exclusive(ElementType InValue) { return {ERangeBoundTypes::Exclusive, InValue}; }

	bool IsOpen() const { return Type == ERangeBoundTypes::Open; }
	bool operator==(const TRangeBound& Other) const { return Type == Other.Type && (IsOpen() || Value == Other.Value); }
};

// The values between two bounds; a default range has both bounds open and holds every value.
template <typename ElementType>
struct TRange
{
	TRangeBound<ElementType> LowerBound;
	TRangeBound<ElementType> UpperBound;

	TRange() = default;
	TRange(const TRangeBound<ElementType>& InLowerBound, const TRangeBound<ElementType>& InUpperBound)
		: LowerBound(InLowerBound), UpperBound(InUpperBound)
	{
	}

	bool operator==(const TRange& Other) const { return LowerBound == Other.LowerBound && UpperBound == Other.UpperBound; }
};

using FFloatRangeBound = TRangeBound<float>;
using FFloatRange = TRange<float>;
