#include "PropertyConstruction.h"

using namespace UECodeGen_Private;

namespace
{
	// Every kind of property record is aligned as FProperty.
	constexpr SIZE_T RecordAlignment = alignof(FProperty);
	constexpr SIZE_T RecordSize(SIZE_T Size) { return (Size + RecordAlignment - 1) & ~(RecordAlignment - 1); }

	// Memory for property records. Registration reserves each batch's records
	// in one block, sized from HeaderTool's counts (FRegistrationMemory); records
	// beyond a reservation (types built outside registration) take small blocks.
	// Nothing frees them, as types live until the process ends. Registration
	// runs on one thread.
	struct FRecordMemory
	{
		uint8* Cursor = nullptr;
		SIZE_T Remaining = 0; // in the block at Cursor
		FPropertyRecordUse Use;
	};
	FRecordMemory RecordMemory;

	void* AllocatePropertyRecords(SIZE_T Size)
	{
		constexpr SIZE_T SmallBlockSize = 4096;
		Size = RecordSize(Size);
		// What the records take of the reservation, checked once registration is done.
		if (Size <= RecordMemory.Use.Unused) RecordMemory.Use.Unused -= Size;
		else RecordMemory.Use.Beyond += Size;
		if (Size > RecordMemory.Remaining)
		{
			const SIZE_T BlockSize = Size > SmallBlockSize ? Size : SmallBlockSize;
			RecordMemory.Cursor = static_cast<uint8*>(FMemory::Malloc(BlockSize, RecordAlignment));
			RecordMemory.Remaining = BlockSize;
		}
		void* Result = RecordMemory.Cursor;
		RecordMemory.Cursor += Size;
		RecordMemory.Remaining -= Size;
		return Result;
	}

	SIZE_T SizeOfKind(EPropertyGenFlags Kind)
	{
		switch (Kind)
		{
		case EPropertyGenFlags::Int8: return sizeof(FInt8Property);
		case EPropertyGenFlags::Byte: return sizeof(FByteProperty);
		case EPropertyGenFlags::Int16: return sizeof(FInt16Property);
		case EPropertyGenFlags::Int: return sizeof(FIntProperty);
		case EPropertyGenFlags::Int64: return sizeof(FInt64Property);
		case EPropertyGenFlags::UInt16: return sizeof(FUInt16Property);
		case EPropertyGenFlags::UInt32: return sizeof(FUInt32Property);
		case EPropertyGenFlags::UInt64: return sizeof(FUInt64Property);
		case EPropertyGenFlags::Float: return sizeof(FFloatProperty);
		case EPropertyGenFlags::Double: return sizeof(FDoubleProperty);
		case EPropertyGenFlags::Bool: return sizeof(FBoolProperty);
		case EPropertyGenFlags::Name: return sizeof(FNameProperty);
		case EPropertyGenFlags::Str: return sizeof(FStrProperty);
		case EPropertyGenFlags::Text: return sizeof(FTextProperty);
		case EPropertyGenFlags::Enum: return sizeof(FEnumProperty);
		case EPropertyGenFlags::Struct: return sizeof(FStructProperty);
		case EPropertyGenFlags::Object: return sizeof(FObjectProperty);
		case EPropertyGenFlags::WeakObject: return sizeof(FWeakObjectProperty);
		case EPropertyGenFlags::SoftObject: return sizeof(FSoftObjectProperty);
		case EPropertyGenFlags::Class: return sizeof(FClassProperty);
		case EPropertyGenFlags::SoftClass: return sizeof(FSoftClassProperty);
		case EPropertyGenFlags::Interface: return sizeof(FInterfaceProperty);
		case EPropertyGenFlags::Array: return sizeof(FArrayProperty);
		case EPropertyGenFlags::Map: return sizeof(FMapProperty);
		case EPropertyGenFlags::Set: return sizeof(FSetProperty);
		case EPropertyGenFlags::Optional: return sizeof(FOptionalProperty);
		case EPropertyGenFlags::Delegate: return sizeof(FDelegateProperty);
		case EPropertyGenFlags::InlineMulticastDelegate: return sizeof(FMulticastInlineDelegateProperty);
		}
		checkf(false, "A property has an unknown kind %d", int(Kind));
		return 0;
	}

	// The properties of one type, made in one allocation sized from its table.
	class FPropertyBuilder
	{
	public:
		FPropertyBuilder(UStruct* InOwner, const FPropertyParams* Params, int32 NumParams, const char* InStrings) : Owner(InOwner), Strings(InStrings)
		{
			SIZE_T Size = 0;
			for (int32 Index = 0; Index < NumParams; ++Index) Size += RecordSize(SizeOfKind(Params[Index].Kind));
			Cursor = Size ? static_cast<uint8*>(AllocatePropertyRecords(Size)) : nullptr;
			End = Cursor + Size;
		}

		// Builds the property at It and the inner properties that follow it; It ends past them.
		FProperty* Construct(FFieldVariant PropertyOwner, const FPropertyParams*& It, const FPropertyParams* TableEnd);

	private:
		template <typename T, typename... ArgTypes>
		T* New(ArgTypes&&... Args)
		{
			static_assert(alignof(T) <= RecordAlignment);
			checkf(Cursor + sizeof(T) <= End, "A property outgrew the records made for its table");
			T* Property = new (Cursor) T(std::forward<ArgTypes>(Args)...);
			Cursor += RecordSize(sizeof(T));
			return Property;
		}

		// The byte and bit that a bit field's setter touches, found by setting the
		// bit in a zeroed copy of the owner.
		void FindBit(FSetBitFunc SetBit, int32& OutOffset, uint8& OutMask)
		{
			if (BitScratch.IsEmpty()) BitScratch.AddZeroed(Owner->GetPropertiesSize());
			SetBit(BitScratch.GetData());
			for (int32 Index = 0; Index < BitScratch.Num(); ++Index)
			{
				if (BitScratch[Index] != 0)
				{
					OutOffset = Index;
					OutMask = BitScratch[Index];
					BitScratch[Index] = 0;
					return;
				}
			}
			checkf(false, "A bit field setter of %s set no bit", *Owner->GetPathName());
		}

		FNumericProperty* NewNumeric(EPropertyGenFlags Kind, FFieldVariant PropertyOwner, FName Name, EPropertyFlags Flags, int32 Offset, int32 ArrayDim);

		UStruct* Owner;
		const char* Strings;
		uint8* Cursor;
		uint8* End;
		TArray<uint8> BitScratch;
	};

	FNumericProperty* FPropertyBuilder::NewNumeric(EPropertyGenFlags Kind, FFieldVariant PropertyOwner, FName Name, EPropertyFlags Flags, int32 Offset, int32 ArrayDim)
	{
		switch (Kind)
		{
		case EPropertyGenFlags::Int8: return New<FInt8Property>(PropertyOwner, Name, Flags, Offset, ArrayDim);
		case EPropertyGenFlags::Int16: return New<FInt16Property>(PropertyOwner, Name, Flags, Offset, ArrayDim);
		case EPropertyGenFlags::Int: return New<FIntProperty>(PropertyOwner, Name, Flags, Offset, ArrayDim);
		case EPropertyGenFlags::Int64: return New<FInt64Property>(PropertyOwner, Name, Flags, Offset, ArrayDim);
		case EPropertyGenFlags::UInt16: return New<FUInt16Property>(PropertyOwner, Name, Flags, Offset, ArrayDim);
		case EPropertyGenFlags::UInt32: return New<FUInt32Property>(PropertyOwner, Name, Flags, Offset, ArrayDim);
		case EPropertyGenFlags::UInt64: return New<FUInt64Property>(PropertyOwner, Name, Flags, Offset, ArrayDim);
		case EPropertyGenFlags::Float: return New<FFloatProperty>(PropertyOwner, Name, Flags, Offset, ArrayDim);
		case EPropertyGenFlags::Double: return New<FDoubleProperty>(PropertyOwner, Name, Flags, Offset, ArrayDim);
		default: return nullptr;
		}
	}

	FProperty* FPropertyBuilder::Construct(FFieldVariant PropertyOwner, const FPropertyParams*& It, const FPropertyParams* TableEnd)
	{
		checkf(It < TableEnd, "A container's inner property is missing from the table of %s", *Owner->GetPathName());
		const FPropertyParams& P = *It++;
		const char* NameText = Strings + P.Name;
		const FName Name = MakeName(NameText, P.NameHash);
		const int32 ArrayDim = P.ArrayDim ? P.ArrayDim : 1;
		FProperty* Property = nullptr;
		switch (P.Kind)
		{
		case EPropertyGenFlags::Byte:
			Property = New<FByteProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, P.Type.Enum ? P.Type.Enum() : nullptr, ArrayDim);
			break;
		case EPropertyGenFlags::Int8:
		case EPropertyGenFlags::Int16:
		case EPropertyGenFlags::Int:
		case EPropertyGenFlags::Int64:
		case EPropertyGenFlags::UInt16:
		case EPropertyGenFlags::UInt32:
		case EPropertyGenFlags::UInt64:
		case EPropertyGenFlags::Float:
		case EPropertyGenFlags::Double:
			Property = NewNumeric(P.Kind, PropertyOwner, Name, P.PropertyFlags, P.Offset, ArrayDim);
			break;
		case EPropertyGenFlags::Bool:
		{
			int32 Offset = P.Offset;
			uint8 Mask = 0xff;
			if (P.Type.SetBit) FindBit(P.Type.SetBit, Offset, Mask);
			Property = New<FBoolProperty>(PropertyOwner, Name, P.PropertyFlags, Offset, Mask, P.ElementSize ? P.ElementSize : int32(sizeof(bool)), ArrayDim);
			break;
		}
		case EPropertyGenFlags::Name: Property = New<FNameProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, ArrayDim); break;
		case EPropertyGenFlags::Str: Property = New<FStrProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, ArrayDim); break;
		case EPropertyGenFlags::Text: Property = New<FTextProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, ArrayDim); break;
		case EPropertyGenFlags::Enum:
		{
			FEnumProperty* EnumProperty = New<FEnumProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, P.Type.Enum(), ArrayDim);
			FProperty* Underlying = Construct(EnumProperty, It, TableEnd);
			EnumProperty->SetUnderlyingProperty(CastFieldChecked<FNumericProperty>(Underlying));
			Property = EnumProperty;
			break;
		}
		case EPropertyGenFlags::Struct: Property = New<FStructProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, P.Type.Struct(), ArrayDim); break;
		case EPropertyGenFlags::Object: Property = New<FObjectProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, P.Type.Class(), ArrayDim); break;
		case EPropertyGenFlags::WeakObject:
			Property = New<FWeakObjectProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, P.Type.Class(), ArrayDim);
			break;
		case EPropertyGenFlags::SoftObject:
			Property = New<FSoftObjectProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, P.Type.Class(), ArrayDim);
			break;
		case EPropertyGenFlags::Class: Property = New<FClassProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, P.Type.Class(), ArrayDim); break;
		case EPropertyGenFlags::SoftClass:
			Property = New<FSoftClassProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, P.Type.Class(), ArrayDim);
			break;
		case EPropertyGenFlags::Interface:
			Property = New<FInterfaceProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, P.Type.Class(), ArrayDim);
			break;
		case EPropertyGenFlags::Array:
		{
			FArrayProperty* Array = New<FArrayProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, ArrayDim);
			Array->Inner = Construct(Array, It, TableEnd);
			Property = Array;
			break;
		}
		case EPropertyGenFlags::Set:
		{
			FSetProperty* Set = New<FSetProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, ArrayDim);
			Set->ElementProp = Construct(Set, It, TableEnd);
			Property = Set;
			break;
		}
		case EPropertyGenFlags::Map:
		{
			FMapProperty* Map = New<FMapProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, ArrayDim);
			Map->KeyProp = Construct(Map, It, TableEnd);
			Map->ValueProp = Construct(Map, It, TableEnd);
			Map->LinkPairLayout();
			Property = Map;
			break;
		}
		case EPropertyGenFlags::Optional:
		{
			FOptionalProperty* Optional = New<FOptionalProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, ArrayDim);
			Optional->SetValueProperty(Construct(Optional, It, TableEnd));
			Property = Optional;
			break;
		}
		case EPropertyGenFlags::Delegate:
			Property = New<FDelegateProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, P.Type.Signature(), ArrayDim);
			break;
		case EPropertyGenFlags::InlineMulticastDelegate:
			Property = New<FMulticastInlineDelegateProperty>(PropertyOwner, Name, P.PropertyFlags, P.Offset, P.Type.Signature(), ArrayDim);
			break;
		}
		checkf(Property, "Property %s of %s has an unknown kind %d", NameText, *Owner->GetPathName(), int(P.Kind));
		if (P.RepNotifyFunc) Property->RepNotifyFunc = FName(Strings + P.RepNotifyFunc);
		if (P.NumMetaData) Property->MetaData = FMetaDataView(Strings + P.MetaData, P.NumMetaData);
		return Property;
	}
}

SIZE_T PropertyRecordBytes(const FPropertyKindCount* Kinds, int32 NumKinds)
{
	SIZE_T Bytes = 0;
	for (int32 Index = 0; Index < NumKinds; ++Index) Bytes += SIZE_T(Kinds[Index].Count) * RecordSize(SizeOfKind(Kinds[Index].Kind));
	return Bytes;
}

void ReservePropertyRecords(void* Memory, SIZE_T Bytes)
{
	checkf(UPTRINT(Memory) % RecordAlignment == 0, "Property records need memory aligned as FProperty");
	RecordMemory.Use = FPropertyRecordUse{Bytes, 0};
	RecordMemory.Cursor = static_cast<uint8*>(Memory);
	RecordMemory.Remaining = Bytes;
}

FPropertyRecordUse PropertyRecordUseSinceReservation()
{
	return RecordMemory.Use;
}

void ConstructFProperties(UStruct* Owner, const FPropertyParams* Params, int32 NumParams, const char* Strings)
{
	FField** Tail = reinterpret_cast<FField**>(&Owner->ChildProperties);
	while (*Tail) Tail = &(*Tail)->Next;
	FPropertyBuilder Builder(Owner, Params, NumParams, Strings);
	const FPropertyParams* It = Params;
	const FPropertyParams* End = Params + NumParams;
	while (It < End)
	{
		FProperty* Property = Builder.Construct(Owner, It, End);
		*Tail = Property;
		Tail = &Property->Next;
	}
}
