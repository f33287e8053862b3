#pragma once

#include "CoreMinimal.h"

// Flags of objects, properties, functions, classes, structures and packages,
// under the names by which the editor and saved content know them.

enum EObjectFlags : uint32
{
	RF_NoFlags = 0,
	RF_Public = 1u << 0,
	RF_Standalone = 1u << 1,
	RF_Transactional = 1u << 3,
	RF_ClassDefaultObject = 1u << 4,
	RF_ArchetypeObject = 1u << 5,
	RF_Transient = 1u << 6,
	RF_MarkAsRootSet = 1u << 7,
	RF_NeedLoad = 1u << 10,
	RF_DefaultSubObject = 1u << 17,
	RF_WasLoaded = 1u << 18,
	RF_MirroredGarbage = 1u << 26,
};
constexpr EObjectFlags operator|(EObjectFlags A, EObjectFlags B)
{
	return EObjectFlags(uint32(A) | uint32(B));
}
constexpr EObjectFlags operator&(EObjectFlags A, EObjectFlags B)
{
	return EObjectFlags(uint32(A) & uint32(B));
}

#define VELMORA_FLAG_OPERATORS(Enum, Int) \
	constexpr Enum operator|(Enum A, Enum B) \
	{ \
		return Enum(Int(A) | Int(B)); \
	} \
	constexpr Enum operator&(Enum A, Enum B) \
	{ \
		return Enum(Int(A) & Int(B)); \
	} \
	constexpr Enum operator~(Enum A) \
	{ \
		return Enum(~Int(A)); \
	} \
	constexpr Enum& operator|=(Enum& A, Enum B) \
	{ \
		return A = A | B; \
	} \
	constexpr Enum& operator&=(Enum& A, Enum B) \
	{ \
		return A = A & B; \
	}

enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 0x0000000000000001,
	CPF_ConstParm = 0x0000000000000002,
	CPF_BlueprintVisible = 0x0000000000000004,
	CPF_ExportObject = 0x0000000000000008,
	CPF_BlueprintReadOnly = 0x0000000000000010,
	CPF_Net = 0x0000000000000020,
	CPF_EditFixedSize = 0x0000000000000040,
	CPF_Parm = 0x0000000000000080,
	CPF_OutParm = 0x0000000000000100,
	CPF_ZeroConstructor = 0x0000000000000200,
	CPF_ReturnParm = 0x0000000000000400,
	CPF_DisableEditOnTemplate = 0x0000000000000800,
	CPF_NonNullable = 0x0000000000001000,
	CPF_Transient = 0x0000000000002000,
	CPF_Config = 0x0000000000004000,
	CPF_RequiredParm = 0x0000000000008000,
	CPF_DisableEditOnInstance = 0x0000000000010000,
	CPF_EditConst = 0x0000000000020000,
	CPF_GlobalConfig = 0x0000000000040000,
	CPF_InstancedReference = 0x0000000000080000,
	CPF_DuplicateTransient = 0x0000000000200000,
	CPF_SaveGame = 0x0000000001000000,
	CPF_NoClear = 0x0000000002000000,
	CPF_ReferenceParm = 0x0000000008000000,
	CPF_BlueprintAssignable = 0x0000000010000000,
	CPF_Deprecated = 0x0000000020000000,
	CPF_IsPlainOldData = 0x0000000040000000,
	CPF_RepSkip = 0x0000000080000000,
	CPF_RepNotify = 0x0000000100000000,
	CPF_Interp = 0x0000000200000000,
	CPF_NonTransactional = 0x0000000400000000,
	CPF_EditorOnly = 0x0000000800000000,
	CPF_NoDestructor = 0x0000001000000000,
	CPF_AutoWeak = 0x0000004000000000,
	CPF_ContainsInstancedReference = 0x0000008000000000,
	CPF_AssetRegistrySearchable = 0x0000010000000000,
	CPF_SimpleDisplay = 0x0000020000000000,
	CPF_AdvancedDisplay = 0x0000040000000000,
	CPF_Protected = 0x0000080000000000,
	CPF_BlueprintCallable = 0x0000100000000000,
	CPF_BlueprintAuthorityOnly = 0x0000200000000000,
	CPF_TextExportTransient = 0x0000400000000000,
	CPF_NonPIEDuplicateTransient = 0x0000800000000000,
	CPF_ExposeOnSpawn = 0x0001000000000000,
	CPF_PersistentInstance = 0x0002000000000000,
	CPF_UObjectWrapper = 0x0004000000000000,
	CPF_HasGetValueTypeHash = 0x0008000000000000,
	CPF_NativeAccessSpecifierPublic = 0x0010000000000000,
	CPF_NativeAccessSpecifierProtected = 0x0020000000000000,
	CPF_NativeAccessSpecifierPrivate = 0x0040000000000000,
	CPF_SkipSerialization = 0x0080000000000000,
};
VELMORA_FLAG_OPERATORS(EPropertyFlags, uint64)

enum EFunctionFlags : uint32
{
	FUNC_None = 0,
	FUNC_Final = 0x00000001,
	FUNC_RequiredAPI = 0x00000002,
	FUNC_BlueprintAuthorityOnly = 0x00000004,
	FUNC_BlueprintCosmetic = 0x00000008,
	FUNC_Net = 0x00000040,
	FUNC_NetReliable = 0x00000080,
	FUNC_NetRequest = 0x00000100,
	FUNC_Exec = 0x00000200,
	FUNC_Native = 0x00000400,
	FUNC_Event = 0x00000800,
	FUNC_NetResponse = 0x00001000,
	FUNC_Static = 0x00002000,
	FUNC_NetMulticast = 0x00004000,
	FUNC_UbergraphFunction = 0x00008000,
	FUNC_MulticastDelegate = 0x00010000,
	FUNC_Public = 0x00020000,
	FUNC_Private = 0x00040000,
	FUNC_Protected = 0x00080000,
	FUNC_Delegate = 0x00100000,
	FUNC_NetServer = 0x00200000,
	FUNC_HasOutParms = 0x00400000,
	FUNC_HasDefaults = 0x00800000,
	FUNC_NetClient = 0x01000000,
	FUNC_DLLImport = 0x02000000,
	FUNC_BlueprintCallable = 0x04000000,
	FUNC_BlueprintEvent = 0x08000000,
	FUNC_BlueprintPure = 0x10000000,
	FUNC_EditorOnly = 0x20000000,
	FUNC_Const = 0x40000000,
	FUNC_NetValidate = 0x80000000,
};
VELMORA_FLAG_OPERATORS(EFunctionFlags, uint32)

enum EClassFlags : uint32
{
	CLASS_None = 0,
	CLASS_Abstract = 0x00000001,
	CLASS_DefaultConfig = 0x00000002,
	CLASS_Config = 0x00000004,
	CLASS_Transient = 0x00000008,
	CLASS_Optional = 0x00000010,
	CLASS_MatchedSerializers = 0x00000020,
	CLASS_ProjectUserConfig = 0x00000040,
	CLASS_Native = 0x00000080,
	CLASS_NotPlaceable = 0x00000200,
	CLASS_PerObjectConfig = 0x00000400,
	CLASS_ReplicationDataIsSetUp = 0x00000800,
	CLASS_EditInlineNew = 0x00001000,
	CLASS_CollapseCategories = 0x00002000,
	CLASS_Interface = 0x00004000,
	CLASS_Const = 0x00010000,
	CLASS_NeedsDeferredDependencyLoading = 0x00020000,
	CLASS_CompiledFromBlueprint = 0x00040000,
	CLASS_MinimalAPI = 0x00080000,
	CLASS_RequiredAPI = 0x00100000,
	CLASS_DefaultToInstanced = 0x00200000,
	CLASS_TokenStreamAssembled = 0x00400000,
	CLASS_HasInstancedReference = 0x00800000,
	CLASS_Hidden = 0x01000000,
	CLASS_Deprecated = 0x02000000,
	CLASS_HideDropDown = 0x04000000,
	CLASS_GlobalUserConfig = 0x08000000,
	CLASS_Intrinsic = 0x10000000,
	CLASS_Constructed = 0x20000000,
	CLASS_ConfigDoNotCheckDefaults = 0x40000000,
	CLASS_NewerVersionExists = 0x80000000,
};
VELMORA_FLAG_OPERATORS(EClassFlags, uint32)

// Flags that a class passes on to the classes derived from it.
constexpr EClassFlags CLASS_Inherit = CLASS_Transient | CLASS_Optional | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig |
	CLASS_ConfigDoNotCheckDefaults | CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference | CLASS_Deprecated |
	CLASS_DefaultToInstanced | CLASS_GlobalUserConfig | CLASS_ProjectUserConfig | CLASS_NeedsDeferredDependencyLoading;

enum EStructFlags : uint32
{
	STRUCT_NoFlags = 0,
	STRUCT_Native = 0x00000001,
	STRUCT_IdenticalNative = 0x00000002,
	STRUCT_HasInstancedReference = 0x00000004,
	STRUCT_NoExport = 0x00000008,
	STRUCT_Atomic = 0x00000010,
	STRUCT_Immutable = 0x00000020,
	STRUCT_AddStructReferencedObjects = 0x00000040,
	STRUCT_RequiredAPI = 0x00000200,
	STRUCT_NetSerializeNative = 0x00000400,
	STRUCT_SerializeNative = 0x00000800,
	STRUCT_CopyNative = 0x00001000,
	STRUCT_IsPlainOldData = 0x00002000,
	STRUCT_NoDestructor = 0x00004000,
	STRUCT_ZeroConstructor = 0x00008000,
	STRUCT_ExportTextItemNative = 0x00010000,
	STRUCT_ImportTextItemNative = 0x00020000,
	STRUCT_PostSerializeNative = 0x00040000,
	STRUCT_SerializeFromMismatchedTag = 0x00080000,
	STRUCT_NetDeltaSerializeNative = 0x00100000,
	STRUCT_PostScriptConstruct = 0x00200000,
	STRUCT_NetSharedSerialization = 0x00400000,
	STRUCT_Trashed = 0x00800000,
	STRUCT_NewerVersionExists = 0x01000000,
	STRUCT_CanEditChange = 0x02000000,
};
VELMORA_FLAG_OPERATORS(EStructFlags, uint32)

enum class EEnumFlags : uint8
{
	None = 0,
	Flags = 0x01, // the entries are bits that combine
};
VELMORA_FLAG_OPERATORS(EEnumFlags, uint8)

enum EPackageFlags : uint32
{
	PKG_None = 0,
	PKG_CompiledIn = 0x00000010,
	PKG_EditorOnly = 0x00000040,
	PKG_ContainsScript = 0x00200000,
};
VELMORA_FLAG_OPERATORS(EPackageFlags, uint32)

namespace UE
{
	// The names of the flags set in Flags, in bit order, as the editor shows them.
	COREUOBJECT_API TArray<FString> PropertyFlagNames(EPropertyFlags Flags);
	COREUOBJECT_API TArray<FString> FunctionFlagNames(EFunctionFlags Flags);
	COREUOBJECT_API TArray<FString> ClassFlagNames(EClassFlags Flags);
	COREUOBJECT_API TArray<FString> StructFlagNames(EStructFlags Flags);
	COREUOBJECT_API TArray<FString> EnumFlagNames(EEnumFlags Flags);
}

// Reflection markers: read by HeaderTool, nothing to the compiler, but for the
// class and structure macros, which name a macro of the generated header for
// their line (below): what must stand before the type's head; and for the
// check that each type's macro makes, that it stands at file scope, where the
// registry's code names it: inside a namespace, inline or not, its declaration
// of the tag declares another type, which is incomplete.
struct Z_FileScopeTag
{
};
template <typename T>
inline constexpr bool Z_IsFileScopeTag = requires { sizeof(T); };
#define Z_FILE_SCOPE_CHECK                                                                                                      \
	struct Z_FileScopeTag;                                                                                                      \
	static_assert(::Z_IsFileScopeTag<Z_FileScopeTag>,                                                                           \
		"this reflected type is declared inside a namespace, which HeaderTool does not see (a macro of another header may open " \
		"it): the registry's code names each reflected type at file scope; declare it outside the namespace");
#define UCLASS(...) Z_FILE_SCOPE_CHECK BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _PROLOG)
#define USTRUCT(...) Z_FILE_SCOPE_CHECK BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _PROLOG)
#define UENUM(...) Z_FILE_SCOPE_CHECK
#define UINTERFACE(...) Z_FILE_SCOPE_CHECK
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UDELEGATE(...)
#define UMETA(...)
#define UPARAM(...)

// GENERATED_BODY() names a macro that the header's generated file defines for
// the line it stands on.
#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)

// What the registry does with a structure's values, asked from outside the
// structure as the registry asks: the generated body checks each at the line
// of its GENERATED_BODY(), where the structure is complete.
namespace UECodeGen_Private
{
	// In storage of its own, as the registry makes them: a structure's operator new plays no part.
	template <typename T>
	inline constexpr bool TCanMakeValue = requires(void* Storage) { ::new (Storage) T(); };
	template <typename T>
	inline constexpr bool TCanCopyValue = __is_assignable(T&, const T&);
	template <typename T>
	inline constexpr bool TCanDestroyValue = requires(T* Value) { Value->~T(); };
}

// Offsets of members that may be private: generated code is a friend.
#define STRUCT_OFFSET(Struct, Member) __builtin_offsetof(Struct, Member)

// StaticClass of a class of the object system itself, registered by hand
// (IntrinsicClasses.cpp): once all of them are whole, a load in the caller's
// own code, so that its cost does not depend on where the linker put the
// object system's code; before that, their making, on first use.
#define DECLARE_INTRINSIC_STATIC_CLASS() \
public: \
	static UClass* StaticClass() \
	{ \
		UClass* const Class = __atomic_load_n(&WholeStaticClass, __ATOMIC_ACQUIRE); \
		return Class ? Class : MakeStaticClass(); \
	} \
\
private: \
	/* Set, with every other intrinsic class's, once all are whole. */ \
	static UClass* WholeStaticClass; \
	static UClass* MakeStaticClass(); \
	friend struct FIntrinsicClasses; \
\
public:

// Declarations that the generated header of every class expands to.
// StaticClass gives the class, made whole on first use (GetPrivateStaticClassBody
// in UObject/CodeGen.h). A static initialiser may ask for it, but never waits:
// asked while a module's library opens, a class that is not whole yet and
// whose library registers on another thread, or waits in the queue, is
// answered with null and an error naming the rule (Modules/ModuleManager.h).
#define DECLARE_CLASS_BODY(TClass, TSuperClass, TStaticFlags, TPackage, TRequiredAPI) \
public: \
	using Super = TSuperClass; \
	using ThisClass = TClass; \
	static constexpr EClassFlags StaticClassFlags = EClassFlags(TStaticFlags); \
	TRequiredAPI static UClass* GetPrivateStaticClass(); \
	static UClass* StaticClass() \
	{ \
		return GetPrivateStaticClass(); \
	} \
	static const TCHAR* StaticPackage() \
	{ \
		return TEXT(TPackage); \
	} \
	TRequiredAPI explicit TClass(FVTableHelper& Helper); \
	static UObject* __VTableCtorCaller(FVTableHelper& Helper) \
	{ \
		return ConstructWithVTableHelper<TClass>(Helper); \
	}

#define DEFINE_DEFAULT_CONSTRUCTOR_CALL(TClass) \
	static void __DefaultConstructor(const FObjectInitializer& Initializer) \
	{ \
		new (Initializer.GetObj()) TClass(); \
	}
#define DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass) \
	static void __DefaultConstructor(const FObjectInitializer& Initializer) \
	{ \
		new (Initializer.GetObj()) TClass(Initializer); \
	}

// Native entries of reflected functions.
#define RESULT_PARAM Z_Param__Result
#define RESULT_DECL void* const RESULT_PARAM
#define DECLARE_FUNCTION(Func) static void Func(UObject* Context, FFrame& Stack, RESULT_DECL)
#define DEFINE_FUNCTION(Func) void Func(UObject* Context, FFrame& Stack, RESULT_DECL)
