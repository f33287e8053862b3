#pragma once

#include "UObject/Class.h"
#include <array>
#include <bit>

// Identifies a kind of field (a property class) and the kinds it derives from,
// as a set of bits, so that casting is one mask test.
enum EFieldCastFlags : uint64
{
	CASTCLASS_FField = 1ull << 0,
	CASTCLASS_FProperty = 1ull << 1,
	CASTCLASS_FNumericProperty = 1ull << 2,
	CASTCLASS_FInt8Property = 1ull << 3,
	CASTCLASS_FByteProperty = 1ull << 4,
	CASTCLASS_FInt16Property = 1ull << 5,
	CASTCLASS_FIntProperty = 1ull << 6,
	CASTCLASS_FInt64Property = 1ull << 7,
	CASTCLASS_FUInt16Property = 1ull << 8,
	CASTCLASS_FUInt32Property = 1ull << 9,
	CASTCLASS_FUInt64Property = 1ull << 10,
	CASTCLASS_FFloatProperty = 1ull << 11,
	CASTCLASS_FDoubleProperty = 1ull << 12,
	CASTCLASS_FBoolProperty = 1ull << 13,
	CASTCLASS_FNameProperty = 1ull << 14,
	CASTCLASS_FStrProperty = 1ull << 15,
	CASTCLASS_FTextProperty = 1ull << 16,
	CASTCLASS_FEnumProperty = 1ull << 17,
	CASTCLASS_FStructProperty = 1ull << 18,
	CASTCLASS_FObjectPropertyBase = 1ull << 19,
	CASTCLASS_FObjectProperty = 1ull << 20,
	CASTCLASS_FWeakObjectProperty = 1ull << 21,
	CASTCLASS_FSoftObjectProperty = 1ull << 22,
	CASTCLASS_FClassProperty = 1ull << 23,
	CASTCLASS_FSoftClassProperty = 1ull << 24,
	CASTCLASS_FInterfaceProperty = 1ull << 25,
	CASTCLASS_FArrayProperty = 1ull << 26,
	CASTCLASS_FMapProperty = 1ull << 27,
	CASTCLASS_FSetProperty = 1ull << 28,
	CASTCLASS_FOptionalProperty = 1ull << 29,
	CASTCLASS_FDelegateProperty = 1ull << 30,
	CASTCLASS_FMulticastDelegateProperty = 1ull << 31,
	CASTCLASS_FMulticastInlineDelegateProperty = 1ull << 32,
};

struct FFieldClass
{
	const char* Name;
	uint64 CastFlags;
	// The size of a field of this class.
	uint32 Size;
};

// The class of every kind of field, at the bit index of the kind's own cast
// flag: a field keeps that index, one byte, in place of a pointer.
constexpr int32 NumFieldClasses = 33;
extern COREUOBJECT_API const std::array<FFieldClass, NumFieldClasses> GFieldClasses;
constexpr int32 FieldClassIndex(uint64 OwnCastFlag)
{
	return std::countr_zero(OwnCastFlag);
}

// Declares the field class of a property kind: its name, cast bits and size.
#define DECLARE_FIELD(TClass, TSuper, TCastFlag) \
public: \
	using Super = TSuper; \
	static constexpr uint64 StaticClassCastFlags = TSuper::StaticClassCastFlags | TCastFlag; \
	static constexpr uint64 StaticOwnCastFlag = TCastFlag; \
	static constexpr const char* StaticClassName = &(#TClass)[1]; \
	static const FFieldClass* StaticClass() \
	{ \
		return &GFieldClasses[FieldClassIndex(TCastFlag)]; \
	}

class FField;

// What a field belongs to: a type (UStruct) or, for the inner field of a
// container, the container's property. One pointer, the lowest bit telling which.
class FFieldVariant
{
public:
	FFieldVariant() = default;
	FFieldVariant(UStruct* InStruct) : Bits(UPTRINT(InStruct)) {}
	FFieldVariant(FField* InField) : Bits(InField ? UPTRINT(InField) | FieldBit : 0) {}

	UStruct* ToUObject() const { return Bits & FieldBit ? nullptr : reinterpret_cast<UStruct*>(Bits); }
	FField* ToField() const { return Bits & FieldBit ? reinterpret_cast<FField*>(Bits & ~FieldBit) : nullptr; }

private:
	static constexpr UPTRINT FieldBit = 1;
	UPTRINT Bits = 0;
};

// A member of a type that is not an object of its own: properties. Fields are
// made in blocks by registration and live as long as their type; a container's
// inner fields lie beside it, so nothing deletes a field.
//
// Registration makes one per property of every module: the members are laid out
// to leave no gap, the kind's own members following in the last bytes.
class COREUOBJECT_API FField
{
public:
	static constexpr uint64 StaticClassCastFlags = CASTCLASS_FField;

	FField(const FFieldClass* InClass, FFieldVariant InOwner, FName InName);
	virtual ~FField() = default;

	const FFieldClass* GetClass() const { return &GFieldClasses[ClassIndex]; }
	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	FFieldVariant GetOwnerVariant() const { return Owner; }
	// The type that holds the field, through any containers.
	UStruct* GetOwnerStruct() const;

	bool HasMetaData(std::string_view Key) const { return MetaData.Has(Key); }
	FString GetMetaData(std::string_view Key) const { return MetaData.Get(Key); }

private:
	FFieldVariant Owner;
	FName NamePrivate;

public:
	FField* Next = nullptr;
	// The class index and, in a property, the value's alignment fill the bytes after it.
	[[no_unique_address]] FMetaDataView MetaData;

private:
	uint8 ClassIndex;
};

template <typename T>
T* CastField(FField* Field)
{
	return Field && (Field->GetClass()->CastFlags & T::StaticClassCastFlags) == T::StaticClassCastFlags ? static_cast<T*>(Field) : nullptr;
}
template <typename T>
const T* CastField(const FField* Field)
{
	return CastField<T>(const_cast<FField*>(Field));
}
template <typename T>
T* CastFieldChecked(FField* Field)
{
	T* Result = CastField<T>(Field);
	checkf(Result, "CastFieldChecked to %s failed", T::StaticClass()->Name);
	return Result;
}
