#pragma once

// The one walk over the values nested in a value: the elements of fixed arrays,
// arrays and sets, the keys and values of maps, the value of an optional and the
// members of structures. A visitor is shown each value and tells the walk to go
// into it, past it or to stop, so that a kind of container taught to the walk
// reaches every visitor. The visitors:
// - RemapObjectReferences (ObjectReferenceRemap.h): references that move between
//   objects, in duplication, instancing from templates and the network stand-in;
// - IdenticalWhenSent, CopyWhenSent, FindValueOfNoEntry (ReplicatedValues.h):
//   what replication compares, copies and refuses;
// - console arguments (CallFunctionByName.cpp): enumeration values of no entry;
// - duplication (Subobjects.cpp): values nested too deep to copy;
// - EditorHost's JSON of values (ValueExport.cpp).
// Making, destroying, copying, comparing and hashing whole values, the saved form
// and the text form are not visitors: they stay functions of each property kind
// (UnrealType.h), each with its own loop over members and elements, as they write
// and read each kind's own form and run for every value that is saved, loaded or
// copied.
//
// Order: a value before the values inside it; a fixed array's elements by index;
// a structure's members in declaration order, its supers' first; a map's pairs,
// key then value. Values nest at most MaxDepth structures deep: the walk shows a
// structure that deep but does not enter it, and ends there, saying where. Over
// types (without values), each property is shown once, a fixed array as one
// member, and a structure inside itself (through an array of itself) is not
// entered again: it holds nothing more than the outer one.
#include "Templates/Function.h"
#include "UObject/UnrealType.h"
#include "UObject/ValueNesting.h"

// Where a value lies in the value it is nested in.
enum class ENestedPlace : uint8
{
	Start, // the value the walk started from
	Member, // a member of a structure; a fixed array member whole
	FixedArrayElement,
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

// How a walk ended, and where when too deep.
struct COREUOBJECT_API FNestedWalkResult
{
	ENestedWalk End = ENestedWalk::Done;
	// For TooDeep, the path of the structure the walk did not enter.
	FString TooDeepPath;

	// For TooDeep, what to report: "Tree.Children[0]... nests structures deeper
	// than 64 levels"; empty otherwise.
	FString TooDeepError() const;
};

// Where a walk starts. Paths name the values inside from there.
struct FNestedStart
{
	// The whole of Property inside Container (an object, a structure value or a
	// parameter record), in step with the same property of OtherContainer when
	// given. Paths start with the property's name ("Rows[2].Color"); a fixed array
	// is one value with its elements inside it ("Fixed[1]").
	static FNestedStart PropertyIn(const FProperty* Property, const void* Container, const void* OtherContainer = nullptr)
	{
		return {Property, Property->ContainerPtrToValuePtr(Container),
			OtherContainer ? Property->ContainerPtrToValuePtr(OtherContainer) : nullptr, true, INDEX_NONE, Property->ArrayDim > 1};
	}
	// One element of Property inside Container, named as such: "Samples[1]" in a
	// fixed array, "Score" otherwise.
	static FNestedStart ElementIn(const FProperty* Property, const void* Container, int32 ArrayIndex)
	{
		return {Property, Property->ContainerPtrToValuePtr(Container, ArrayIndex), nullptr, true,
			Property->ArrayDim > 1 ? ArrayIndex : INDEX_NONE, false};
	}
	// One value of Property (one element) at Value, in step with Other when given.
	// Paths start inside it (".Rows[2].Color").
	static FNestedStart ValueAt(const FProperty* Property, const void* Value, const void* Other = nullptr)
	{
		return {Property, Value, Other, false, INDEX_NONE, false};
	}

	// What the walk's first value is made of: its path is the property's name when
	// bNamed, with Index when not INDEX_NONE.
	const FProperty* Property;
	const void* Value;
	const void* Other;
	bool bNamed;
	int32 Index;
	bool bFixedArray;
};

// One value met by a walk, made by the walk on its stack: a visitor keeps no
// pointer to it.
class COREUOBJECT_API FNestedValue
{
public:
	FNestedValue(const FNestedStart& Start, bool bInChangeable)
		: Property(Start.Property), Value(Start.Value), Other(Start.Other), Outer(nullptr), Place(ENestedPlace::Start), Index(INDEX_NONE),
		  Level(0), Path(Start.bNamed ? Start.Property->GetFName().View() : std::string_view(), Start.Index),
		  bFixedArray(Start.bFixedArray), bChangeable(bInChangeable)
	{
	}
	FNestedValue(const FNestedValue& InOuter, ENestedPlace InPlace, const FProperty* InProperty, const void* InValue, const void* InOther,
		int32 InIndex = INDEX_NONE)
		: Property(InProperty), Value(InValue), Other(InOther), Outer(&InOuter), Place(InPlace), Index(InIndex),
		  Level(InOuter.Level + (InPlace == ENestedPlace::Member ? 1 : 0)),
		  Path(InOuter.Path, InPlace == ENestedPlace::Member ? InProperty->GetFName().View() : std::string_view(), InIndex),
		  // Over types, a fixed array is one member.
		  bFixedArray(InPlace == ENestedPlace::Member && InValue && InProperty->ArrayDim > 1), bChangeable(InOuter.bChangeable)
	{
	}
	FNestedValue(const FNestedValue&) = delete;
	FNestedValue& operator=(const FNestedValue&) = delete;

	const FProperty* const Property;
	// One element of the property's value, or the first of a whole fixed array
	// (IsFixedArray); null in a walk over types.
	const void* const Value;
	// In a walk in step with a second value, the counterpart of Value there: the
	// same member or element, the element at the same index, the equal set element
	// or map key, the value under the equal key, the optional's value. Null where it has none.
	const void* const Other;
	// The value this one lies in; null for the start.
	const FNestedValue* const Outer;
	const ENestedPlace Place;
	// The element of a fixed array, array or set, or the pair of a map; INDEX_NONE
	// for other places and in a walk over types.
	const int32 Index;
	// The structures it lies in.
	const int32 Level;
	// "Rows[2].Color", or ".Rows[2].Color" from a value on its own.
	const UE::ValueNesting::FValuePath Path;

	// Whether it is a whole fixed array: ArrayDim values of Property from Value,
	// which the walk shows next. A visitor that acts on values by their kind lets
	// the walk into it.
	bool IsFixedArray() const { return bFixedArray; }
	// The value to change, in a walk that changes what it visits. Only for a change
	// (read through Value): the sets and maps around a value given to change are rehashed.
	void* ToChange() const;
	// Whether ToChange was called for it or for a value inside it.
	bool WasChanged() const { return bChanged; }
	// Whether it is a structure as deep as values nest: the walk does not enter it.
	bool IsTooDeep() const { return Level >= UE::ValueNesting::MaxDepth && !bFixedArray && CastField<FStructProperty>(Property); }

private:
	const bool bFixedArray;
	const bool bChangeable;
	mutable bool bChanged = false;
};

// The kinds whose values hold others, as the walk enters them: calls Enter with
// Property cast to its kind, or returns false for a kind whose values hold none.
template <typename EnterType>
bool EnterNestingKind(const FProperty* Property, EnterType&& Enter)
{
	if (const FStructProperty* Struct = CastField<FStructProperty>(Property)) Enter(Struct);
	else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property)) Enter(Array);
	else if (const FSetProperty* Set = CastField<FSetProperty>(Property)) Enter(Set);
	else if (const FMapProperty* Map = CastField<FMapProperty>(Property)) Enter(Map);
	else if (const FOptionalProperty* Optional = CastField<FOptionalProperty>(Property)) Enter(Optional);
	else return false;
	return true;
}

// Whether a value of Property (one element) holds values that a walk shows
// inside it. A question about what values of a property can hold needs no walk
// when it does not.
inline bool HoldsNestedValues(const FProperty* Property)
{
	return EnterNestingKind(Property, [](const auto*) {});
}

using FNestedVisit = TFunctionRef<ENestedVisit(const FNestedValue& Nested)>;
using FNestedLeave = TFunctionRef<void(const FNestedValue& Nested)>;

// Shows Visit the value at Start, then the values nested in it.
COREUOBJECT_API FNestedWalkResult VisitNestedValues(const FNestedStart& Start, FNestedVisit Visit);
// The same, calling Leave for each value shown once past the values inside it, as
// long as the walk goes on.
COREUOBJECT_API FNestedWalkResult VisitNestedValues(const FNestedStart& Start, FNestedVisit Visit, FNestedLeave Leave);
// The same over values that Visit may change (FNestedValue::ToChange). Once past
// a set or map in which it changed an element or key, the walk puts each where
// its hash now belongs, merging those that became equal.
COREUOBJECT_API FNestedWalkResult ChangeNestedValues(const FNestedStart& Start, FNestedVisit Visit);
// Shows Visit the properties nested in the values of Property, Property first:
// what a value of it can hold.
COREUOBJECT_API FNestedWalkResult VisitNestedProperties(const FProperty* Property, FNestedVisit Visit);
