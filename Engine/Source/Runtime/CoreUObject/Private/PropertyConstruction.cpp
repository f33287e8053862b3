#include "PropertyConstruction.h"
#include "UObjectRegistry.h"
#include <array>

using namespace UECodeGen_Private;

namespace
{
	// Every kind of property record is aligned as FProperty.
	constexpr SIZE_T RecordAlignment = alignof(FProperty);
	constexpr SIZE_T RecordSize(SIZE_T Size)
	{
		return (Size + RecordAlignment - 1) & ~(RecordAlignment - 1);
	}

	// Memory for property records. Registration reserves each batch's records
	// in one block, sized from HeaderTool's counts (FRegistrationMemory); records
	// beyond a reservation (types built outside registration) take small blocks.
	// Nothing frees them, as types live until the process ends. Each thread
	// registers its own batches.
	struct FRecordMemory
	{
		uint8* Cursor = nullptr;
		SIZE_T Remaining = 0; // in the block at Cursor
		FPropertyRecordUse Use;
	};
	UE_REGISTRATION_THREAD_LOCAL FRecordMemory RecordMemory;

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

	class FPropertyBuilder;

	// What every property is made with: its table entry, owner, name and array size.
	struct FNewProperty
	{
		const FPropertyParams& Params;
		FFieldVariant Owner;
		FName Name;
		int32 ArrayDim;
	};

	// Makes a property of one kind from its entry, with the inner properties that follow
	// the entry in the table; It ends past them.
	using FConstructKind = FProperty* (*)(FPropertyBuilder& Builder, const FNewProperty& New, const FPropertyParams*& It,
		const FPropertyParams* End);

	// How registration makes each kind of property: the size of its record and its constructor.
	struct FKindRow
	{
		EPropertyGenFlags Kind;
		const char* Name;
		SIZE_T Size;
		FConstructKind Construct;
	};

	// The properties of one type, made in one allocation sized from its table.
	class FPropertyBuilder
	{
	public:
		FPropertyBuilder(UStruct* InOwner, const FPropertyTable& Table);

		// Builds the property at It and the inner properties that follow it; It ends past them.
		FProperty* Construct(FFieldVariant PropertyOwner, const FPropertyParams*& It, const FPropertyParams* TableEnd);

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

		// The type that New's row refers to; null for a row that refers to none.
		const FTypeRef* FindType(const FNewProperty& New) const
		{
			const FTypeIndex Index = New.Params.TypeIndex;
			if (Index == NoTypeIndex) return nullptr;
			checkf(Index < NumTypes, "Property %s of %s refers to type %d, beyond the %d types of its table", *New.Name.ToString(),
				*Owner->GetPathName(), int(Index), NumTypes);
			return &Types[Index];
		}

		// The same, for the kinds that cannot be made without their type.
		const FTypeRef& GetType(const FNewProperty& New) const
		{
			const FTypeRef* Type = FindType(New);
			checkf(Type, "Property %s of %s refers to no type", *New.Name.ToString(), *Owner->GetPathName());
			return *Type;
		}

	private:
		UStruct* Owner;
		const char* Strings;
		const FTypeRef* Types;
		int32 NumTypes;
		uint8* Cursor;
		uint8* End;
		TArray<uint8> BitScratch;
	};

	// The constructors of the kinds, by what they take beyond every property's own.

	template <typename T>
	FProperty* NewPlain(FPropertyBuilder& Builder, const FNewProperty& New, const FPropertyParams*&, const FPropertyParams*)
	{
		return Builder.New<T>(New.Owner, New.Name, New.Params.PropertyFlags, New.Params.Offset, New.ArrayDim);
	}

	// Object references: the class referred to (the meta class of a class reference).
	template <typename T>
	FProperty* NewWithClass(FPropertyBuilder& Builder, const FNewProperty& New, const FPropertyParams*&, const FPropertyParams*)
	{
		return Builder.New<T>(New.Owner, New.Name, New.Params.PropertyFlags, New.Params.Offset, Builder.GetType(New).Class(), New.ArrayDim);
	}

	template <typename T>
	FProperty* NewWithSignature(FPropertyBuilder& Builder, const FNewProperty& New, const FPropertyParams*&, const FPropertyParams*)
	{
		return Builder.New<T>(
			New.Owner, New.Name, New.Params.PropertyFlags, New.Params.Offset, Builder.GetType(New).Signature(), New.ArrayDim);
	}

	FProperty* NewByte(FPropertyBuilder& Builder, const FNewProperty& New, const FPropertyParams*&, const FPropertyParams*)
	{
		const FPropertyParams& P = New.Params;
		const FTypeRef* Type = Builder.FindType(New);
		return Builder.New<FByteProperty>(New.Owner, New.Name, P.PropertyFlags, P.Offset, Type ? Type->Enum() : nullptr, New.ArrayDim);
	}

	FProperty* NewBool(FPropertyBuilder& Builder, const FNewProperty& New, const FPropertyParams*&, const FPropertyParams*)
	{
		const FPropertyParams& P = New.Params;
		int32 Offset = P.Offset;
		uint8 Mask = 0xff;
		if (const FTypeRef* Type = Builder.FindType(New)) Builder.FindBit(Type->SetBit, Offset, Mask);
		return Builder.New<FBoolProperty>(
			New.Owner, New.Name, P.PropertyFlags, Offset, Mask, P.ElementSize ? P.ElementSize : int32(sizeof(bool)), New.ArrayDim);
	}

	FProperty* NewEnum(FPropertyBuilder& Builder, const FNewProperty& New, const FPropertyParams*& It, const FPropertyParams* End)
	{
		FEnumProperty* Enum = Builder.New<FEnumProperty>(
			New.Owner, New.Name, New.Params.PropertyFlags, New.Params.Offset, Builder.GetType(New).Enum(), New.ArrayDim);
		Enum->SetUnderlyingProperty(CastFieldChecked<FNumericProperty>(Builder.Construct(Enum, It, End)));
		return Enum;
	}

	FProperty* NewStruct(FPropertyBuilder& Builder, const FNewProperty& New, const FPropertyParams*&, const FPropertyParams*)
	{
		return Builder.New<FStructProperty>(
			New.Owner, New.Name, New.Params.PropertyFlags, New.Params.Offset, Builder.GetType(New).Struct(), New.ArrayDim);
	}

	FProperty* NewArray(FPropertyBuilder& Builder, const FNewProperty& New, const FPropertyParams*& It, const FPropertyParams* End)
	{
		FArrayProperty* Array = Builder.New<FArrayProperty>(New.Owner, New.Name, New.Params.PropertyFlags, New.Params.Offset, New.ArrayDim);
		Array->Inner = Builder.Construct(Array, It, End);
		return Array;
	}

	FProperty* NewSet(FPropertyBuilder& Builder, const FNewProperty& New, const FPropertyParams*& It, const FPropertyParams* End)
	{
		FSetProperty* Set = Builder.New<FSetProperty>(New.Owner, New.Name, New.Params.PropertyFlags, New.Params.Offset, New.ArrayDim);
		Set->ElementProp = Builder.Construct(Set, It, End);
		return Set;
	}

	FProperty* NewMap(FPropertyBuilder& Builder, const FNewProperty& New, const FPropertyParams*& It, const FPropertyParams* End)
	{
		FMapProperty* Map = Builder.New<FMapProperty>(New.Owner, New.Name, New.Params.PropertyFlags, New.Params.Offset, New.ArrayDim);
		Map->KeyProp = Builder.Construct(Map, It, End);
		Map->ValueProp = Builder.Construct(Map, It, End);
		Map->LinkPairLayout();
		return Map;
	}

	FProperty* NewOptional(FPropertyBuilder& Builder, const FNewProperty& New, const FPropertyParams*& It, const FPropertyParams* End)
	{
		FOptionalProperty* Optional =
			Builder.New<FOptionalProperty>(New.Owner, New.Name, New.Params.PropertyFlags, New.Params.Offset, New.ArrayDim);
		Optional->SetValueProperty(Builder.Construct(Optional, It, End));
		return Optional;
	}

	template <typename T>
	constexpr FKindRow Row(EPropertyGenFlags Kind, FConstructKind Construct)
	{
		return FKindRow{Kind, T::StaticClassName, sizeof(T), Construct};
	}

	// One row per kind, in the order of the kinds.
	constexpr FKindRow KindRows[] = {
		Row<FInt8Property>(EPropertyGenFlags::Int8, &NewPlain<FInt8Property>),
		Row<FByteProperty>(EPropertyGenFlags::Byte, &NewByte),
		Row<FInt16Property>(EPropertyGenFlags::Int16, &NewPlain<FInt16Property>),
		Row<FIntProperty>(EPropertyGenFlags::Int, &NewPlain<FIntProperty>),
		Row<FInt64Property>(EPropertyGenFlags::Int64, &NewPlain<FInt64Property>),
		Row<FUInt16Property>(EPropertyGenFlags::UInt16, &NewPlain<FUInt16Property>),
		Row<FUInt32Property>(EPropertyGenFlags::UInt32, &NewPlain<FUInt32Property>),
		Row<FUInt64Property>(EPropertyGenFlags::UInt64, &NewPlain<FUInt64Property>),
		Row<FFloatProperty>(EPropertyGenFlags::Float, &NewPlain<FFloatProperty>),
		Row<FDoubleProperty>(EPropertyGenFlags::Double, &NewPlain<FDoubleProperty>),
		Row<FBoolProperty>(EPropertyGenFlags::Bool, &NewBool),
		Row<FNameProperty>(EPropertyGenFlags::Name, &NewPlain<FNameProperty>),
		Row<FStrProperty>(EPropertyGenFlags::Str, &NewPlain<FStrProperty>),
		Row<FTextProperty>(EPropertyGenFlags::Text, &NewPlain<FTextProperty>),
		Row<FEnumProperty>(EPropertyGenFlags::Enum, &NewEnum),
		Row<FStructProperty>(EPropertyGenFlags::Struct, &NewStruct),
		Row<FObjectProperty>(EPropertyGenFlags::Object, &NewWithClass<FObjectProperty>),
		Row<FWeakObjectProperty>(EPropertyGenFlags::WeakObject, &NewWithClass<FWeakObjectProperty>),
		Row<FSoftObjectProperty>(EPropertyGenFlags::SoftObject, &NewWithClass<FSoftObjectProperty>),
		Row<FClassProperty>(EPropertyGenFlags::Class, &NewWithClass<FClassProperty>),
		Row<FSoftClassProperty>(EPropertyGenFlags::SoftClass, &NewWithClass<FSoftClassProperty>),
		Row<FInterfaceProperty>(EPropertyGenFlags::Interface, &NewWithClass<FInterfaceProperty>),
		Row<FArrayProperty>(EPropertyGenFlags::Array, &NewArray),
		Row<FMapProperty>(EPropertyGenFlags::Map, &NewMap),
		Row<FSetProperty>(EPropertyGenFlags::Set, &NewSet),
		Row<FOptionalProperty>(EPropertyGenFlags::Optional, &NewOptional),
		Row<FDelegateProperty>(EPropertyGenFlags::Delegate, &NewWithSignature<FDelegateProperty>),
		Row<FMulticastInlineDelegateProperty>(
			EPropertyGenFlags::InlineMulticastDelegate, &NewWithSignature<FMulticastInlineDelegateProperty>),
	};

	constexpr bool RowsFollowKinds()
	{
		for (SIZE_T Index = 0; Index < std::size(KindRows); ++Index)
		{
			if (SIZE_T(KindRows[Index].Kind) != Index) return false;
		}
		return true;
	}
	static_assert(RowsFollowKinds(), "The row of each kind lies at the kind's value");

	const FKindRow& RowOf(EPropertyGenFlags Kind)
	{
		checkf(SIZE_T(Kind) < std::size(KindRows), "A property has an unknown kind %d", int(Kind));
		return KindRows[SIZE_T(Kind)];
	}

	FPropertyBuilder::FPropertyBuilder(UStruct* InOwner, const FPropertyTable& Table)
		: Owner(InOwner), Strings(Table.Strings), Types(Table.Types), NumTypes(Table.NumTypes)
	{
		SIZE_T Size = 0;
		for (int32 Index = 0; Index < Table.NumProperties; ++Index) Size += RecordSize(RowOf(Table.Properties[Index].Kind).Size);
		Cursor = Size ? static_cast<uint8*>(AllocatePropertyRecords(Size)) : nullptr;
		End = Cursor + Size;
	}

	FProperty* FPropertyBuilder::Construct(FFieldVariant PropertyOwner, const FPropertyParams*& It, const FPropertyParams* TableEnd)
	{
		checkf(It < TableEnd, "A container's inner property is missing from the table of %s", *Owner->GetPathName());
		const FPropertyParams& P = *It++;
		const FNewProperty New{P, PropertyOwner, MakeName(Strings + P.Name, P.NameHash), P.ArrayDim ? P.ArrayDim : 1};
		FProperty* Property = RowOf(P.Kind).Construct(*this, New, It, TableEnd);
		if (P.RepNotifyFunc) Property->RepNotifyFunc = FName(Strings + P.RepNotifyFunc);
		if (P.NumMetaData) Property->MetaData = FMetaDataView(Strings + P.MetaData, P.NumMetaData);
		return Property;
	}
}

namespace
{
	constexpr SIZE_T NumKinds = std::size(KindRows);
	// Records of each kind, by the kind's value.
	using FKindTally = std::array<uint64, NumKinds>;

	// HeaderTool counts each kind it knows, and the counts add up to the
	// properties. The bound is far above any module's properties and keeps sums
	// of records' sizes from overflowing.
	FString CountsRefusal(const FRegistrationCounts& Counts, FKindTally& OutTally)
	{
		constexpr uint32 MaxProperties = 1u << 24;
		if (Counts.NumPropertyKinds > NumKinds)
			return FString::Printf("counts properties of %u kinds, more than the %zu there are", Counts.NumPropertyKinds, NumKinds);
		uint64 Sum = 0;
		for (uint32 Index = 0; Index < Counts.NumPropertyKinds; ++Index)
		{
			const FPropertyKindCount& Kind = Counts.PropertyKinds[Index];
			if (SIZE_T(Kind.Kind) >= NumKinds) return FString::Printf("counts properties of a kind %d that there is not", int(Kind.Kind));
			OutTally[SIZE_T(Kind.Kind)] += Kind.Count;
			Sum += Kind.Count;
		}
		if (Sum != Counts.NumProperties)
			return FString::Printf("counts its %u properties by kinds that add up to %llu", Counts.NumProperties, (unsigned long long)Sum);
		if (Counts.NumProperties > MaxProperties)
		{
			return FString::Printf(
				"counts %u properties, more than registration takes of one library (%u)", Counts.NumProperties, MaxProperties);
		}
		return {};
	}

	// Tallies the rows of the package's tables by kind, and what their records
	// take; says why it cannot, for a row of a kind there is not.
	FString TablesRefusal(const FPackageRegisterCompiledInInfo& Package, FKindTally& OutTally, SIZE_T& OutBytes)
	{
		for (uint32 Table = 0; Table < Package.NumPropertyTables; ++Table)
		{
			const FPropertyTableRows& Rows = Package.PropertyTables[Table];
			for (uint32 Row = 0; Row < Rows.NumRows; ++Row)
			{
				const EPropertyGenFlags Kind = Rows.Rows[Row].Kind;
				if (SIZE_T(Kind) >= NumKinds)
					return FString::Printf("has a property table with a row of a kind %d that there is not", int(Kind));
				++OutTally[SIZE_T(Kind)];
				OutBytes += RecordSize(KindRows[SIZE_T(Kind)].Size);
			}
		}
		return {};
	}
}

FPropertyCountCheck CheckPropertyCounts(const FPackageRegisterCompiledInInfo& Package)
{
	FPropertyCountCheck Check;
	FKindTally Counted{}, Tabled{};
	Check.Refusal = TablesRefusal(Package, Tabled, Check.Bytes);
	if (Check.Refusal.IsEmpty()) Check.Refusal = CountsRefusal(Package.Counts, Counted);
	for (SIZE_T Kind = 0; Kind < NumKinds && Check.Refusal.IsEmpty(); ++Kind)
	{
		if (Counted[Kind] == Tabled[Kind]) continue;
		Check.Refusal = FString::Printf("counts %llu %s records where its tables hold %llu", (unsigned long long)Counted[Kind],
			KindRows[Kind].Name, (unsigned long long)Tabled[Kind]);
	}
	return Check;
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

void ConstructFProperties(UStruct* Owner, const FPropertyTable& Table)
{
	FField** Tail = reinterpret_cast<FField**>(&Owner->ChildProperties);
	while (*Tail) Tail = &(*Tail)->Next;
	FPropertyBuilder Builder(Owner, Table);
	const FPropertyParams* It = Table.Properties;
	const FPropertyParams* End = Table.Properties + Table.NumProperties;
	while (It < End)
	{
		FProperty* Property = Builder.Construct(Owner, It, End);
		*Tail = Property;
		Tail = &Property->Next;
	}
}
