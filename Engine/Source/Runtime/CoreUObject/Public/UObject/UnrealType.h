#pragma once

#include "UObject/Field.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtr.h"
#include "Containers/ScriptSet.h"

// The walks that save, load and read the text form of values: each kind of
// property takes its part in them through the virtuals below.
namespace UE::ValueNesting
{
	class FValuePath;
}
namespace UE::TaggedProperties
{
	class FSave;
	class FLoad;
	class FRangeReader;
}
namespace UE::PropertyText
{
	class FTextReader;
}

// The overrides of a kind that has saved and text forms of its own.
#define DECLARE_PROPERTY_VALUE_FORMS() \
	bool SaveValue(FSave& Save, FArchive& Out, const void* Value, const void* Default, UObject* Owner, const FValuePath& Path, \
		int32 Level) const override; \
	bool LoadValue(FLoad& Load, FRangeReader& Ar, void* Value, UObject* Owner, const FValuePath& Path, int32 Level, bool bEveryMember) \
		const override; \
	void ExportValueText(FString& Out, const void* Value) const override; \
	bool ImportValueText(FTextReader& Reader, void* Value) const override;

// A reflected member of a class, structure or function. It knows where its value
// lies in its owner and how to make, destroy, copy, compare and hash the value;
// containers reach their elements through their inner properties.
class COREUOBJECT_API FProperty : public FField
{
	DECLARE_FIELD(FProperty, FField, CASTCLASS_FProperty)
public:
	FProperty(const FFieldClass* InClass, FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InElementSize,
		int32 InAlignment, int32 InArrayDim = 1);

	// The alignment of a value; with the field's last members, it fills the word they begin.
	uint8 Alignment;

private:
	int32 Offset;

public:
	int32 ElementSize;
	uint16 ArrayDim;
	uint16 RepIndex = 0;
	EPropertyFlags PropertyFlags;
	FName RepNotifyFunc;
	// Next property of the owner's PropertyLink chain.
	FProperty* PropertyLinkNext = nullptr;

	int32 GetOffset_ForInternal() const { return Offset; }
	int32 GetSize() const { return ElementSize * ArrayDim; }
	bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) != 0; }
	bool HasAllPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) == Flags; }

	template <typename T = void>
	T* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<T*>(static_cast<uint8*>(Container) + Offset + ArrayIndex * ElementSize);
	}
	template <typename T = void>
	const T* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<const T*>(static_cast<const uint8*>(Container) + Offset + ArrayIndex * ElementSize);
	}

	// The C++ type as written in a declaration ("TArray<FName>", "UDataTable*").
	virtual FString GetCPPType() const = 0;
	// Whether a zero-filled value is a valid default value.
	virtual bool HasZeroConstructor() const { return true; }
	virtual bool NeedsDestructor() const { return false; }
	// Construct, destroy and copy ArrayDim values at Dest.
	void InitializeValue(void* Dest) const;
	void DestroyValue(void* Dest) const;
	void CopyCompleteValue(void* Dest, const void* Src) const;
	// One element.
	virtual void InitializeSingleValue(void* Dest) const;
	virtual void DestroySingleValue(void* Dest) const {}
	virtual void CopySingleValue(void* Dest, const void* Src) const;
	virtual bool Identical(const void* A, const void* B) const;
	virtual uint32 GetValueTypeHash(const void* Src) const = 0;

	using FValuePath = UE::ValueNesting::FValuePath;
	using FSave = UE::TaggedProperties::FSave;
	using FLoad = UE::TaggedProperties::FLoad;
	using FRangeReader = UE::TaggedProperties::FRangeReader;
	using FTextReader = UE::PropertyText::FTextReader;

	// One value (one element) in the saved form, written to Out. Default, when given,
	// is what a structure saves its differences from; Owner holds the sub-objects
	// saved inline; Path names the value in errors, Level is how deep it nests.
	// False when the value cannot be saved (Save then holds why).
	virtual bool SaveValue(
		FSave& Save, FArchive& Out, const void* Value, const void* Default, UObject* Owner, const FValuePath& Path, int32 Level) const = 0;
	// Whether two values save alike: as Identical, unless the kind compares more loosely than it saves.
	virtual bool SavesAlike(const void* A, const void* B, int32 Level) const { return Identical(A, B); }
	// Reads one saved value into Value, whole or with false. bEveryMember: the value
	// is an element of a container, whose structures must load every member.
	virtual bool LoadValue(
		FLoad& Load, FRangeReader& Ar, void* Value, UObject* Owner, const FValuePath& Path, int32 Level, bool bEveryMember) const = 0;
	// What a saved tag records of the type ("StructProperty(FixtureRow)"): the kind's name unless it holds more.
	virtual FString GetSavedType() const;
	// Whether a saved value holds all of the value (a container's elements), so that
	// a load need not start from the value it replaces.
	virtual bool SavesWholeValue() const { return false; }
	// The fewest bytes a saved value takes: a length or a count unless the kind saves less.
	virtual int64 SmallestSavedSize() const { return sizeof(int32); }
	// One value in the text form (see ExportTextItem_Direct), and read back from it.
	virtual void ExportValueText(FString& Out, const void* Value) const = 0;
	virtual bool ImportValueText(FTextReader& Reader, void* Value) const = 0;

	// Appends the value at PropertyValue (one element) in the engine's text form:
	// numbers, True/False, names, quoted strings, enumeration entries, structures as
	// (A=1,B="x"), arrays and sets as (1,2,3), maps as ((Key,Value)), object paths or None.
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue) const;
	// Reads Text, one value in that form, into PropertyValue. Bad text leaves the
	// value as it was; OutError then names the property and the column at fault.
	bool ImportText_Direct(std::string_view Text, void* PropertyValue, FString& OutError) const;

	// Offset of the property's value inside its owner, set when the owner links.
	void SetOffset(int32 InOffset) { Offset = InOffset; }
};

// A property whose value is a plain C++ value of type T.
template <typename T, typename TSuper>
class TProperty : public TSuper
{
public:
	using ValueType = T;
	TProperty(const FFieldClass* InClass, FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1)
		: TSuper(InClass, InOwner, InName, InFlags, InOffset, int32(sizeof(T)), int32(alignof(T)), InArrayDim)
	{
	}

	static T& GetPropertyValue(void* Address) { return *static_cast<T*>(Address); }
	static const T& GetPropertyValue(const void* Address) { return *static_cast<const T*>(Address); }
	static void SetPropertyValue(void* Address, const T& Value) { *static_cast<T*>(Address) = Value; }
	T GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
	{
		return *this->template ContainerPtrToValuePtr<T>(Container, ArrayIndex);
	}
	void SetPropertyValue_InContainer(void* Container, const T& Value, int32 ArrayIndex = 0) const
	{
		*this->template ContainerPtrToValuePtr<T>(Container, ArrayIndex) = Value;
	}

	bool HasZeroConstructor() const override { return std::is_trivially_default_constructible_v<T> || std::is_same_v<T, FName>; }
	bool NeedsDestructor() const override { return !std::is_trivially_destructible_v<T>; }
	void InitializeSingleValue(void* Dest) const override { new (Dest) T(); }
	void DestroySingleValue(void* Dest) const override { static_cast<T*>(Dest)->~T(); }
	void CopySingleValue(void* Dest, const void* Src) const override { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); }
	bool Identical(const void* A, const void* B) const override
	{
		// Equal numbers, or the same bits: a NaN is identical to itself.
		if constexpr (std::is_floating_point_v<T>)
			return *static_cast<const T*>(A) == *static_cast<const T*>(B) || FMemory::Memcmp(A, B, sizeof(T)) == 0;
		else if constexpr (requires(const T& Value) { Value == Value; }) return *static_cast<const T*>(A) == *static_cast<const T*>(B);
		else return TSuper::Identical(A, B);
	}
	uint32 GetValueTypeHash(const void* Src) const override
	{
		if constexpr (requires(const T& Value) { GetTypeHash(Value); }) return GetTypeHash(*static_cast<const T*>(Src));
		else return 0;
	}
};

class COREUOBJECT_API FNumericProperty : public FProperty
{
	DECLARE_FIELD(FNumericProperty, FProperty, CASTCLASS_FNumericProperty)
public:
	using FProperty::FProperty;
	virtual bool IsFloatingPoint() const = 0;
	virtual bool IsInteger() const { return !IsFloatingPoint(); }
	virtual bool IsUnsigned() const = 0;
	// The value as a signed or floating number, whatever its width.
	virtual int64 GetSignedIntPropertyValue(const void* Address) const = 0;
	virtual uint64 GetUnsignedIntPropertyValue(const void* Address) const = 0;
	virtual double GetFloatingPointPropertyValue(const void* Address) const = 0;
	virtual void SetIntPropertyValue(void* Address, int64 Value) const = 0;
	// The enumeration whose values a byte property holds, if any.
	virtual UEnum* GetIntPropertyEnum() const { return nullptr; }

	DECLARE_PROPERTY_VALUE_FORMS()
	int64 SmallestSavedSize() const override { return ElementSize; }
};

template <typename T>
class TNumericProperty : public TProperty<T, FNumericProperty>
{
public:
	using TProperty<T, FNumericProperty>::TProperty;
	bool IsFloatingPoint() const override { return std::is_floating_point_v<T>; }
	bool IsUnsigned() const override { return std::is_unsigned_v<T>; }
	int64 GetSignedIntPropertyValue(const void* Address) const override { return int64(*static_cast<const T*>(Address)); }
	uint64 GetUnsignedIntPropertyValue(const void* Address) const override { return uint64(*static_cast<const T*>(Address)); }
	double GetFloatingPointPropertyValue(const void* Address) const override { return double(*static_cast<const T*>(Address)); }
	void SetIntPropertyValue(void* Address, int64 Value) const override { *static_cast<T*>(Address) = T(Value); }
};

#define DECLARE_NUMERIC_PROPERTY(TClass, TCpp, TCastFlag, TCppName) \
	class COREUOBJECT_API TClass : public TNumericProperty<TCpp> \
	{ \
		DECLARE_FIELD(TClass, FNumericProperty, TCastFlag) \
	public: \
		TClass(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1) \
			: TNumericProperty<TCpp>(StaticClass(), InOwner, InName, InFlags, InOffset, InArrayDim) \
		{ \
		} \
		FString GetCPPType() const override { return TEXT(TCppName); } \
	};

DECLARE_NUMERIC_PROPERTY(FInt8Property, int8, CASTCLASS_FInt8Property, "int8")
DECLARE_NUMERIC_PROPERTY(FInt16Property, int16, CASTCLASS_FInt16Property, "int16")
DECLARE_NUMERIC_PROPERTY(FIntProperty, int32, CASTCLASS_FIntProperty, "int32")
DECLARE_NUMERIC_PROPERTY(FInt64Property, int64, CASTCLASS_FInt64Property, "int64")
DECLARE_NUMERIC_PROPERTY(FUInt16Property, uint16, CASTCLASS_FUInt16Property, "uint16")
DECLARE_NUMERIC_PROPERTY(FUInt32Property, uint32, CASTCLASS_FUInt32Property, "uint32")
DECLARE_NUMERIC_PROPERTY(FUInt64Property, uint64, CASTCLASS_FUInt64Property, "uint64")
DECLARE_NUMERIC_PROPERTY(FFloatProperty, float, CASTCLASS_FFloatProperty, "float")
DECLARE_NUMERIC_PROPERTY(FDoubleProperty, double, CASTCLASS_FDoubleProperty, "double")

// A byte, or an enumeration held in a byte (TEnumAsByte, or a uint8 enumeration
// declared without its own type).
class COREUOBJECT_API FByteProperty : public TNumericProperty<uint8>
{
	DECLARE_FIELD(FByteProperty, FNumericProperty, CASTCLASS_FByteProperty)
public:
	FByteProperty(
		FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UEnum* InEnum = nullptr, int32 InArrayDim = 1)
		: TNumericProperty<uint8>(StaticClass(), InOwner, InName, InFlags, InOffset, InArrayDim), Enum(InEnum)
	{
	}
	FString GetCPPType() const override;
	UEnum* GetIntPropertyEnum() const override { return Enum; }
	UEnum* Enum;

	// With an enumeration, values are saved and written as its entries.
	DECLARE_PROPERTY_VALUE_FORMS()
	FString GetSavedType() const override;
	int64 SmallestSavedSize() const override { return Enum ? sizeof(int32) : ElementSize; }
};

// A bool held in a byte of its own or as one bit of a bit field.
class COREUOBJECT_API FBoolProperty : public FProperty
{
	DECLARE_FIELD(FBoolProperty, FProperty, CASTCLASS_FBoolProperty)
public:
	// Offset is the byte that holds the bit; FieldMask the bit within it (0xff for a native bool).
	FBoolProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, uint8 InFieldMask, int32 InFieldSize,
		int32 InArrayDim = 1);

	bool IsNativeBool() const { return FieldMask == 0xff; }
	uint8 GetFieldMask() const { return FieldMask; }
	bool GetPropertyValue(const void* Address) const { return (*static_cast<const uint8*>(Address) & FieldMask) != 0; }
	void SetPropertyValue(void* Address, bool Value) const;
	bool GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue(ContainerPtrToValuePtr(Container, ArrayIndex));
	}
	void SetPropertyValue_InContainer(void* Container, bool Value, int32 ArrayIndex = 0) const
	{
		SetPropertyValue(ContainerPtrToValuePtr(Container, ArrayIndex), Value);
	}

	FString GetCPPType() const override;
	void InitializeSingleValue(void* Dest) const override { SetPropertyValue(Dest, false); }
	void CopySingleValue(void* Dest, const void* Src) const override { SetPropertyValue(Dest, GetPropertyValue(Src)); }
	bool Identical(const void* A, const void* B) const override { return GetPropertyValue(A) == GetPropertyValue(B); }
	uint32 GetValueTypeHash(const void* Src) const override { return GetPropertyValue(Src) ? 1 : 0; }
	DECLARE_PROPERTY_VALUE_FORMS()
	int64 SmallestSavedSize() const override { return 1; }

private:
	uint8 FieldMask;
};

class COREUOBJECT_API FNameProperty : public TProperty<FName, FProperty>
{
	DECLARE_FIELD(FNameProperty, FProperty, CASTCLASS_FNameProperty)
public:
	FNameProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1)
		: TProperty<FName, FProperty>(StaticClass(), InOwner, InName, InFlags, InOffset, InArrayDim)
	{
	}
	FString GetCPPType() const override { return TEXT("FName"); }
	DECLARE_PROPERTY_VALUE_FORMS()
};

class COREUOBJECT_API FStrProperty : public TProperty<FString, FProperty>
{
	DECLARE_FIELD(FStrProperty, FProperty, CASTCLASS_FStrProperty)
public:
	FStrProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1)
		: TProperty<FString, FProperty>(StaticClass(), InOwner, InName, InFlags, InOffset, InArrayDim)
	{
	}
	FString GetCPPType() const override { return TEXT("FString"); }
	DECLARE_PROPERTY_VALUE_FORMS()
	// Identical ignores the case of strings, as the engine's strings do; a saved
	// value must not, or an edit of case alone would never be saved.
	bool SavesAlike(const void* A, const void* B, int32 Level) const override;
};

class COREUOBJECT_API FTextProperty : public TProperty<FText, FProperty>
{
	DECLARE_FIELD(FTextProperty, FProperty, CASTCLASS_FTextProperty)
public:
	FTextProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1)
		: TProperty<FText, FProperty>(StaticClass(), InOwner, InName, InFlags, InOffset, InArrayDim)
	{
	}
	FString GetCPPType() const override { return TEXT("FText"); }
	bool Identical(const void* A, const void* B) const override
	{
		return static_cast<const FText*>(A)->EqualTo(*static_cast<const FText*>(B));
	}
	uint32 GetValueTypeHash(const void* Src) const override { return GetTypeHash(static_cast<const FText*>(Src)->ToString()); }
	DECLARE_PROPERTY_VALUE_FORMS()
};

// An enumeration with its own underlying type, held as that numeric type.
class COREUOBJECT_API FEnumProperty : public FProperty
{
	DECLARE_FIELD(FEnumProperty, FProperty, CASTCLASS_FEnumProperty)
public:
	FEnumProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UEnum* InEnum, int32 InArrayDim = 1);

	// Sets the property of the underlying type and takes its layout.
	void SetUnderlyingProperty(FNumericProperty* Property);
	FNumericProperty* GetUnderlyingProperty() const { return UnderlyingProp; }
	UEnum* GetEnum() const { return Enum; }

	FString GetCPPType() const override;
	void CopySingleValue(void* Dest, const void* Src) const override { FMemory::Memcpy(Dest, Src, ElementSize); }
	bool Identical(const void* A, const void* B) const override { return FMemory::Memcmp(A, B, ElementSize) == 0; }
	uint32 GetValueTypeHash(const void* Src) const override { return UnderlyingProp->GetValueTypeHash(Src); }
	// Saved and written as the entry's name, as a byte property with an enumeration is.
	DECLARE_PROPERTY_VALUE_FORMS()
	FString GetSavedType() const override;

private:
	UEnum* Enum;
	FNumericProperty* UnderlyingProp = nullptr;
};

// The enumeration whose entries one value of Property holds (an enumeration, or a
// byte of one), with the number held at Value; null for a property of another kind.
COREUOBJECT_API const UEnum* GetEnumValue(const FProperty* Property, const void* Value, int64& OutNumber);

class COREUOBJECT_API FStructProperty : public FProperty
{
	DECLARE_FIELD(FStructProperty, FProperty, CASTCLASS_FStructProperty)
public:
	FStructProperty(
		FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UScriptStruct* InStruct, int32 InArrayDim = 1);

	UScriptStruct* Struct;

	FString GetCPPType() const override;
	bool HasZeroConstructor() const override { return false; }
	bool NeedsDestructor() const override;
	void InitializeSingleValue(void* Dest) const override { Struct->InitializeStruct(Dest); }
	void DestroySingleValue(void* Dest) const override { Struct->DestroyStruct(Dest); }
	void CopySingleValue(void* Dest, const void* Src) const override { Struct->CopyScriptStruct(Dest, Src); }
	bool Identical(const void* A, const void* B) const override { return Struct->CompareScriptStruct(A, B); }
	uint32 GetValueTypeHash(const void* Src) const override { return Struct->GetStructTypeHash(Src); }
	DECLARE_PROPERTY_VALUE_FORMS()
	bool SavesAlike(const void* A, const void* B, int32 Level) const override;
	FString GetSavedType() const override;
	// The end tag alone: its name, "None", as a length and four characters.
	int64 SmallestSavedSize() const override { return sizeof(int32) + 4; }
};

// Base of every property that refers to an object of PropertyClass.
class COREUOBJECT_API FObjectPropertyBase : public FProperty
{
	DECLARE_FIELD(FObjectPropertyBase, FProperty, CASTCLASS_FObjectPropertyBase)
public:
	using FProperty::FProperty;

	UClass* PropertyClass = nullptr;

	// The object referred to, resolving weak and soft references.
	virtual UObject* GetObjectPropertyValue(const void* Address) const = 0;
	virtual void SetObjectPropertyValue(void* Address, UObject* Value) const = 0;
	// Saved by path, or inline with its owner when instanced; written as a path.
	DECLARE_PROPERTY_VALUE_FORMS()
};

class COREUOBJECT_API FObjectProperty : public TProperty<UObject*, FObjectPropertyBase>
{
	DECLARE_FIELD(FObjectProperty, FObjectPropertyBase, CASTCLASS_FObjectProperty)
public:
	FObjectProperty(
		FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UClass* InPropertyClass, int32 InArrayDim = 1)
		: FObjectProperty(StaticClass(), InOwner, InName, InFlags, InOffset, InPropertyClass, InArrayDim)
	{
	}
	FObjectProperty(const FFieldClass* InClass, FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset,
		UClass* InPropertyClass, int32 InArrayDim = 1);

	FString GetCPPType() const override;
	UObject* GetObjectPropertyValue(const void* Address) const override { return *static_cast<UObject* const*>(Address); }
	void SetObjectPropertyValue(void* Address, UObject* Value) const override { *static_cast<UObject**>(Address) = Value; }
	// The kind of reference alone, for null.
	int64 SmallestSavedSize() const override { return 1; }
};

class COREUOBJECT_API FWeakObjectProperty : public TProperty<FWeakObjectPtr, FObjectPropertyBase>
{
	DECLARE_FIELD(FWeakObjectProperty, FObjectPropertyBase, CASTCLASS_FWeakObjectProperty)
public:
	FWeakObjectProperty(
		FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UClass* InPropertyClass, int32 InArrayDim = 1);

	FString GetCPPType() const override;
	UObject* GetObjectPropertyValue(const void* Address) const override { return static_cast<const FWeakObjectPtr*>(Address)->Get(); }
	void SetObjectPropertyValue(void* Address, UObject* Value) const override { *static_cast<FWeakObjectPtr*>(Address) = Value; }
	// Saved by path only: a weak reference owns no sub-object.
	bool SaveValue(FSave& Save, FArchive& Out, const void* Value, const void* Default, UObject* Owner, const FValuePath& Path,
		int32 Level) const override;
	bool LoadValue(
		FLoad& Load, FRangeReader& Ar, void* Value, UObject* Owner, const FValuePath& Path, int32 Level, bool bEveryMember) const override;
};

class COREUOBJECT_API FSoftObjectProperty : public TProperty<FSoftObjectPtr, FObjectPropertyBase>
{
	DECLARE_FIELD(FSoftObjectProperty, FObjectPropertyBase, CASTCLASS_FSoftObjectProperty)
public:
	FSoftObjectProperty(
		FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UClass* InPropertyClass, int32 InArrayDim = 1)
		: FSoftObjectProperty(StaticClass(), InOwner, InName, InFlags, InOffset, InPropertyClass, InArrayDim)
	{
	}
	FSoftObjectProperty(const FFieldClass* InClass, FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset,
		UClass* InPropertyClass, int32 InArrayDim = 1);

	FString GetCPPType() const override;
	UObject* GetObjectPropertyValue(const void* Address) const override { return static_cast<const FSoftObjectPtr*>(Address)->Get(); }
	void SetObjectPropertyValue(void* Address, UObject* Value) const override { *static_cast<FSoftObjectPtr*>(Address) = Value; }
	// The path, whether or not its object is loaded.
	DECLARE_PROPERTY_VALUE_FORMS()
};

// A class reference (UClass* or TSubclassOf) limited to MetaClass and its subclasses.
class COREUOBJECT_API FClassProperty : public FObjectProperty
{
	DECLARE_FIELD(FClassProperty, FObjectProperty, CASTCLASS_FClassProperty)
public:
	FClassProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UClass* InMetaClass, int32 InArrayDim = 1);
	FString GetCPPType() const override;
	UClass* MetaClass;
	// Saved and written as an object reference; what is read must be a MetaClass.
	bool LoadValue(
		FLoad& Load, FRangeReader& Ar, void* Value, UObject* Owner, const FValuePath& Path, int32 Level, bool bEveryMember) const override;
	bool ImportValueText(FTextReader& Reader, void* Value) const override;
};

class COREUOBJECT_API FSoftClassProperty : public FSoftObjectProperty
{
	DECLARE_FIELD(FSoftClassProperty, FSoftObjectProperty, CASTCLASS_FSoftClassProperty)
public:
	FSoftClassProperty(
		FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UClass* InMetaClass, int32 InArrayDim = 1);
	FString GetCPPType() const override;
	UClass* MetaClass;
};

// An interface reference: the object and the address of its interface part.
struct FScriptInterface
{
	UObject* ObjectPointer = nullptr;
	void* InterfacePointer = nullptr;

	UObject* GetObject() const { return ObjectPointer; }
	bool operator==(const FScriptInterface& Other) const { return ObjectPointer == Other.ObjectPointer; }
};

class COREUOBJECT_API FInterfaceProperty : public TProperty<FScriptInterface, FProperty>
{
	DECLARE_FIELD(FInterfaceProperty, FProperty, CASTCLASS_FInterfaceProperty)
public:
	FInterfaceProperty(
		FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UClass* InInterfaceClass, int32 InArrayDim = 1)
		: TProperty<FScriptInterface, FProperty>(StaticClass(), InOwner, InName, InFlags, InOffset, InArrayDim),
		  InterfaceClass(InInterfaceClass)
	{
	}
	FString GetCPPType() const override;
	UClass* InterfaceClass;
	DECLARE_PROPERTY_VALUE_FORMS()
};

// Base of the container properties, whose inner properties follow them.
class COREUOBJECT_API FContainerProperty : public FProperty
{
public:
	using FProperty::FProperty;
	bool HasZeroConstructor() const override { return true; }
	bool NeedsDestructor() const override { return true; }
	bool SavesWholeValue() const override { return true; }
};

class COREUOBJECT_API FArrayProperty : public FContainerProperty
{
	DECLARE_FIELD(FArrayProperty, FProperty, CASTCLASS_FArrayProperty)
public:
	FArrayProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1);

	FProperty* Inner = nullptr;

	FString GetCPPType() const override;
	void InitializeSingleValue(void* Dest) const override { new (Dest) FScriptArray(); }
	void DestroySingleValue(void* Dest) const override;
	void CopySingleValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B) const override;
	uint32 GetValueTypeHash(const void* Src) const override { return 0; }
	DECLARE_PROPERTY_VALUE_FORMS()
	bool SavesAlike(const void* A, const void* B, int32 Level) const override;
	FString GetSavedType() const override;
};

// Reaches the elements of an array value through its inner property.
class COREUOBJECT_API FScriptArrayHelper
{
public:
	FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray)
		: Inner(InProperty->Inner), Array(static_cast<FScriptArray*>(const_cast<void*>(InArray)))
	{
	}

	int32 Num() const { return Array->Num(); }
	uint8* GetRawPtr(int32 Index = 0) const { return static_cast<uint8*>(Array->GetData()) + SIZE_T(Index) * Inner->ElementSize; }
	// Appends Count default values and returns the index of the first.
	int32 AddValues(int32 Count);
	int32 AddValue() { return AddValues(1); }
	void RemoveValues(int32 Index, int32 Count = 1);
	void EmptyValues();
	void Resize(int32 NewNum);

private:
	const FProperty* Inner;
	FScriptArray* Array;
};

class COREUOBJECT_API FSetProperty : public FContainerProperty
{
	DECLARE_FIELD(FSetProperty, FProperty, CASTCLASS_FSetProperty)
public:
	FSetProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1);

	FProperty* ElementProp = nullptr;
	FScriptSetLayout GetLayout() const { return FScriptSetLayout{ElementProp->ElementSize, uint32(ElementProp->Alignment)}; }

	FString GetCPPType() const override;
	void InitializeSingleValue(void* Dest) const override { new (Dest) FScriptSet(); }
	void DestroySingleValue(void* Dest) const override;
	void CopySingleValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B) const override;
	uint32 GetValueTypeHash(const void* Src) const override { return 0; }
	DECLARE_PROPERTY_VALUE_FORMS()
	bool SavesAlike(const void* A, const void* B, int32 Level) const override;
	FString GetSavedType() const override;
};

// Reaches the elements of a set value through its element property.
class COREUOBJECT_API FScriptSetHelper
{
public:
	FScriptSetHelper(const FSetProperty* InProperty, const void* InSet)
		: ElementProp(InProperty->ElementProp), Layout(InProperty->GetLayout()), Set(static_cast<FScriptSet*>(const_cast<void*>(InSet)))
	{
	}

	int32 Num() const { return Set->Num(); }
	uint8* GetElementPtr(int32 Index) const { return static_cast<uint8*>(Set->GetData(Index, Layout)); }
	int32 FindElementIndex(const void* Element) const;
	// Adds a copy of Element unless an equal element is present; returns its index.
	int32 AddElement(const void* Element);
	bool RemoveElement(const void* Element);
	void EmptyElements();

private:
	const FProperty* ElementProp;
	FScriptSetLayout Layout;
	FScriptSet* Set;
};

class COREUOBJECT_API FMapProperty : public FContainerProperty
{
	DECLARE_FIELD(FMapProperty, FProperty, CASTCLASS_FMapProperty)
public:
	FMapProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1);

	FProperty* KeyProp = nullptr;
	FProperty* ValueProp = nullptr;
	// Where a pair's value lies after its key, and the pair's size.
	int32 ValueOffset = 0;
	FScriptSetLayout PairLayout;
	void LinkPairLayout();

	FString GetCPPType() const override;
	void InitializeSingleValue(void* Dest) const override { new (Dest) FScriptSet(); }
	void DestroySingleValue(void* Dest) const override;
	void CopySingleValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B) const override;
	uint32 GetValueTypeHash(const void* Src) const override { return 0; }
	DECLARE_PROPERTY_VALUE_FORMS()
	bool SavesAlike(const void* A, const void* B, int32 Level) const override;
	FString GetSavedType() const override;
	int64 SmallestSavedSize() const override { return KeyProp->SmallestSavedSize() + ValueProp->SmallestSavedSize(); }
};

// Reaches the pairs of a map value through its key and value properties.
class COREUOBJECT_API FScriptMapHelper
{
public:
	FScriptMapHelper(const FMapProperty* InProperty, const void* InMap)
		: Property(InProperty), Map(static_cast<FScriptSet*>(const_cast<void*>(InMap)))
	{
	}

	int32 Num() const { return Map->Num(); }
	uint8* GetPairPtr(int32 Index) const { return static_cast<uint8*>(Map->GetData(Index, Property->PairLayout)); }
	uint8* GetKeyPtr(int32 Index) const { return GetPairPtr(Index); }
	uint8* GetValuePtr(int32 Index) const { return GetPairPtr(Index) + Property->ValueOffset; }
	int32 FindMapIndexWithKey(const void* Key) const;
	// The value under Key, added with its default when absent.
	uint8* FindOrAdd(const void* Key);
	bool RemovePair(const void* Key);
	void EmptyValues();

private:
	const FMapProperty* Property;
	FScriptSet* Map;
};

class COREUOBJECT_API FOptionalProperty : public FProperty
{
	DECLARE_FIELD(FOptionalProperty, FProperty, CASTCLASS_FOptionalProperty)
public:
	FOptionalProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1);

	// Sets the value's property and lays the optional out around it.
	void SetValueProperty(FProperty* Property);
	FProperty* GetValueProperty() const { return ValueProperty; }
	bool IsSet(const void* Address) const { return *(static_cast<const uint8*>(Address) + ValueProperty->ElementSize) != 0; }
	void* MarkSetAndGetInitializedValuePointerToReplace(void* Address) const;
	void MarkUnset(void* Address) const;

	FString GetCPPType() const override;
	bool NeedsDestructor() const override { return ValueProperty->NeedsDestructor(); }
	void InitializeSingleValue(void* Dest) const override { FMemory::Memzero(Dest, ElementSize); }
	void DestroySingleValue(void* Dest) const override { MarkUnset(Dest); }
	void CopySingleValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B) const override;
	uint32 GetValueTypeHash(const void* Src) const override { return IsSet(Src) ? ValueProperty->GetValueTypeHash(Src) : 0; }
	// The set flag, then the value when set.
	DECLARE_PROPERTY_VALUE_FORMS()
	bool SavesAlike(const void* A, const void* B, int32 Level) const override;
	FString GetSavedType() const override;
	int64 SmallestSavedSize() const override { return 1; }

private:
	FProperty* ValueProperty = nullptr;
};

class COREUOBJECT_API FDelegateProperty : public TProperty<FScriptDelegate, FProperty>
{
	DECLARE_FIELD(FDelegateProperty, FProperty, CASTCLASS_FDelegateProperty)
public:
	FDelegateProperty(
		FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UFunction* InSignature, int32 InArrayDim = 1)
		: TProperty<FScriptDelegate, FProperty>(StaticClass(), InOwner, InName, InFlags, InOffset, InArrayDim),
		  SignatureFunction(InSignature)
	{
	}
	FString GetCPPType() const override;
	UFunction* SignatureFunction;
	// The object's path and the function's name.
	DECLARE_PROPERTY_VALUE_FORMS()
	int64 SmallestSavedSize() const override { return 2 * sizeof(int32); }
};

class COREUOBJECT_API FMulticastDelegateProperty : public TProperty<FMulticastScriptDelegate, FProperty>
{
	DECLARE_FIELD(FMulticastDelegateProperty, FProperty, CASTCLASS_FMulticastDelegateProperty)
public:
	FMulticastDelegateProperty(const FFieldClass* InClass, FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset,
		UFunction* InSignature, int32 InArrayDim = 1)
		: TProperty<FMulticastScriptDelegate, FProperty>(InClass, InOwner, InName, InFlags, InOffset, InArrayDim),
		  SignatureFunction(InSignature)
	{
	}
	FString GetCPPType() const override;
	UFunction* SignatureFunction;
	// Its bindings, as a delegate property saves and writes each.
	DECLARE_PROPERTY_VALUE_FORMS()
};

class COREUOBJECT_API FMulticastInlineDelegateProperty : public FMulticastDelegateProperty
{
	DECLARE_FIELD(FMulticastInlineDelegateProperty, FMulticastDelegateProperty, CASTCLASS_FMulticastInlineDelegateProperty)
public:
	FMulticastInlineDelegateProperty(
		FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UFunction* InSignature, int32 InArrayDim = 1)
		: FMulticastDelegateProperty(StaticClass(), InOwner, InName, InFlags, InOffset, InSignature, InArrayDim)
	{
	}
};

// Walks the properties of a struct: its own in declaration order, then (unless
// told otherwise) those of its supers.
template <typename T = FProperty>
class TFieldIterator
{
public:
	explicit TFieldIterator(const UStruct* Struct, bool bIncludeSuper = true)
		: Current(bIncludeSuper ? Struct->PropertyLink : Struct->ChildProperties), bLinkChain(bIncludeSuper)
	{
		SkipOthers();
	}
	explicit operator bool() const { return Current != nullptr; }
	T* operator*() const { return static_cast<T*>(Current); }
	T* operator->() const { return static_cast<T*>(Current); }
	TFieldIterator& operator++()
	{
		Advance();
		SkipOthers();
		return *this;
	}

private:
	void Advance() { Current = bLinkChain ? Current->PropertyLinkNext : static_cast<FProperty*>(Current->Next); }
	void SkipOthers()
	{
		while (Current && !CastField<T>(Current)) Advance();
	}
	FProperty* Current;
	bool bLinkChain;
};
