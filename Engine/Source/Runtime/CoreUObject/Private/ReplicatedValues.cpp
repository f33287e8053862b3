/*
 * Compares and copies property values as they are sent: members flagged CPF_RepSkip are passed
 * over at whatever depth the walk meets them. IdenticalWhenSent and CopyWhenSent walk two values
 * side by side, and ask HoldsUnsentMembers at each step whether the property can handle its value
 * whole or the walk must go inside. FindValueOfNoEntry walks a single value instead, and describes
 * the first number in it that its enumeration does not accept.
 */
#include "UObject/ReplicatedValues.h"
#include "UObject/Class.h"
#include "UObject/NestedValues.h"

namespace
{
	// Whether a value of Property holds, in a structure or an array of them, a member
	// that is not sent. Values that hold none are compared and copied whole.
	bool HoldsUnsentMembers(const FProperty* Property)
	{
		// This walks the type, so it needs no value. An end other than Done counts as yes, which
		// sends the callers inside rather than to a whole copy.
		return VisitNestedProperties(Property, [](const FNestedValue& Nested) {
			if (Nested.Property->HasAnyPropertyFlags(CPF_RepSkip)) return ENestedVisit::Stop;
			// A set or map is not entered, so one whose elements have unsent members is still
			// compared and copied whole.
			const bool bSentInParts = CastField<FArrayProperty>(Nested.Property) || CastField<FStructProperty>(Nested.Property);
			return bSentInParts ? ENestedVisit::Continue : ENestedVisit::SkipInside;
		}).End != ENestedWalk::Done;
	}

	int32 NumOfArray(const FArrayProperty* Array, const void* Value)
	{
		return FScriptArrayHelper(Array, Value).Num();
	}
}

bool IdenticalWhenSent(const FProperty* Property, const void* A, const void* B)
{
	const auto Compare = [](const FNestedValue& Nested) {
		// Tested before anything else, so two values that differ only in such a member count as
		// identical.
		if (Nested.Property->HasAnyPropertyFlags(CPF_RepSkip)) return ENestedVisit::SkipInside;
		if (Nested.IsFixedArray()) return ENestedVisit::Continue;
		if (!HoldsUnsentMembers(Nested.Property))
			return Nested.Property->Identical(Nested.Value, Nested.Other) ? ENestedVisit::SkipInside : ENestedVisit::Stop;
		const FArrayProperty* Array = CastField<FArrayProperty>(Nested.Property);
		// Counts are settled before the elements: 3 against 2 stops the walk, and the values
		// differ. A structure has no count and is entered directly.
		const bool bSameCount = !Array || NumOfArray(Array, Nested.Value) == NumOfArray(Array, Nested.Other);
		return bSameCount ? ENestedVisit::Continue : ENestedVisit::Stop;
	};
	// A value too deep to compare is sent again, and refused there.
	return VisitNestedValues(FNestedStart::ValueAt(Property, A, B), Compare).End == ENestedWalk::Done;
}

void CopyWhenSent(const FProperty* Property, void* Target, const void* Source)
{
	const auto Copy = [](const FNestedValue& Nested) {
		if (Nested.Property->HasAnyPropertyFlags(CPF_RepSkip)) return ENestedVisit::SkipInside;
		// CopySingleValue below copies one element, so a fixed array is first split into its
		// elements.
		if (Nested.IsFixedArray()) return ENestedVisit::Continue;
		if (!HoldsUnsentMembers(Nested.Property))
		{
			Nested.Property->CopySingleValue(Nested.ToChange(), Nested.Other);
			return ENestedVisit::SkipInside;
		}
		// The target takes the source's length before the walk enters it, so that each source
		// element has a place to go. With 2 elements in the target and 3 in the source, the first
		// two keep their unsent members and the third has whatever Resize gave it.
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Nested.Property))
			FScriptArrayHelper(Array, Nested.ToChange()).Resize(NumOfArray(Array, Nested.Other));
		return ENestedVisit::Continue;
	};
	ChangeNestedValues(FNestedStart::ValueAt(Property, Target, Source), Copy);
}

FString FindValueOfNoEntry(const FNestedStart& Start)
{
	FString Found;
	const FNestedWalkResult Walk = VisitNestedValues(Start, [&Found](const FNestedValue& Nested) {
		int64 Number = 0;
		// A fixed array has no single number to test; the walk goes on to its elements.
		const UEnum* Enum = Nested.IsFixedArray() ? nullptr : GetEnumValue(Nested.Property, Nested.Value, Number);
		if (!Enum || Enum->IsValidEnumValueOrBitfield(Number)) return ENestedVisit::Continue;
		Found = Nested.Path.ToString() + FString::Printf(" holds %lld, which is no entry of %s", (long long)Number, *Enum->GetName());
		return ENestedVisit::Stop;
	});
	// A walk cut short by depth has not seen every value, so it reports that instead of an empty
	// string, which would mean that nothing was found.
	return Walk.End == ENestedWalk::TooDeep ? Walk.TooDeepError() : Found;
}
