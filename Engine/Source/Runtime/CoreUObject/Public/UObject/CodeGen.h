#pragma once

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

// What generated registration code hands to the engine: constant tables that
// describe each type, and one generic constructor per kind of type that turns a
// table into live objects. Tables hold names, flags and offsets; pointers only
// where they must (the functions that return other types, bit setters).
namespace UECodeGen_Private
{
	struct FMetaDataPairParam
	{
		const char* Name;
		const char* Value;
	};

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

	// The type a property refers to; which member is meant follows from the kind.
	union FTypeRef
	{
		FClassFunc Class;          // Object, WeakObject, SoftObject, Interface; the meta class of Class and SoftClass
		FStructFunc Struct;        // Struct
		FEnumFunc Enum;            // Enum, Byte with an enumeration
		FFunctionFunc Signature;   // Delegate, InlineMulticastDelegate
		FSetBitFunc SetBit;        // Bool held in a bit field
	};

	// One property. A container is followed by its inner properties (an array,
	// set or optional by one, a map by its key then its value), and an enumeration
	// with its own underlying type by the numeric property of that type.
	struct FPropertyParams
	{
		const char* Name;
		const char* RepNotifyFunc;
		EPropertyFlags PropertyFlags;
		EPropertyGenFlags Kind;
		// Bool: the size of the C++ bool or of the bit field's integer.
		uint8 ElementSize;
		uint16 ArrayDim;
		int32 Offset;
		FTypeRef Type;
		// The class that an object property of a class kind (Class, SoftClass) holds: UClass.
		FClassFunc PropertyClass;
		const FMetaDataPairParam* MetaData;
		int32 NumMetaData;
	};

	struct FImplementedInterfaceParams
	{
		FClassFunc ClassFunc;
		int32 Offset;
		bool bImplementedByK2;
	};

	struct FClassFunctionLinkInfo
	{
		FFunctionFunc CreateFuncPtr;
		const char* FuncNameUTF8;
	};

	struct FEnumeratorParam
	{
		const char* NameUTF8;
		int64 Value;
	};

	struct FEnumParams
	{
		FPackageFunc OuterFunc;
		const char* NameUTF8;
		const char* CppTypeUTF8;
		const FEnumeratorParam* Enumerators;
		int32 NumEnumerators;
		UEnum::ECppForm CppForm;
		const FMetaDataPairParam* MetaData;
		int32 NumMetaData;
		// Per enumerator, in order: its metadata pairs (may be empty).
		const FMetaDataPairParam* const* EnumeratorMetaData;
		const int32* NumEnumeratorMetaData;
	};

	struct FStructParams
	{
		FPackageFunc OuterFunc;
		FStructFunc SuperFunc;
		ICppStructOps* (*StructOpsFunc)();
		const char* NameUTF8;
		const FPropertyParams* Properties;
		int32 NumProperties;
		int32 SizeOf;
		int32 AlignOf;
		EStructFlags StructFlags;
		const FMetaDataPairParam* MetaData;
		int32 NumMetaData;
	};

	struct FFunctionParams
	{
		// A function belongs to a class; a delegate signature to a class or a package.
		FClassFunc OuterClassFunc;
		FPackageFunc OuterPackageFunc;
		const char* NameUTF8;
		const FPropertyParams* Properties;
		int32 NumProperties;
		int32 ParmsSize;
		EFunctionFlags FunctionFlags;
		uint16 RPCId;
		uint16 RPCResponseId;
		bool bIsDelegateSignature;
		const FMetaDataPairParam* MetaData;
		int32 NumMetaData;
	};

	struct FClassParams
	{
		FClassFunc ClassNoRegisterFunc;
		const char* ClassConfigNameUTF8;
		FClassFunc SuperFunc;
		const FClassFunctionLinkInfo* Functions;
		int32 NumFunctions;
		const FPropertyParams* Properties;
		int32 NumProperties;
		const FImplementedInterfaceParams* Interfaces;
		int32 NumInterfaces;
		EClassFlags ClassFlags;
		const FMetaDataPairParam* MetaData;
		int32 NumMetaData;
	};

	struct FPackageParams
	{
		const char* NameUTF8;
		// Package-level delegate signatures.
		const FFunctionFunc* SingletonFuncs;
		int32 NumSingletons;
		EPackageFlags PackageFlags;
		uint32 BodyCRC;
		uint32 DeclarationsCRC;
	};

	// Each builds its object once into OutObject and does nothing when it is already built.
	COREUOBJECT_API void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params);
	COREUOBJECT_API void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params);
	COREUOBJECT_API void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params);
	COREUOBJECT_API void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params);
	COREUOBJECT_API void ConstructUClass(UClass*& OutClass, const FClassParams& Params);
}

// What StaticClass needs to make the class object before its tables are read.
struct FClassShellParams
{
	const TCHAR* PackageName;
	const TCHAR* Name;
	void (*RegisterNativeFunc)();
	uint32 Size;
	uint32 Alignment;
	EClassFlags ClassFlags;
	const TCHAR* ConfigName;
	FClassConstructor Constructor;
	FClassVTableHelperCtorCaller VTableHelperCtorCaller;
	UClass* (*SuperClassFn)();
	UClass* (*WithinClassFn)();
};

// Makes the class object of a native class (once) and registers its native functions.
COREUOBJECT_API void GetPrivateStaticClassBody(UClass*& ReturnClass, const FClassShellParams& Params);

struct FNameNativePtrPair
{
	const char* NameUTF8;
	FNativeFuncPtr Pointer;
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

struct FPackageRegisterCompiledInInfo
{
	UPackage* (*OuterRegister)();
	uint32 BodyHash;
	uint32 DeclarationsHash;
};

COREUOBJECT_API void RegisterCompiledInInfo(const TCHAR* PackageName, const FClassRegisterCompiledInInfo* ClassInfo, SIZE_T NumClassInfo,
	const FStructRegisterCompiledInInfo* StructInfo, SIZE_T NumStructInfo, const FEnumRegisterCompiledInInfo* EnumInfo, SIZE_T NumEnumInfo);
COREUOBJECT_API void RegisterCompiledInInfo(const TCHAR* PackageName, const FPackageRegisterCompiledInInfo& PackageInfo);

// Registers everything queued since the last call: packages, then enumerations
// and structures, then classes (supers first), then class default objects.
COREUOBJECT_API void ProcessNewlyLoadedUObjects();

// Declarations that the generated header of every class expands to.
#define DECLARE_CLASS_BODY(TClass, TSuperClass, TStaticFlags, TPackage, TRequiredAPI) \
public: \
	using Super = TSuperClass; \
	using ThisClass = TClass; \
	static constexpr EClassFlags StaticClassFlags = EClassFlags(TStaticFlags); \
	TRequiredAPI static UClass* GetPrivateStaticClass(); \
	static UClass* StaticClass() { return GetPrivateStaticClass(); } \
	static const TCHAR* StaticPackage() { return TEXT(TPackage); } \
	TRequiredAPI explicit TClass(FVTableHelper& Helper); \
	static UObject* __VTableCtorCaller(FVTableHelper& Helper);

#define DEFINE_DEFAULT_CONSTRUCTOR_CALL(TClass) \
	static void __DefaultConstructor(const FObjectInitializer& Initializer) { new (Initializer.GetObj()) TClass(); }
#define DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass) \
	static void __DefaultConstructor(const FObjectInitializer& Initializer) { new (Initializer.GetObj()) TClass(Initializer); }
