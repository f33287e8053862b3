/*
 * Walks a value and everything nested in it, showing each to a visitor before its contents and,
 * where asked, to a leave callback after them. Given a null value, it walks the types alone. The
 * entry points at the end run one FWalk, whose Walk and WalkInside recurse into each other. Each
 * FNestedValue points to its Outer on the stack, which is how change marks and the check for
 * repeated structures reach outwards. The shared result is also the stop signal: once its End is
 * no longer Done, the loops end. Other is a second value followed alongside, null where it has no
 * counterpart.
 */
#include "UObject/NestedValues.h"
#include "UObject/Class.h"
#include "UObject/ScratchValue.h"

// Empty for a walk that finished and for one the visitor stopped.
FString FNestedWalkResult::TooDeepError() const
{
	if (End != ENestedWalk::TooDeep) return FString();
	return TooDeepPath + FString::Printf(" nests structures deeper than %d levels", UE::ValueNesting::MaxDepth);
}

void* FNestedValue::ToChange() const
{
	checkf(bChangeable && Value, "%s: only a walk that changes values gives them to change", *Path.ToString());
	// The outer values are marked too, so that a set or map further out learns that its hashes may
	// be stale. Asking for the pointer counts as a change, whether or not anything is written.
	for (const FNestedValue* Changed = this; Changed; Changed = Changed->Outer) Changed->bChanged = true;
	return const_cast<void*>(Value);
}

namespace
{
	// Whether Nested lies inside a value of Struct.
	bool IsInside(const FNestedValue& Nested, const UScriptStruct* Struct)
	{
		// Starts at the outer value: counting Nested itself would make each structure lie inside
		// itself, and a walk over types would enter none.
		for (const FNestedValue* Outer = Nested.Outer; Outer; Outer = Outer->Outer)
		{
			const FStructProperty* OuterStruct = CastField<FStructProperty>(Outer->Property);
			if (OuterStruct && OuterStruct->Struct == Struct) return true;
		}
		return false;
	}

	const void* MemberOf(const void* Struct, const FProperty* Member)
	{
		// Null must stay null: an offset added to it would pass for a real value and end the walk
		// over types.
		return Struct ? Member->ContainerPtrToValuePtr(Struct) : nullptr;
	}

	const void* ElementOf(const void* FixedArray, const FProperty* Property, int32 Index)
	{
		// With an ElementSize of 12, element 2 starts 24 bytes in.
		return FixedArray ? static_cast<const uint8*>(FixedArray) + Index * Property->ElementSize : nullptr;
	}

	// One walk under way: whom it shows values to, and how it ended.
	class FWalk
	{
	public:
		FWalk(FNestedVisit InVisit, const FNestedLeave* InLeave, FNestedWalkResult& OutResult)
			: Visit(InVisit), Leave(InLeave), Result(OutResult)
		{
		}

		void Run(const FNestedValue& Start) { Walk(Start); }

	private:
		bool IsRunning() const { return Result.End == ENestedWalk::Done; }

		void Walk(const FNestedValue& Nested)
		{
			const ENestedVisit Next = Visit(Nested);
			if (Next == ENestedVisit::Stop) Result.End = ENestedWalk::Stopped;
			else if (Next == ENestedVisit::Continue) WalkInside(Nested);
			// Called also for a value whose inside the visitor skipped, but not once the walk has
			// stopped or gone too deep, so the values still open then get no leave call.
			if (Leave && IsRunning()) (*Leave)(Nested);
		}

		void WalkInside(const FNestedValue& Nested)
		{
			// The visitor has already seen this value; only its inside is refused.
			if (Nested.IsTooDeep())
			{
				Result.End = ENestedWalk::TooDeep;
				Result.TooDeepPath = Nested.Path.ToString();
			}
			else if (Nested.IsFixedArray()) WalkFixedArray(Nested);
			else EnterNestingKind(Nested.Property, [&](const auto* Kind) { WalkInside(Nested, Kind); });
		}

		void WalkFixedArray(const FNestedValue& Nested)
		{
			const FProperty* Property = Nested.Property;
			// Over types too, ArrayDim elements are shown, each with a null value.
			for (int32 Index = 0; Index < Property->ArrayDim && IsRunning(); ++Index)
			{
				Walk(FNestedValue(Nested, ENestedPlace::FixedArrayElement, Property, ElementOf(Nested.Value, Property, Index),
					ElementOf(Nested.Other, Property, Index), Index));
			}
		}

		void WalkInside(const FNestedValue& Nested, const FStructProperty* Struct)
		{
			// Over types, a structure inside itself holds nothing more than the outer one.
			if (Nested.Value || !IsInside(Nested, Struct->Struct)) WalkMembers(Nested, Struct->Struct);
		}

		void WalkMembers(const FNestedValue& Nested, const UStruct* Struct)
		{
			// Inherited members come first. If the walk ends among them, the loop below does
			// nothing.
			if (const UStruct* Super = Struct->GetSuperStruct()) WalkMembers(Nested, Super);
			for (TFieldIterator<FProperty> It(Struct, false); It && IsRunning(); ++It)
				Walk(FNestedValue(Nested, ENestedPlace::Member, *It, MemberOf(Nested.Value, *It), MemberOf(Nested.Other, *It)));
		}

		void WalkInside(const FNestedValue& Nested, const FArrayProperty* Array)
		{
			if (!Nested.Value)
			{
				Walk(FNestedValue(Nested, ENestedPlace::ArrayElement, Array->Inner, nullptr, nullptr));
				return;
			}
			const FScriptArrayHelper Elements(Array, Nested.Value);
			// Elements are paired by index: with three here and two in the other array, the third
			// is shown with a null Other.
			const int32 OtherNum = Nested.Other ? FScriptArrayHelper(Array, Nested.Other).Num() : 0;
			for (int32 Index = 0; Index < Elements.Num() && IsRunning(); ++Index)
			{
				const void* Other = Index < OtherNum ? FScriptArrayHelper(Array, Nested.Other).GetRawPtr(Index) : nullptr;
				Walk(FNestedValue(Nested, ENestedPlace::ArrayElement, Array->Inner, Elements.GetRawPtr(Index), Other, Index));
			}
		}

		void WalkInside(const FNestedValue& Nested, const FSetProperty* Set)
		{
			if (!Nested.Value)
			{
				Walk(FNestedValue(Nested, ENestedPlace::SetElement, Set->ElementProp, nullptr, nullptr));
				return;
			}
			const FScriptSetHelper Elements(Set, Nested.Value), OtherElements(Set, Nested.Other);
			bool bChanged = false;
			for (int32 Index = 0; Index < Elements.Num() && IsRunning(); ++Index)
			{
				const void* Element = Elements.GetElementPtr(Index);
				// Paired by equality, not position, and looked up before the visitor can change
				// the element. OtherElements may wrap null, so it is asked only when there is
				// another value.
				const int32 OtherIndex = Nested.Other ? OtherElements.FindElementIndex(Element) : INDEX_NONE;
				const void* Other = OtherIndex >= 0 ? OtherElements.GetElementPtr(OtherIndex) : nullptr;
				const FNestedValue Shown(Nested, ENestedPlace::SetElement, Set->ElementProp, Element, Other, Index);
				Walk(Shown);
				bChanged = bChanged || Shown.WasChanged();
			}
			// Done after the loop, as rebuilding the set would move elements still to be shown. A
			// walk that ended early still gets here, so changes made before that are rehashed too.
			if (bChanged) Rehash(Nested);
		}

		void WalkInside(const FNestedValue& Nested, const FMapProperty* Map)
		{
			if (!Nested.Value)
			{
				Walk(FNestedValue(Nested, ENestedPlace::MapKey, Map->KeyProp, nullptr, nullptr));
				if (IsRunning()) Walk(FNestedValue(Nested, ENestedPlace::MapValue, Map->ValueProp, nullptr, nullptr));
				return;
			}
			const FScriptMapHelper Pairs(Map, Nested.Value), OtherPairs(Map, Nested.Other);
			bool bKeyChanged = false;
			for (int32 Index = 0; Index < Pairs.Num() && IsRunning(); ++Index)
			{
				// Looked up before the key is shown, since a changed key would find another pair
				// or none.
				const int32 OtherIndex = Nested.Other ? OtherPairs.FindMapIndexWithKey(Pairs.GetKeyPtr(Index)) : INDEX_NONE;
				const void* OtherKey = OtherIndex >= 0 ? OtherPairs.GetKeyPtr(OtherIndex) : nullptr;
				const void* OtherValue = OtherIndex >= 0 ? OtherPairs.GetValuePtr(OtherIndex) : nullptr;
				const FNestedValue Key(Nested, ENestedPlace::MapKey, Map->KeyProp, Pairs.GetKeyPtr(Index), OtherKey, Index);
				Walk(Key);
				// Only keys decide where a pair belongs, so a change to a map value alone causes
				// no rehash.
				bKeyChanged = bKeyChanged || Key.WasChanged();
				if (IsRunning())
					Walk(FNestedValue(Nested, ENestedPlace::MapValue, Map->ValueProp, Pairs.GetValuePtr(Index), OtherValue, Index));
			}
			if (bKeyChanged) Rehash(Nested);
		}

		// Puts each element of a set, or pair of a map, whose value a visitor changed
		// where its hash now belongs, merging those that became equal: a copy adds
		// them one by one.
		static void Rehash(const FNestedValue& Nested)
		{
			// Copied out first, because the container is both source and target. A set of 1 and 2
			// whose 2 was changed to 1 ends up holding just 1.
			const FScratchValue Copy(Nested.Property, Nested.Value);
			Nested.Property->CopySingleValue(Nested.ToChange(), Copy.Get());
		}

		// The value's storage comes first, so the optional's address is its value's.
		void WalkInside(const FNestedValue& Nested, const FOptionalProperty* Optional)
		{
			// An unset optional has no value to show; over types, its value property is shown
			// regardless.
			if (Nested.Value && !Optional->IsSet(Nested.Value)) return;
			const void* Other = Nested.Other && Optional->IsSet(Nested.Other) ? Nested.Other : nullptr;
			Walk(FNestedValue(Nested, ENestedPlace::OptionalValue, Optional->GetValueProperty(), Nested.Value, Other));
		}

		FNestedVisit Visit;
		const FNestedLeave* Leave;
		FNestedWalkResult& Result;
	};

	FNestedWalkResult WalkFrom(const FNestedStart& Start, FNestedVisit Visit, const FNestedLeave* Leave, bool bChangeable)
	{
		FNestedWalkResult Result;
		// The walk and its starting value are temporaries that last until Run returns, so the
		// Outer pointers stay valid throughout.
		FWalk(Visit, Leave, Result).Run(FNestedValue(Start, bChangeable));
		return Result;
	}

	FNestedWalkResult WalkValues(const FNestedStart& Start, FNestedVisit Visit, const FNestedLeave* Leave, bool bChangeable)
	{
		// Without this, a null value would silently become a walk over types.
		checkf(Start.Value, "A walk over values needs one");
		return WalkFrom(Start, Visit, Leave, bChangeable);
	}
}

FNestedWalkResult VisitNestedValues(const FNestedStart& Start, FNestedVisit Visit)
{
	return WalkValues(Start, Visit, nullptr, false);
}

FNestedWalkResult VisitNestedValues(const FNestedStart& Start, FNestedVisit Visit, FNestedLeave Leave)
{
	return WalkValues(Start, Visit, &Leave, false);
}

FNestedWalkResult ChangeNestedValues(const FNestedStart& Start, FNestedVisit Visit)
{
	// The one entry point that lets visitors call ToChange.
	return WalkValues(Start, Visit, nullptr, true);
}

FNestedWalkResult VisitNestedProperties(const FProperty* Property, FNestedVisit Visit)
{
	return WalkFrom(FNestedStart::ValueAt(Property, nullptr), Visit, nullptr, false);
}
