#pragma once

#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

// What generated registration code hands to the engine: constant tables that
// describe each type, and one generic constructor per kind of type that turns a
// table into live objects. Tables hold names, flags and offsets; pointers only
// where they must (the functions that return other types, bit setters, a
// type's own tables), so that loading a library relocates few of them. Property
// rows name their type by an index into their owner's Types, so that the rows
// themselves hold no pointer and stay read-only constants.
//
// The texts of a type's tables (names, metadata) lie in one block of zero-ended
// strings, its Params' Strings; a table refers to a text by its offset in the
// block. The block begins with an empty text: offset 0 is "none" where a text is
// optional. A type's or a field's metadata is its pairs' texts in sequence (key,
// value, key, value, ...) from the offset MetaData, NumMetaData pairs long.
namespace UECodeGen_Private
{
	using FStringOffset = uint32;

	enum class EPropertyGenFlags : uint8
	{
		Int8,
		Byte,
		Int16,
		Int,
		Int64,
		UInt16,
		UInt32,
		UInt64,
		Float,
		Double,
		Bool,
		Name,
		Str,
		Text,
		Enum,
		Struct,
		Object,
		WeakObject,
		SoftObject,
		Class,
		SoftClass,
		Interface,
		Array,
		Map,
		Set,
		Optional,
		Delegate,
		InlineMulticastDelegate,
	};

	using FClassFunc = UClass* (*)();
	using FStructFunc = UScriptStruct* (*)();
	using FEnumFunc = UEnum* (*)();
	using FFunctionFunc = UFunction* (*)();
	using FPackageFunc = UPackage* (*)();
	using FSetBitFunc = void (*)(void* Owner);
// A bit setter is handed zeroed memory, not an object of the class whose member
// it sets; the sanitizer's check of an object's dynamic type must not run on it.
#define UE_BIT_SETTER __attribute__((no_sanitize("vptr")))

	// The type a property refers to; which member is meant follows from the kind.
	union FTypeRef
	{
		FClassFunc Class; // Object, WeakObject, SoftObject, Interface; the meta class of Class and SoftClass
		FStructFunc Struct; // Struct
		FEnumFunc Enum; // Enum, Byte with an enumeration
		FFunctionFunc Signature; // Delegate, InlineMulticastDelegate
		FSetBitFunc SetBit; // Bool held in a bit field
	};

	// A property row's index into its owner's Types; NoTypeIndex where the row refers to none.
	using FTypeIndex = uint16;
	inline constexpr FTypeIndex NoTypeIndex = 0xffff;

	// One property. A container is followed by its inner properties (an array,
	// set or optional by one, a map by its key then its value), and an enumeration
	// with its own underlying type by the numeric property of that type.
	//
	// A NameHash beside a name is the hash of its text that names keep
	// (NameHash::Hash), computed by HeaderTool; 0 leaves it to registration.
	struct FPropertyParams
	{
		FStringOffset Name = 0;
		FStringOffset RepNotifyFunc = 0;
		EPropertyFlags PropertyFlags = CPF_None;
		EPropertyGenFlags Kind = EPropertyGenFlags::Int;
		// Bool: the size of the C++ bool or of the bit field's integer.
		uint8 ElementSize = 0;
		uint16 ArrayDim = 0;
		int32 Offset = 0;
		FTypeIndex TypeIndex = NoTypeIndex;
		FStringOffset MetaData = 0;
		int32 NumMetaData = 0;
		uint32 NameHash = 0;
	};

	struct FImplementedInterfaceParams
	{
		FClassFunc ClassFunc = nullptr;
		int32 Offset = 0;
		bool bImplementedByK2 = false;
	};

	// Where the InterfaceType part lies in an object of ClassType: the compiler's
	// own conversion of a pointer at a made-up address, which nothing reads.
	template <typename ClassType, typename InterfaceType>
	int32 InterfaceOffsetOf()
	{
		char* const Object = reinterpret_cast<char*>(0x1000);
		return int32(reinterpret_cast<char*>(static_cast<InterfaceType*>(reinterpret_cast<ClassType*>(Object))) - Object);
	}

	// The functions a class has, in declaration order.
	struct FClassFunctionLinkInfo
	{
		FFunctionFunc CreateFuncPtr = nullptr;
	};

	struct FEnumeratorParam
	{
		FStringOffset Name = 0;
		int64 Value = 0;
		uint32 NameHash = 0;
		FStringOffset MetaData = 0;
		int32 NumMetaData = 0;
	};

	struct FEnumParams
	{
		FPackageFunc OuterFunc = nullptr;
		const char* Strings = nullptr;
		FStringOffset Name = 0;
		uint32 NameHash = 0;
		FStringOffset CppType = 0;
		const FEnumeratorParam* Enumerators = nullptr;
		int32 NumEnumerators = 0;
		UEnum::ECppForm CppForm = UEnum::ECppForm::Regular;
		EEnumFlags EnumFlags = EEnumFlags::None;
		FStringOffset MetaData = 0;
		int32 NumMetaData = 0;
	};

	struct FStructParams
	{
		FPackageFunc OuterFunc = nullptr;
		FStructFunc SuperFunc = nullptr;
		ICppStructOps* (*StructOpsFunc)() = nullptr;
		const char* Strings = nullptr;
		FStringOffset Name = 0;
		uint32 NameHash = 0;
		const FPropertyParams* Properties = nullptr;
		int32 NumProperties = 0;
		const FTypeRef* Types = nullptr; // what the Properties' TypeIndex refer to
		int32 NumTypes = 0;
		int32 SizeOf = 0;
		int32 AlignOf = 0;
		EStructFlags StructFlags = STRUCT_NoFlags;
		FStringOffset MetaData = 0;
		int32 NumMetaData = 0;
	};

	struct FFunctionParams
	{
		// A function belongs to a class; a delegate signature to a class or a package.
		FClassFunc OuterClassFunc = nullptr;
		FPackageFunc OuterPackageFunc = nullptr;
		const char* Strings = nullptr;
		FStringOffset Name = 0;
		uint32 NameHash = 0;
		const FPropertyParams* Properties = nullptr;
		int32 NumProperties = 0;
		const FTypeRef* Types = nullptr; // what the Properties' TypeIndex refer to
		int32 NumTypes = 0;
		int32 ParmsSize = 0;
		EFunctionFlags FunctionFlags = FUNC_None;
		uint16 RPCId = 0;
		uint16 RPCResponseId = 0;
		bool bIsDelegateSignature = false;
		FStringOffset MetaData = 0;
		int32 NumMetaData = 0;
	};

	struct FClassParams
	{
		FClassFunc ClassNoRegisterFunc = nullptr;
		const char* Strings = nullptr;
		FStringOffset ClassConfigName = 0;
		FClassFunc SuperFunc = nullptr;
		const FClassFunctionLinkInfo* Functions = nullptr;
		int32 NumFunctions = 0;
		const FPropertyParams* Properties = nullptr;
		int32 NumProperties = 0;
		const FTypeRef* Types = nullptr; // what the Properties' TypeIndex refer to
		int32 NumTypes = 0;
		const FImplementedInterfaceParams* Interfaces = nullptr;
		int32 NumInterfaces = 0;
		EClassFlags ClassFlags = CLASS_None;
		FStringOffset MetaData = 0;
		int32 NumMetaData = 0;
	};

	struct FPackageParams
	{
		const char* NameUTF8 = nullptr;
		// Package-level delegate signatures.
		const FFunctionFunc* SingletonFuncs = nullptr;
		int32 NumSingletons = 0;
		EPackageFlags PackageFlags = PKG_None;
		uint32 BodyCRC = 0;
		uint32 DeclarationsCRC = 0;
	};

	// Builds the package once into OutPackage, on the thread that registers its module.
	COREUOBJECT_API void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params);
	// Each makes its type on first use (Misc/FirstUse.h) and returns it, as
	// StaticClass does (GetPrivateStaticClassBody): OutType, which a generated
	// getter reads first (GetMadeType), is set once the type is whole; another
	// thread that asks for a type of a library whose registration runs waits
	// for it. Null when the registry refuses the type.
	COREUOBJECT_API UEnum* ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params);
	COREUOBJECT_API UScriptStruct* ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params);
	COREUOBJECT_API UFunction* ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params);
	COREUOBJECT_API UClass* ConstructUClass(UClass*& OutClass, const FClassParams& Params);
}

// What StaticClass needs to make the class object before its tables are read.
struct FClassShellParams
{
	const TCHAR* PackageName = nullptr;
	const TCHAR* Name = nullptr;
	uint32 NameHash = 0;
	void (*RegisterNativeFunc)() = nullptr;
	uint32 Size = 0;
	uint32 Alignment = 0;
	EClassFlags ClassFlags = CLASS_None;
	const TCHAR* ConfigName = nullptr;
	FClassConstructor Constructor = nullptr;
	FClassVTableHelperCtorCaller VTableHelperCtorCaller = nullptr;
	UClass* (*SuperClassFn)() = nullptr;
	UClass* (*WithinClassFn)() = nullptr;
};

// Makes the class object of a native class and registers its native functions,
// on first use (Misc/FirstUse.h): the first asker claims the class, a later
// one waits for it. ReturnClass is set (a release store) once the class is
// whole: at once for a class made outside registration, when its batch of
// modules is registered for one whose shell registration makes. Until then the
// making thread alone gets it, and another thread that asks for a class of a
// library that a module load opened waits until that load has registered it.
// Null, with the reason logged, when the registry refuses the class's name.
// A static initialiser never waits (Modules/ModuleManager.h): asked while this
// thread opens a module's library, a class not yet whole whose making would
// wait for another thread, or would register its library's queued types, is
// answered at once with null and an error naming the rule and the class.
COREUOBJECT_API UClass* GetPrivateStaticClassBody(UClass*& ReturnClass, const FClassShellParams& Params);

// What a generated getter of a type reads first: the type once it is whole, else null.
template <typename T>
inline T* GetMadeType(T* const& Type)
{
	return __atomic_load_n(&Type, __ATOMIC_ACQUIRE);
}

// What StaticClass reads first.
inline UClass* GetMadeClass(UClass* const& Class)
{
	return GetMadeType(Class);
}


struct FNameNativePtrPair
{
	const char* NameUTF8;
	FNativeFuncPtr Pointer;
	uint32 NameHash = 0;
};

struct COREUOBJECT_API FNativeFunctionRegistrar
{
	static void RegisterFunctions(UClass* Class, const FNameNativePtrPair* Functions, int32 Count);
};

// Records of one header's types, queued by static initialisation and turned into
// objects when the engine processes newly loaded modules.
struct FClassRegisterCompiledInInfo
{
	UClass* (*OuterRegister)();
	UClass* (*InnerRegister)();
	const TCHAR* Name;
	SIZE_T Size;
	uint32 DeclarationHash;
};

struct FStructRegisterCompiledInInfo
{
	UScriptStruct* (*OuterRegister)();
	ICppStructOps* (*CreateCppStructOps)();
	const TCHAR* Name;
	SIZE_T Size;
	uint32 DeclarationHash;
};

struct FEnumRegisterCompiledInInfo
{
	UEnum* (*OuterRegister)();
	const TCHAR* Name;
	uint32 DeclarationHash;
};

// How many records of one kind of property a module makes.
struct FPropertyKindCount
{
	UECodeGen_Private::EPropertyGenFlags Kind;
	uint32 Count;
};

// What a module registers, counted by HeaderTool, so that registration sizes
// the registry and the memory of the module's records up front. Properties
// include function parameters and the inner properties of containers; functions
// include delegate signatures.
struct FRegistrationCounts
{
	uint32 NumClasses = 0;
	uint32 NumStructs = 0;
	uint32 NumEnums = 0;
	uint32 NumFunctions = 0;
	uint32 NumProperties = 0;
	const FPropertyKindCount* PropertyKinds = nullptr;
	uint32 NumPropertyKinds = 0;
};

// The rows of one property table that registration makes records from: a type's or a function's.
struct FPropertyTableRows
{
	const UECodeGen_Private::FPropertyParams* Rows = nullptr;
	uint32 NumRows = 0;
};

struct FPackageRegisterCompiledInInfo
{
	UPackage* (*OuterRegister)();
	uint32 BodyHash;
	uint32 DeclarationsHash;
	FRegistrationCounts Counts = {};
	// Every property table of the module's types and functions: registration
	// checks the counts against them before it sizes anything by the counts.
	const FPropertyTableRows* PropertyTables = nullptr;
	uint32 NumPropertyTables = 0;
};

COREUOBJECT_API void RegisterCompiledInInfo(const TCHAR* PackageName, const FClassRegisterCompiledInInfo* ClassInfo, SIZE_T NumClassInfo,
	const FStructRegisterCompiledInInfo* StructInfo, SIZE_T NumStructInfo, const FEnumRegisterCompiledInInfo* EnumInfo, SIZE_T NumEnumInfo);
COREUOBJECT_API void RegisterCompiledInInfo(const TCHAR* PackageName, const FPackageRegisterCompiledInInfo& PackageInfo);

// Registers everything that this thread's library loads queued since the last
// call, and what libraries opened otherwise queued: packages, then
// enumerations and structures, then classes (supers first), then class
// default objects. Other threads find what it made once all of it is made.
// Why a library's registration was refused (its counts, or its tables, are
// damaged: its types still register from their tables), each logged once as
// well; empty when none was. A throw (a default object's constructor's)
// undoes its batch, which is kept apart, charged to the library that threw,
// and goes on out of this call when the batch was this thread's loads';
// another library's is caught, its getters then saying why.
COREUOBJECT_API FString ProcessNewlyLoadedUObjects();
// The same, each refusal charged to the library whose types were refused;
// for the load of a module whose library holds Library (an address inside it,
// or null), with what an earlier load of that library left undone.
COREUOBJECT_API TArray<FLibraryRefusal> ProcessNewlyLoadedUObjectsByLibrary(const void* Library);
