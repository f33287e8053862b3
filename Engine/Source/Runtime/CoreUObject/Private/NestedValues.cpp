#include "UObject/NestedValues.h"
#include "UObject/Class.h"
#include "UObject/ScratchValue.h"

void* FNestedValue::ToChange() const
{
	checkf(bChangeable && Value, "%s: only a walk that changes values gives them to change", *Path.ToString());
	for (const FNestedValue* Changed = this; Changed; Changed = Changed->Outer) Changed->bChanged = true;
	return const_cast<void*>(Value);
}

namespace
{
	// Whether Nested lies inside a value of Struct.
	bool IsInside(const FNestedValue& Nested, const UScriptStruct* Struct)
	{
		for (const FNestedValue* Outer = Nested.Outer; Outer; Outer = Outer->Outer)
		{
			const FStructProperty* OuterStruct = CastField<FStructProperty>(Outer->Property);
			if (OuterStruct && OuterStruct->Struct == Struct) return true;
		}
		return false;
	}

	const void* MemberOf(const void* Struct, const FProperty* Member, int32 Index)
	{
		return Struct ? Member->ContainerPtrToValuePtr(Struct, Index) : nullptr;
	}

	// One walk under way: whom it shows values to, and how it ended.
	class FWalk
	{
	public:
		FWalk(FNestedVisit InVisit, const FNestedLeave* InLeave) : Visit(InVisit), Leave(InLeave) {}

		ENestedWalk Run(const FNestedValue& Start)
		{
			Walk(Start);
			return End;
		}

	private:
		bool IsRunning() const { return End == ENestedWalk::Done; }

		void Walk(const FNestedValue& Nested)
		{
			const ENestedVisit Next = Visit(Nested);
			if (Next == ENestedVisit::Stop) End = ENestedWalk::Stopped;
			else if (Next == ENestedVisit::Continue) WalkInside(Nested);
			if (Leave && IsRunning()) (*Leave)(Nested);
		}

		void WalkInside(const FNestedValue& Nested)
		{
			if (Nested.IsTooDeep()) End = ENestedWalk::TooDeep;
			else if (const FStructProperty* Struct = CastField<FStructProperty>(Nested.Property))
			{
				// Over types, a structure inside itself holds nothing more than the outer one.
				if (Nested.Value || !IsInside(Nested, Struct->Struct)) WalkMembers(Nested, Struct->Struct);
			}
			else if (const FArrayProperty* Array = CastField<FArrayProperty>(Nested.Property)) WalkArray(Nested, Array);
			else if (const FSetProperty* Set = CastField<FSetProperty>(Nested.Property)) WalkSet(Nested, Set);
			else if (const FMapProperty* Map = CastField<FMapProperty>(Nested.Property)) WalkMap(Nested, Map);
			else if (const FOptionalProperty* Optional = CastField<FOptionalProperty>(Nested.Property)) WalkOptional(Nested, Optional);
		}

		void WalkMembers(const FNestedValue& Nested, const UStruct* Struct)
		{
			if (const UStruct* Super = Struct->GetSuperStruct()) WalkMembers(Nested, Super);
			for (TFieldIterator<FProperty> It(Struct, false); It && IsRunning(); ++It)
			{
				// Over types, a fixed array is one member.
				const int32 Elements = Nested.Value ? It->ArrayDim : 1;
				for (int32 Index = 0; Index < Elements && IsRunning(); ++Index)
				{
					Walk(FNestedValue(Nested, ENestedPlace::Member, *It, MemberOf(Nested.Value, *It, Index),
						MemberOf(Nested.Other, *It, Index), Elements > 1 ? Index : INDEX_NONE));
				}
			}
		}

		void WalkArray(const FNestedValue& Nested, const FArrayProperty* Array)
		{
			if (!Nested.Value)
			{
				Walk(FNestedValue(Nested, ENestedPlace::ArrayElement, Array->Inner, nullptr, nullptr));
				return;
			}
			const FScriptArrayHelper Elements(Array, Nested.Value);
			const int32 OtherNum = Nested.Other ? FScriptArrayHelper(Array, Nested.Other).Num() : 0;
			for (int32 Index = 0; Index < Elements.Num() && IsRunning(); ++Index)
			{
				const void* Other = Index < OtherNum ? FScriptArrayHelper(Array, Nested.Other).GetRawPtr(Index) : nullptr;
				Walk(FNestedValue(Nested, ENestedPlace::ArrayElement, Array->Inner, Elements.GetRawPtr(Index), Other, Index));
			}
		}

		void WalkSet(const FNestedValue& Nested, const FSetProperty* Set)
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
				const int32 OtherIndex = Nested.Other ? OtherElements.FindElementIndex(Element) : INDEX_NONE;
				const void* Other = OtherIndex >= 0 ? OtherElements.GetElementPtr(OtherIndex) : nullptr;
				const FNestedValue Shown(Nested, ENestedPlace::SetElement, Set->ElementProp, Element, Other, Index);
				Walk(Shown);
				bChanged = bChanged || Shown.WasChanged();
			}
			if (bChanged) Rehash(Nested);
		}

		void WalkMap(const FNestedValue& Nested, const FMapProperty* Map)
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
				const int32 OtherIndex = Nested.Other ? OtherPairs.FindMapIndexWithKey(Pairs.GetKeyPtr(Index)) : INDEX_NONE;
				const void* OtherKey = OtherIndex >= 0 ? OtherPairs.GetKeyPtr(OtherIndex) : nullptr;
				const void* OtherValue = OtherIndex >= 0 ? OtherPairs.GetValuePtr(OtherIndex) : nullptr;
				const FNestedValue Key(Nested, ENestedPlace::MapKey, Map->KeyProp, Pairs.GetKeyPtr(Index), OtherKey, Index);
				Walk(Key);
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
			const FScratchValue Copy(Nested.Property, Nested.Value);
			Nested.Property->CopySingleValue(Nested.ToChange(), Copy.Get());
		}

		// The value's storage comes first, so the optional's address is its value's.
		void WalkOptional(const FNestedValue& Nested, const FOptionalProperty* Optional)
		{
			if (Nested.Value && !Optional->IsSet(Nested.Value)) return;
			const void* Other = Nested.Other && Optional->IsSet(Nested.Other) ? Nested.Other : nullptr;
			Walk(FNestedValue(Nested, ENestedPlace::OptionalValue, Optional->GetValueProperty(), Nested.Value, Other));
		}

		FNestedVisit Visit;
		const FNestedLeave* Leave;
		ENestedWalk End = ENestedWalk::Done;
	};
}

ENestedWalk VisitNestedValues(const FProperty* Property, const void* Value, FNestedVisit Visit, const void* Other)
{
	checkf(Value, "A walk over values needs one");
	return FWalk(Visit, nullptr).Run(FNestedValue(Property, Value, Other, false));
}

ENestedWalk VisitNestedValues(const FProperty* Property, const void* Value, FNestedVisit Visit, FNestedLeave Leave)
{
	checkf(Value, "A walk over values needs one");
	return FWalk(Visit, &Leave).Run(FNestedValue(Property, Value, nullptr, false));
}

ENestedWalk ChangeNestedValues(const FProperty* Property, void* Value, FNestedVisit Visit, const void* Other)
{
	checkf(Value, "A walk over values needs one");
	return FWalk(Visit, nullptr).Run(FNestedValue(Property, Value, Other, true));
}

ENestedWalk VisitNestedProperties(const FProperty* Property, FNestedVisit Visit)
{
	return FWalk(Visit, nullptr).Run(FNestedValue(Property, nullptr, nullptr, false));
}
