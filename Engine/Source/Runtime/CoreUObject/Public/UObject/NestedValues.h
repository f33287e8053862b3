#pragma once

// The one walk over the values nested in a value: the elements of arrays and
// sets, the keys and values of maps, the value of an optional, the members of a
// structure and each element of a fixed array. What looks into values by their
// kind (finding, remapping, comparing, copying or printing what they hold) is a
// visitor of this walk, so that a new kind of container is taught to it once.
//
// The walk shows each value to its visitor before the values inside it: a
// structure's members in declaration order, its supers' first, and a map's pairs
// key then value. Values nest at most MaxDepth structures deep: the walk shows a
// structure that deep but does not enter it, and ends there. Over types (without
// values), each property is shown once and a structure inside itself (through an
// array of itself) is not entered again: it holds nothing more than the outer one.
#include "Templates/Function.h"
#include "UObject/UnrealType.h"
#include "UObject/ValueNesting.h"

// Where a value lies in the value it is nested in.
enum class ENestedPlace : uint8
{
	Start, // the value the walk started from
	Member, // a member of a structure (one element of a fixed array)
	ArrayElement,
	SetElement,
	MapKey,
	MapValue,
	OptionalValue,
};

// What a visitor tells the walk once shown a value.
enum class ENestedVisit : uint8
{
	Continue, // go on, into the values inside this one
	SkipInside, // go on, past the values inside this one
	Stop, // end the walk
};

// How a walk ended.
enum class ENestedWalk : uint8
{
	Done,
	Stopped, // by its visitor
	TooDeep, // at a structure nested MaxDepth deep, which it did not enter
};

// One value met by a walk, made by the walk on its stack: a visitor keeps no
// pointer to it.
class COREUOBJECT_API FNestedValue
{
public:
	FNestedValue(const FProperty* InProperty, const void* InValue, const void* InOther, bool bInChangeable)
		: Property(InProperty), Value(InValue), Other(InOther), Outer(nullptr), Place(ENestedPlace::Start), Index(INDEX_NONE), Level(0),
		  Path(std::string_view()), bChangeable(bInChangeable)
	{
	}
	FNestedValue(const FNestedValue& InOuter, ENestedPlace InPlace, const FProperty* InProperty, const void* InValue, const void* InOther,
		int32 InIndex = INDEX_NONE)
		: Property(InProperty), Value(InValue), Other(InOther), Outer(&InOuter), Place(InPlace), Index(InIndex),
		  Level(InOuter.Level + (InPlace == ENestedPlace::Member ? 1 : 0)),
		  Path(InOuter.Path, InPlace == ENestedPlace::Member ? InProperty->GetFName().View() : std::string_view(), InIndex),
		  bChangeable(InOuter.bChangeable)
	{
	}
	FNestedValue(const FNestedValue&) = delete;
	FNestedValue& operator=(const FNestedValue&) = delete;

	const FProperty* const Property;
	// One element of the property's value; null in a walk over types.
	const void* const Value;
	// In a walk in step with a second value, the counterpart of Value there: the
	// same member, the element at the same index, the equal set element or map key,
	// the value under the equal key, the optional's value. Null where it has none.
	const void* const Other;
	// The value this one lies in; null for the start.
	const FNestedValue* const Outer;
	const ENestedPlace Place;
	// The element of an array, set or fixed array, or the pair of a map; INDEX_NONE
	// for other places and in a walk over types.
	const int32 Index;
	// The structures it lies in.
	const int32 Level;
	// From the start: ".Rows[2].Color"; empty for the start.
	const UE::ValueNesting::FValuePath Path;

	// The value to change, in a walk that changes what it visits. Only for a change
	// (read through Value): the sets and maps around a value given to change are rehashed.
	void* ToChange() const;
	// Whether ToChange was called for it or for a value inside it.
	bool WasChanged() const { return bChanged; }
	// Whether it is a structure as deep as values nest: the walk does not enter it.
	bool IsTooDeep() const { return Level >= UE::ValueNesting::MaxDepth && CastField<FStructProperty>(Property); }

private:
	const bool bChangeable;
	mutable bool bChanged = false;
};

// Whether a value of Property holds values that a walk shows inside it: a
// structure's members, a container's elements. A question about what values of
// a property can hold needs no walk when it does not.
inline bool HoldsNestedValues(const FProperty* Property)
{
	return CastField<FStructProperty>(Property) || CastField<FArrayProperty>(Property) || CastField<FSetProperty>(Property) ||
		CastField<FMapProperty>(Property) || CastField<FOptionalProperty>(Property);
}

using FNestedVisit = TFunctionRef<ENestedVisit(const FNestedValue& Nested)>;
using FNestedLeave = TFunctionRef<void(const FNestedValue& Nested)>;

// Shows Visit one value of Property (one element) at Value, then the values nested
// in it; each with its counterpart in Other, a second value of Property, when given.
COREUOBJECT_API ENestedWalk VisitNestedValues(
	const FProperty* Property, const void* Value, FNestedVisit Visit, const void* Other = nullptr);
// The same, calling Leave for each value shown once past the values inside it, as
// long as the walk goes on.
COREUOBJECT_API ENestedWalk VisitNestedValues(const FProperty* Property, const void* Value, FNestedVisit Visit, FNestedLeave Leave);
// The same over a value that Visit may change (FNestedValue::ToChange). Once past
// a set or map in which it changed an element or key, the walk puts each where
// its hash now belongs, merging those that became equal.
COREUOBJECT_API ENestedWalk ChangeNestedValues(const FProperty* Property, void* Value, FNestedVisit Visit, const void* Other = nullptr);
// Shows Visit the properties nested in the values of Property, Property first:
// what a value of it can hold.
COREUOBJECT_API ENestedWalk VisitNestedProperties(const FProperty* Property, FNestedVisit Visit);
