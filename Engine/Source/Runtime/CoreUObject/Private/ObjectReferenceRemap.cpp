#include "UObject/ObjectReferenceRemap.h"

namespace
{
	void RemapSingle(const FProperty* Property, void* Value, const FObjectReferenceRemap& Remap);

	// The structures a type walk is inside of, without allocating: walks run for every element remapped.
	struct FStructsVisited
	{
		static constexpr int32 Capacity = 32;
		const UStruct* Structs[Capacity];
		int32 Num = 0;
	};

	bool HoldsReferences(const FProperty* Property, FStructsVisited& Visited);

	bool StructHoldsReferences(const UStruct* Struct, FStructsVisited& Visited)
	{
		for (int32 Index = 0; Index < Visited.Num; ++Index)
		{
			// A structure inside itself (through an array of itself) holds nothing more than the outer one.
			if (Visited.Structs[Index] == Struct) return false;
		}
		// Types nested this deep are walked as if they held references: walking values ends with the values.
		if (Visited.Num == FStructsVisited::Capacity) return true;
		Visited.Structs[Visited.Num++] = Struct;
		bool bHolds = false;
		for (const FProperty* Member = Struct->PropertyLink; Member && !bHolds; Member = Member->PropertyLinkNext)
			bHolds = HoldsReferences(Member, Visited);
		--Visited.Num;
		return bHolds;
	}

	// Whether a value of Property can hold an object reference anywhere inside it.
	bool HoldsReferences(const FProperty* Property, FStructsVisited& Visited)
	{
		if (CastField<FObjectPropertyBase>(Property) || CastField<FInterfaceProperty>(Property)) return true;
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property)) return HoldsReferences(Array->Inner, Visited);
		if (const FSetProperty* Set = CastField<FSetProperty>(Property)) return HoldsReferences(Set->ElementProp, Visited);
		if (const FMapProperty* Map = CastField<FMapProperty>(Property))
			return HoldsReferences(Map->KeyProp, Visited) || HoldsReferences(Map->ValueProp, Visited);
		if (const FOptionalProperty* Optional = CastField<FOptionalProperty>(Property))
			return HoldsReferences(Optional->GetValueProperty(), Visited);
		if (const FStructProperty* Struct = CastField<FStructProperty>(Property)) return StructHoldsReferences(Struct->Struct, Visited);
		return false;
	}

	bool HoldsReferences(const FProperty* Property)
	{
		FStructsVisited Visited;
		return HoldsReferences(Property, Visited);
	}

	// Scratch copies of container elements, for containers whose elements change their hash.
	class FElementCopies
	{
	public:
		FElementCopies(const FProperty* InProperty, int32 Count)
			: Property(InProperty), Num(Count),
			  Data(static_cast<uint8*>(FMemory::Malloc(SIZE_T(Count) * InProperty->ElementSize, uint32(InProperty->Alignment))))
		{
			for (int32 Index = 0; Index < Num; ++Index) Property->InitializeSingleValue(Get(Index));
		}
		~FElementCopies()
		{
			for (int32 Index = 0; Index < Num; ++Index) Property->DestroySingleValue(Get(Index));
			FMemory::Free(Data);
		}
		FElementCopies(const FElementCopies&) = delete;
		FElementCopies& operator=(const FElementCopies&) = delete;

		uint8* Get(int32 Index) const { return Data + SIZE_T(Index) * Property->ElementSize; }

	private:
		const FProperty* Property;
		int32 Num;
		uint8* Data;
	};

	void RemapSet(const FSetProperty* Property, void* Value, const FObjectReferenceRemap& Remap)
	{
		FScriptSetHelper Set(Property, Value);
		const int32 Num = Set.Num();
		FElementCopies Elements(Property->ElementProp, Num);
		for (int32 Index = 0; Index < Num; ++Index)
		{
			Property->ElementProp->CopySingleValue(Elements.Get(Index), Set.GetElementPtr(Index));
			RemapSingle(Property->ElementProp, Elements.Get(Index), Remap);
		}
		Set.EmptyElements();
		for (int32 Index = 0; Index < Num; ++Index) Set.AddElement(Elements.Get(Index));
	}

	void RemapMap(const FMapProperty* Property, void* Value, const FObjectReferenceRemap& Remap)
	{
		FScriptMapHelper Map(Property, Value);
		if (!HoldsReferences(Property->KeyProp))
		{
			for (int32 Index = 0; Index < Map.Num(); ++Index) RemapSingle(Property->ValueProp, Map.GetValuePtr(Index), Remap);
			return;
		}
		const int32 Num = Map.Num();
		FElementCopies Keys(Property->KeyProp, Num);
		FElementCopies Values(Property->ValueProp, Num);
		for (int32 Index = 0; Index < Num; ++Index)
		{
			Property->KeyProp->CopySingleValue(Keys.Get(Index), Map.GetKeyPtr(Index));
			Property->ValueProp->CopySingleValue(Values.Get(Index), Map.GetValuePtr(Index));
			RemapSingle(Property->KeyProp, Keys.Get(Index), Remap);
			RemapSingle(Property->ValueProp, Values.Get(Index), Remap);
		}
		Map.EmptyValues();
		for (int32 Index = 0; Index < Num; ++Index) Property->ValueProp->CopySingleValue(Map.FindOrAdd(Keys.Get(Index)), Values.Get(Index));
	}

	void RemapSingle(const FProperty* Property, void* Value, const FObjectReferenceRemap& Remap)
	{
		if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property))
		{
			UObject* Current = Object->GetObjectPropertyValue(Value);
			UObject* Remapped = Current ? Remap(Property, Current) : nullptr;
			if (Remapped != Current) Object->SetObjectPropertyValue(Value, Remapped);
		}
		else if (const FInterfaceProperty* Interface = CastField<FInterfaceProperty>(Property))
		{
			FScriptInterface& Reference = *static_cast<FScriptInterface*>(Value);
			UObject* Remapped = Reference.ObjectPointer ? Remap(Property, Reference.ObjectPointer) : nullptr;
			if (Remapped != Reference.ObjectPointer)
			{
				Reference.ObjectPointer = Remapped;
				Reference.InterfacePointer = Remapped ? Remapped->GetInterfaceAddress(Interface->InterfaceClass) : nullptr;
			}
		}
		else if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			for (FProperty* Member = Struct->Struct->PropertyLink; Member; Member = Member->PropertyLinkNext)
			{
				if (!HoldsReferences(Member)) continue;
				for (int32 Index = 0; Index < Member->ArrayDim; ++Index)
					RemapSingle(Member, Member->ContainerPtrToValuePtr(Value, Index), Remap);
			}
		}
		else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper Helper(Array, Value);
			for (int32 Index = 0; Index < Helper.Num(); ++Index) RemapSingle(Array->Inner, Helper.GetRawPtr(Index), Remap);
		}
		else if (const FSetProperty* Set = CastField<FSetProperty>(Property)) { RemapSet(Set, Value, Remap); }
		else if (const FMapProperty* Map = CastField<FMapProperty>(Property)) { RemapMap(Map, Value, Remap); }
		else if (const FOptionalProperty* Optional = CastField<FOptionalProperty>(Property))
		{
			if (Optional->IsSet(Value)) RemapSingle(Optional->GetValueProperty(), Value, Remap);
		}
	}
}

void RemapObjectReferences(const FProperty* Property, void* Value, const FObjectReferenceRemap& Remap)
{
	if (HoldsReferences(Property)) RemapSingle(Property, Value, Remap);
}
