#pragma once

#include "Templates/Function.h"
#include "UObject/Object.h"

class FArchive;
class FField;
class FProperty;
struct FFrame;
struct FClassShellParams;

// Read-only view of metadata pairs kept in a type's constant registration
// tables: Num pairs' zero-ended texts in sequence (key, value, key, value, ...).
class COREUOBJECT_API FMetaDataView
{
public:
	FMetaDataView() = default;
	FMetaDataView(const char* InPairs, int32 InNum) : Pairs(InPairs), Num(uint16(InNum))
	{
		checkf(InNum >= 0 && InNum <= UINT16_MAX, "%d metadata pairs are more than a type or field can hold", InNum);
	}

	bool Has(std::string_view Key) const { return Find(Key) != nullptr; }
	// The value, or null when the key is absent.
	const char* Find(std::string_view Key) const;
	FString Get(std::string_view Key) const
	{
		const char* Value = Find(Key);
		return Value ? FString(Value) : FString();
	}
	int32 GetNum() const { return Num; }
	std::string_view KeyAt(int32 Index) const;
	std::string_view ValueAt(int32 Index) const;

private:
	// The key of the pair at Index: the pairs' texts are walked, as they are few.
	const char* KeyText(int32 Index) const;

	const char* Pairs = nullptr;
	// Two bytes: a field's own members take the rest of the word (see FField).
	uint16 Num = 0;
};

// A reflected type or function.
class COREUOBJECT_API UField : public UObject
{
public:
	using Super = UObject;
	DECLARE_INTRINSIC_STATIC_CLASS()
	using UObject::UObject;

	UField* Next = nullptr;
	FMetaDataView MetaData;

	bool HasMetaData(std::string_view Key) const { return MetaData.Has(Key); }
	FString GetMetaData(std::string_view Key) const { return MetaData.Get(Key); }
};

// A type with properties: classes, structures and functions.
class COREUOBJECT_API UStruct : public UField
{
public:
	using Super = UField;
	DECLARE_INTRINSIC_STATIC_CLASS()
	using UField::UField;

	UStruct* GetSuperStruct() const { return SuperStruct; }
	// For registration, whose types live as long as the process: a type made
	// at run time derives through the registry (ScriptClass.h), which keeps
	// its super alive while it lives.
	void SetSuperStruct(UStruct* Super) { SuperStruct = Super; }
	bool IsChildOf(const UStruct* Other) const;
	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }

	// The struct's own properties in declaration order.
	FProperty* ChildProperties = nullptr;
	// Every property of the struct, its own first, then those of its supers.
	FProperty* PropertyLink = nullptr;
	// Functions of a class, in registration order.
	UField* Children = nullptr;

	FProperty* FindPropertyByName(FName Name) const;
	// Links the properties into PropertyLink and lays out the values that need it.
	virtual void Link();
	// Constructs, destroys and copies values of the struct's properties (not of a native C++ type).
	void InitializeProperties(void* Dest) const;
	void DestroyProperties(void* Dest) const;
	// Saves the properties of Data by name and type, where they differ from
	// Defaults (a value of DefaultsStruct) or in full when there are none or the
	// archive asks for it; or loads them back, by name. Transient and
	// SkipSerialization properties are neither saved nor loaded.
	void SerializeTaggedProperties(FArchive& Ar, void* Data, const UStruct* DefaultsStruct = nullptr, const void* Defaults = nullptr) const;

	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;

protected:
	UStruct* SuperStruct = nullptr;
};

// The native operations of a reflected structure's C++ type.
class COREUOBJECT_API ICppStructOps
{
public:
	ICppStructOps(int32 InSize, int32 InAlignment) : Size(InSize), Alignment(InAlignment) {}
	virtual ~ICppStructOps() = default;

	int32 GetSize() const { return Size; }
	int32 GetAlignment() const { return Alignment; }
	virtual bool HasZeroConstructor() const = 0;
	virtual bool HasDestructor() const = 0;
	virtual bool HasGetTypeHash() const = 0;
	virtual bool HasIdentical() const = 0;
	virtual void Construct(void* Dest) const = 0;
	virtual void ConstructForTests(void* Dest) const = 0;
	virtual void Destruct(void* Dest) const = 0;
	// Assigns ArrayDim values element by element.
	virtual bool Copy(void* Dest, const void* Src, int32 ArrayDim) const = 0;
	virtual uint32 GetStructTypeHash(const void* Src) const = 0;
	virtual bool Identical(const void* A, const void* B, bool& bOutResult) const = 0;

private:
	int32 Size;
	int32 Alignment;
};

// A hash that GetTypeHash finds for a value of type V, other than the fallback
// that generated code gives every reflected structure.
template <typename V>
concept CAuthoredTypeHash = requires(V Value) { GetTypeHash(Value); } &&
	!std::is_same_v<decltype(GetTypeHash(std::declval<V>())), FFallbackTypeHash>;

template <typename T>
class TCppStructOps final : public ICppStructOps
{
public:
	TCppStructOps() : ICppStructOps(int32(sizeof(T)), int32(alignof(T))) {}

	bool HasZeroConstructor() const override { return false; }
	bool HasDestructor() const override { return !std::is_trivially_destructible_v<T>; }
	bool HasGetTypeHash() const override { return CAuthoredTypeHash<const T&>; }
	bool HasIdentical() const override
	{
		return requires(const T& A)
		{
			A == A;
		};
	}
	// The global form: a structure's own operator new has no say in storage the registry gives.
	void Construct(void* Dest) const override { ::new (Dest) T(); }
	void ConstructForTests(void* Dest) const override { ::new (Dest) T(); }
	void Destruct(void* Dest) const override
	{
		if constexpr (!std::is_trivially_destructible_v<T>) static_cast<T*>(Dest)->~T();
	}
	bool Copy(void* Dest, const void* Src, int32 ArrayDim) const override
	{
		for (int32 Index = 0; Index < ArrayDim; ++Index) static_cast<T*>(Dest)[Index] = static_cast<const T*>(Src)[Index];
		return true;
	}
	uint32 GetStructTypeHash(const void* Src) const override
	{
		if constexpr (requires(const T& Value) { GetTypeHash(Value); }) return GetTypeHash(*static_cast<const T*>(Src));
		else return 0;
	}
	bool Identical(const void* A, const void* B, bool& bOutResult) const override
	{
		if constexpr (requires(const T& Value) { Value == Value; })
		{
			bOutResult = *static_cast<const T*>(A) == *static_cast<const T*>(B);
			return true;
		}
		else return false;
	}
};

// A reflected structure: a value type with properties and native operations.
class COREUOBJECT_API UScriptStruct : public UStruct
{
public:
	using Super = UStruct;
	DECLARE_INTRINSIC_STATIC_CLASS()
	using UStruct::UStruct;
	~UScriptStruct() override;

	EStructFlags StructFlags = STRUCT_NoFlags;
	ICppStructOps* CppStructOps = nullptr;

	ICppStructOps* GetCppStructOps() const { return CppStructOps; }
	UScriptStruct* GetSuperStruct() const { return static_cast<UScriptStruct*>(SuperStruct); }
	bool HasAnyStructFlags(EStructFlags Flags) const { return (StructFlags & Flags) != 0; }

	// Constructs ArrayDim default values at Dest.
	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;
	bool CompareScriptStruct(const void* A, const void* B) const;
	uint32 GetStructTypeHash(const void* Src) const;

	void Link() override;
};

struct FImplementedInterface
{
	UClass* Class = nullptr;
	// Offset of the interface's part inside an object of the implementing class.
	int32 PointerOffset = 0;
	bool bImplementedByK2 = false;
};

using FNativeFuncPtr = void (*)(UObject* Context, FFrame& Stack, void* const Result);
// The body that a script class gives a function: it runs on Object with the parameter record Parms.
using FScriptFunctionBody = TFunction<void(UObject* Object, void* Parms)>;

struct FNativeFunctionLookup
{
	FName Name;
	FNativeFuncPtr Pointer;
};

using FClassConstructor = void (*)(const FObjectInitializer&);
using FClassVTableHelperCtorCaller = UObject* (*)(FVTableHelper&);

// One replicated value of a class: a replicated property, or one element of a fixed array of them.
struct FRepRecord
{
	FProperty* Property = nullptr;
	int32 Index = 0;
};

// A reflected class.
class COREUOBJECT_API UClass : public UStruct
{
public:
	using Super = UStruct;
	DECLARE_INTRINSIC_STATIC_CLASS()
	using UStruct::UStruct;

	EClassFlags ClassFlags = CLASS_None;
	FName ClassConfigName;
	UClass* ClassWithin = nullptr;
	FClassConstructor ClassConstructor = nullptr;
	FClassVTableHelperCtorCaller ClassVTableHelperCtorCaller = nullptr;
	TArray<FImplementedInterface> Interfaces;
	TArray<FNativeFunctionLookup> NativeFunctionLookupTable;

	UClass* GetSuperClass() const { return static_cast<UClass*>(SuperStruct); }
	bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != 0; }
	bool HasAllClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) == Flags; }
	bool ImplementsInterface(const UClass* Interface) const;

	// The class default object, built from the class's constructor on first
	// use: once, whatever threads ask for it at once, each of which gets that
	// one. Read without a lock once it exists. Null, with an error naming what
	// asks for what, when its own making asks for it on the same thread, or
	// when waiting for its making on another thread would close a circle (that
	// making waits, itself or through other makings, for one this thread
	// does); null once the class is destroyed, whose default object goes with
	// it. A module class's default object is made inside its library's
	// registration (its module's load, or the first ask for a class of that
	// library): its constructor must not wait for a worker that asks for a
	// class of that library, which waits for the registration, as it would for
	// a function's static whose initialiser waits for it.
	// Once made, a load and a return in the caller's own code: no call, so no
	// cost that depends on where the linker put this library's code.
	UObject* GetDefaultObject(bool bCreateIfNeeded = true)
	{
		UObject* const Default = __atomic_load_n(&ClassDefaultObject, __ATOMIC_ACQUIRE);
		return Default || !bCreateIfNeeded ? Default : MakeDefaultObject();
	}
	template <typename T>
	T* GetDefaultObject()
	{
		return static_cast<T*>(GetDefaultObject(true));
	}
	bool HasDefaultObject() const;

	void AddNativeFunction(FName Name, FNativeFuncPtr Pointer);
	FNativeFuncPtr FindNativeFunction(FName Name) const;
	// Makes room for Count more functions, before registration adds them.
	void ReserveFunctions(int32 Count);
	void AddFunctionToFunctionMap(UFunction* Function, FName Name);
	// The class's function or the nearest inherited one.
	UFunction* FindFunctionByName(FName Name, bool bIncludeSuper = true) const;

	// Replicated values in replication-index order, the super's first; built when the class links.
	TArray<FRepRecord> ClassReps;
	int32 FirstOwnedClassRep = 0;
	void Link() override;
	void SetUpRuntimeReplicationData();
	// Runs the class's generated replication-index check on its default object.
	void ValidateRuntimeReplicationData();

private:
	// The registry forgets it as the class is destroyed.
	friend struct FUObjectRegistry;
	// GetDefaultObject's making, on first use.
	UObject* MakeDefaultObject();
	// Read and written as an atomic (std::atomic_ref in the sources, the
	// compiler's atomic load in GetDefaultObject: <atomic> is too heavy for a
	// header that every reflected type includes). Published once whole.
	UObject* ClassDefaultObject = nullptr;
	TMap<FName, UFunction*> FuncMap;
};

// A reflected function; its properties are its parameters, result last.
class COREUOBJECT_API UFunction : public UStruct
{
public:
	using Super = UStruct;
	DECLARE_INTRINSIC_STATIC_CLASS()
	using UStruct::UStruct;

	EFunctionFlags FunctionFlags = FUNC_None;
	uint8 NumParms = 0;
	uint16 ParmsSize = 0;
	uint16 ReturnValueOffset = 0xffff;
	uint16 RPCId = 0;
	uint16 RPCResponseId = 0;
	FNativeFuncPtr Func = nullptr;
	// Set on the functions of script classes instead of Func.
	FScriptFunctionBody ScriptBody;

	bool HasAnyFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) != 0; }
	FProperty* GetReturnProperty() const;
	UClass* GetOwnerClass() const;
	// Runs the native body through its thunk with the parameter record Parms.
	void Invoke(UObject* Object, FFrame& Stack, void* Result);
	void Link() override;
};

// The signature of a dynamic delegate.
class COREUOBJECT_API UDelegateFunction : public UFunction
{
public:
	using Super = UFunction;
	DECLARE_INTRINSIC_STATIC_CLASS()
	using UFunction::UFunction;
};

// A reflected enumeration.
class COREUOBJECT_API UEnum : public UField
{
public:
	using Super = UField;
	DECLARE_INTRINSIC_STATIC_CLASS()
	using UField::UField;

	enum class ECppForm : uint8
	{
		Regular,
		Namespaced,
		EnumClass,
	};

	ECppForm CppForm = ECppForm::Regular;
	EEnumFlags EnumFlags = EEnumFlags::None;
	FString CppType;

	bool HasAnyEnumFlags(EEnumFlags Flags) const { return (EnumFlags & Flags) != EEnumFlags::None; }

	// Entries as registered, "EName::Entry" for namespaced and class forms,
	// the generated last entry ("..._MAX") included.
	const TArray<TPair<FName, int64>>& GetNames() const { return Names; }
	void SetEnums(TArray<TPair<FName, int64>> InNames, ECppForm InForm);
	int32 NumEnums() const { return Names.Num(); }
	FName GetNameByIndex(int32 Index) const;
	int64 GetValueByIndex(int32 Index) const;
	// The entry's name without the "EName::" qualifier.
	FString GetNameStringByIndex(int32 Index) const;
	FString GetNameStringByValue(int64 Value) const;
	int64 GetValueByName(FName Name) const;
	int32 GetIndexByValue(int64 Value) const;
	int64 GetMaxEnumValue() const;
	bool IsValidEnumValue(int64 Value) const { return GetIndexByValue(Value) >= 0; }
	// An entry's value or, for an enumeration of bit flags, any combination of them.
	bool IsValidEnumValueOrBitfield(int64 Value) const;
	// Metadata of one entry ("DisplayName" and the like), empty when absent.
	FString GetMetaData(std::string_view Key, int32 Index) const;
	using UField::GetMetaData;

	TArray<FMetaDataView> EntryMetaData;

private:
	TArray<TPair<FName, int64>> Names;
};

template <typename T>
UEnum* StaticEnum();

template <typename T>
UScriptStruct* StaticStruct()
{
	return T::StaticStruct();
}

// Finds a class by its interface part: the I-prefixed side of an interface's pair.
template <typename T>
UClass* StaticInterfaceClass()
{
	return T::UClassType::StaticClass();
}
