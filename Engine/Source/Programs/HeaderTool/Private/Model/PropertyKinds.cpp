/*
 * Answers questions about a property from its kind and a few of its fields: its value type's
 * traits, its broad group and the declaration it refers to. The functions are plain lookups
 * without shared state. A new kind must be weighed in each of them, as an unlisted one passes
 * IsBlueprintExposable but gets false, null or no flags elsewhere.
 */
#include "PropertyKinds.h"

using enum EPropertyFlag;

FPropertyFlags ValueTypeTraits(EPropertyKind Kind)
{
	switch (Kind)
	{
	case EPropertyKind::Int8:
	case EPropertyKind::Int16:
	case EPropertyKind::Int:
	case EPropertyKind::Int64:
	case EPropertyKind::Byte:
	case EPropertyKind::UInt16:
	case EPropertyKind::UInt32:
	case EPropertyKind::UInt64:
	case EPropertyKind::Float:
	case EPropertyKind::Double:
	case EPropertyKind::Bool:
	case EPropertyKind::Enum:
	case EPropertyKind::Name:
	case EPropertyKind::Object: // raw pointers and TObjectPtr alike
	case EPropertyKind::Class: return {ZeroConstructor, IsPlainOldData, NoDestructor, HasGetValueTypeHash};
	// Differs from the group above only in lacking IsPlainOldData.
	case EPropertyKind::WeakObject:
	case EPropertyKind::LazyObject:
	case EPropertyKind::Interface: return {ZeroConstructor, NoDestructor, HasGetValueTypeHash};
	case EPropertyKind::SoftObject: // holds a path: owns memory
	case EPropertyKind::SoftClass:
	case EPropertyKind::Str: return {ZeroConstructor, HasGetValueTypeHash};
	case EPropertyKind::Struct: // every reflected struct here defines a type hash
		return {HasGetValueTypeHash};
	case EPropertyKind::None:
	case EPropertyKind::Text:
	case EPropertyKind::Array:
	case EPropertyKind::Map:
	case EPropertyKind::Set:
	case EPropertyKind::Optional:
	case EPropertyKind::Delegate:
	case EPropertyKind::MulticastDelegate: return {};
	}
	return {};
}

bool IsContainerKind(EPropertyKind Kind)
{
	return Kind == EPropertyKind::Array || Kind == EPropertyKind::Map || Kind == EPropertyKind::Set || Kind == EPropertyKind::Optional;
}

bool IsObjectReferenceKind(EPropertyKind Kind)
{
	// Class, SoftClass and Interface do not count as object references here.
	return Kind == EPropertyKind::Object || Kind == EPropertyKind::WeakObject || Kind == EPropertyKind::LazyObject ||
		Kind == EPropertyKind::SoftObject;
}

bool IsBlueprintExposable(EPropertyKind Kind)
{
	return Kind != EPropertyKind::Int8 && Kind != EPropertyKind::Int16 && Kind != EPropertyKind::UInt16 && Kind != EPropertyKind::UInt32 &&
		Kind != EPropertyKind::UInt64;
}

const FTypeDecl* RowTypeOf(const FProperty& Property)
{
	switch (Property.Kind)
	{
	case EPropertyKind::Struct:
	case EPropertyKind::Enum:
	case EPropertyKind::Byte:
	case EPropertyKind::Delegate:
	case EPropertyKind::MulticastDelegate: return Property.TypeRef;
	case EPropertyKind::Class:
	// Class kinds answer with their MetaClass, not with TypeRef.
	case EPropertyKind::SoftClass: return Property.MetaClass;
	case EPropertyKind::Object:
	case EPropertyKind::WeakObject:
	case EPropertyKind::LazyObject:
	case EPropertyKind::SoftObject:
	// Goes through AsClass, so a TypeRef that is not a class does not come back.
	case EPropertyKind::Interface: return AsClass(Property.TypeRef);
	// Containers end here too; their element types sit in Inners and have to be asked for one by
	// one.
	default: return nullptr;
	}
}

bool HasBitSetter(const FProperty& Property)
{
	// A bit-field has no address in C++, so it cannot be set through a pointer as a plain bool
	// can.
	return Property.Kind == EPropertyKind::Bool && Property.bBitfield;
}
