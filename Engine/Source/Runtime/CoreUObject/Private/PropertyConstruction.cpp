#include "PropertyConstruction.h"

using namespace UECodeGen_Private;

namespace
{
	UStruct* OwnerStruct(FFieldVariant Owner)
	{
		return Owner.ToUObject() ? Owner.ToUObject() : Owner.ToField()->GetOwnerStruct();
	}

	// The byte and bit that a bit field's setter touches, found by setting the bit
	// in a zeroed copy of the owner.
	void FindBit(FSetBitFunc SetBit, int32 OwnerSize, int32& OutOffset, uint8& OutMask)
	{
		TArray<uint8> Buffer;
		Buffer.AddZeroed(OwnerSize);
		SetBit(Buffer.GetData());
		for (int32 Index = 0; Index < OwnerSize; ++Index)
		{
			if (Buffer[Index] != 0)
			{
				OutOffset = Index;
				OutMask = Buffer[Index];
				return;
			}
		}
		checkf(false, "A bit field setter set no bit");
	}

	FNumericProperty* NewNumeric(EPropertyGenFlags Kind, FFieldVariant Owner, FName Name, EPropertyFlags Flags, int32 Offset, int32 ArrayDim)
	{
		switch (Kind)
		{
		case EPropertyGenFlags::Int8: return new FInt8Property(Owner, Name, Flags, Offset, ArrayDim);
		case EPropertyGenFlags::Byte: return new FByteProperty(Owner, Name, Flags, Offset, nullptr, ArrayDim);
		case EPropertyGenFlags::Int16: return new FInt16Property(Owner, Name, Flags, Offset, ArrayDim);
		case EPropertyGenFlags::Int: return new FIntProperty(Owner, Name, Flags, Offset, ArrayDim);
		case EPropertyGenFlags::Int64: return new FInt64Property(Owner, Name, Flags, Offset, ArrayDim);
		case EPropertyGenFlags::UInt16: return new FUInt16Property(Owner, Name, Flags, Offset, ArrayDim);
		case EPropertyGenFlags::UInt32: return new FUInt32Property(Owner, Name, Flags, Offset, ArrayDim);
		case EPropertyGenFlags::UInt64: return new FUInt64Property(Owner, Name, Flags, Offset, ArrayDim);
		case EPropertyGenFlags::Float: return new FFloatProperty(Owner, Name, Flags, Offset, ArrayDim);
		case EPropertyGenFlags::Double: return new FDoubleProperty(Owner, Name, Flags, Offset, ArrayDim);
		default: return nullptr;
		}
	}

	// Builds the property at It and the inner properties that follow it; It ends past them.
	FProperty* ConstructProperty(FFieldVariant Owner, const FPropertyParams*& It, const FPropertyParams* End)
	{
		checkf(It < End, "A container's inner property is missing from its table");
		const FPropertyParams& P = *It++;
		const FName Name(P.Name);
		const int32 ArrayDim = P.ArrayDim ? P.ArrayDim : 1;
		FProperty* Property = nullptr;
		switch (P.Kind)
		{
		case EPropertyGenFlags::Byte:
			Property = new FByteProperty(Owner, Name, P.PropertyFlags, P.Offset, P.Type.Enum ? P.Type.Enum() : nullptr, ArrayDim);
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
			Property = NewNumeric(P.Kind, Owner, Name, P.PropertyFlags, P.Offset, ArrayDim);
			break;
		case EPropertyGenFlags::Bool:
		{
			int32 Offset = P.Offset;
			uint8 Mask = 0xff;
			if (P.Type.SetBit) FindBit(P.Type.SetBit, OwnerStruct(Owner)->GetPropertiesSize(), Offset, Mask);
			Property = new FBoolProperty(Owner, Name, P.PropertyFlags, Offset, Mask, P.ElementSize ? P.ElementSize : int32(sizeof(bool)), ArrayDim);
			break;
		}
		case EPropertyGenFlags::Name: Property = new FNameProperty(Owner, Name, P.PropertyFlags, P.Offset, ArrayDim); break;
		case EPropertyGenFlags::Str: Property = new FStrProperty(Owner, Name, P.PropertyFlags, P.Offset, ArrayDim); break;
		case EPropertyGenFlags::Text: Property = new FTextProperty(Owner, Name, P.PropertyFlags, P.Offset, ArrayDim); break;
		case EPropertyGenFlags::Enum:
		{
			FEnumProperty* EnumProperty = new FEnumProperty(Owner, Name, P.PropertyFlags, P.Offset, P.Type.Enum(), ArrayDim);
			FProperty* Underlying = ConstructProperty(EnumProperty, It, End);
			EnumProperty->SetUnderlyingProperty(CastFieldChecked<FNumericProperty>(Underlying));
			Property = EnumProperty;
			break;
		}
		case EPropertyGenFlags::Struct: Property = new FStructProperty(Owner, Name, P.PropertyFlags, P.Offset, P.Type.Struct(), ArrayDim); break;
		case EPropertyGenFlags::Object: Property = new FObjectProperty(Owner, Name, P.PropertyFlags, P.Offset, P.Type.Class(), ArrayDim); break;
		case EPropertyGenFlags::WeakObject: Property = new FWeakObjectProperty(Owner, Name, P.PropertyFlags, P.Offset, P.Type.Class(), ArrayDim); break;
		case EPropertyGenFlags::SoftObject: Property = new FSoftObjectProperty(Owner, Name, P.PropertyFlags, P.Offset, P.Type.Class(), ArrayDim); break;
		case EPropertyGenFlags::Class: Property = new FClassProperty(Owner, Name, P.PropertyFlags, P.Offset, P.Type.Class(), ArrayDim); break;
		case EPropertyGenFlags::SoftClass: Property = new FSoftClassProperty(Owner, Name, P.PropertyFlags, P.Offset, P.Type.Class(), ArrayDim); break;
		case EPropertyGenFlags::Interface: Property = new FInterfaceProperty(Owner, Name, P.PropertyFlags, P.Offset, P.Type.Class(), ArrayDim); break;
		case EPropertyGenFlags::Array:
		{
			FArrayProperty* Array = new FArrayProperty(Owner, Name, P.PropertyFlags, P.Offset, ArrayDim);
			Array->Inner = ConstructProperty(Array, It, End);
			Property = Array;
			break;
		}
		case EPropertyGenFlags::Set:
		{
			FSetProperty* Set = new FSetProperty(Owner, Name, P.PropertyFlags, P.Offset, ArrayDim);
			Set->ElementProp = ConstructProperty(Set, It, End);
			Property = Set;
			break;
		}
		case EPropertyGenFlags::Map:
		{
			FMapProperty* Map = new FMapProperty(Owner, Name, P.PropertyFlags, P.Offset, ArrayDim);
			Map->KeyProp = ConstructProperty(Map, It, End);
			Map->ValueProp = ConstructProperty(Map, It, End);
			Map->LinkPairLayout();
			Property = Map;
			break;
		}
		case EPropertyGenFlags::Optional:
		{
			FOptionalProperty* Optional = new FOptionalProperty(Owner, Name, P.PropertyFlags, P.Offset, ArrayDim);
			Optional->SetValueProperty(ConstructProperty(Optional, It, End));
			Property = Optional;
			break;
		}
		case EPropertyGenFlags::Delegate: Property = new FDelegateProperty(Owner, Name, P.PropertyFlags, P.Offset, P.Type.Signature(), ArrayDim); break;
		case EPropertyGenFlags::InlineMulticastDelegate:
			Property = new FMulticastInlineDelegateProperty(Owner, Name, P.PropertyFlags, P.Offset, P.Type.Signature(), ArrayDim);
			break;
		}
		checkf(Property, "Property %s has an unknown kind %d", P.Name, int(P.Kind));
		if (P.RepNotifyFunc) Property->RepNotifyFunc = FName(P.RepNotifyFunc);
		Property->MetaData = FMetaDataView(P.MetaData, P.NumMetaData);
		return Property;
	}
}

void ConstructFProperties(UStruct* Owner, const FPropertyParams* Params, int32 NumParams)
{
	FField** Tail = reinterpret_cast<FField**>(&Owner->ChildProperties);
	while (*Tail) Tail = &(*Tail)->Next;
	const FPropertyParams* It = Params;
	const FPropertyParams* End = Params + NumParams;
	while (It < End)
	{
		FProperty* Property = ConstructProperty(Owner, It, End);
		*Tail = Property;
		Tail = &Property->Next;
	}
}
