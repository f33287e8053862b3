// The classes of the object system itself, registered by hand: every other
// class is described by generated tables and built from them.
#include "UObject/CodeGen.h"
#include "UObject/Interface.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	template <typename T>
	void ConstructIntrinsic(const FObjectInitializer& Initializer)
	{
		new (Initializer.GetObj()) T(Initializer);
	}

	template <typename T>
	UClass* MakeIntrinsicClass(UClass*& Class, const TCHAR* Name, UClass* (*SuperFn)(), EClassFlags Flags)
	{
		GetPrivateStaticClassBody(Class,
			FClassShellParams{
				.PackageName = TEXT("/Script/CoreUObject"),
				.Name = Name,
				.RegisterNativeFunc = nullptr,
				.Size = sizeof(T),
				.Alignment = alignof(T),
				.ClassFlags = Flags | CLASS_Native | CLASS_Intrinsic | CLASS_Constructed | CLASS_MatchedSerializers,
				.ConfigName = TEXT("Engine"),
				.Constructor = &ConstructIntrinsic<T>,
				.VTableHelperCtorCaller = nullptr,
				.SuperClassFn = SuperFn,
				.WithinClassFn = nullptr,
			});
		return Class;
	}
}

#define IMPLEMENT_INTRINSIC_CLASS(TClass, Name, SuperFn, Flags) \
	UClass* TClass::StaticClass() \
	{ \
		static UClass* Class = nullptr; \
		return Class ? Class : MakeIntrinsicClass<TClass>(Class, TEXT(Name), SuperFn, Flags); \
	}

IMPLEMENT_INTRINSIC_CLASS(UObject, "Object", nullptr, CLASS_Abstract)
IMPLEMENT_INTRINSIC_CLASS(UField, "Field", &UObject::StaticClass, CLASS_Abstract)
IMPLEMENT_INTRINSIC_CLASS(UStruct, "Struct", &UField::StaticClass, CLASS_None)
IMPLEMENT_INTRINSIC_CLASS(UScriptStruct, "ScriptStruct", &UStruct::StaticClass, CLASS_None)
IMPLEMENT_INTRINSIC_CLASS(UClass, "Class", &UStruct::StaticClass, CLASS_None)
IMPLEMENT_INTRINSIC_CLASS(UFunction, "Function", &UStruct::StaticClass, CLASS_None)
IMPLEMENT_INTRINSIC_CLASS(UDelegateFunction, "DelegateFunction", &UFunction::StaticClass, CLASS_None)
IMPLEMENT_INTRINSIC_CLASS(UEnum, "Enum", &UField::StaticClass, CLASS_None)
IMPLEMENT_INTRINSIC_CLASS(UPackage, "Package", &UObject::StaticClass, CLASS_None)
IMPLEMENT_INTRINSIC_CLASS(UInterface, "Interface", &UObject::StaticClass, CLASS_Interface | CLASS_Abstract)

COREUOBJECT_API UClass* Z_Construct_UClass_UObject()
{
	return UObject::StaticClass();
}

COREUOBJECT_API UClass* Z_Construct_UClass_UObject_NoRegister()
{
	return UObject::StaticClass();
}

COREUOBJECT_API UClass* Z_Construct_UClass_UInterface()
{
	return UInterface::StaticClass();
}

COREUOBJECT_API UClass* Z_Construct_UClass_UInterface_NoRegister()
{
	return UInterface::StaticClass();
}

// Properties may hold the reflection types themselves (a structure to start a
// path from, say); their tables refer to these.
COREUOBJECT_API UClass* Z_Construct_UClass_UStruct_NoRegister()
{
	return UStruct::StaticClass();
}

COREUOBJECT_API UClass* Z_Construct_UClass_UScriptStruct_NoRegister()
{
	return UScriptStruct::StaticClass();
}

void RegisterIntrinsicClasses()
{
	for (UClass* (*StaticClass)() : {&UObject::StaticClass, &UField::StaticClass, &UStruct::StaticClass, &UScriptStruct::StaticClass,
			 &UClass::StaticClass, &UFunction::StaticClass, &UDelegateFunction::StaticClass, &UEnum::StaticClass, &UPackage::StaticClass,
			 &UInterface::StaticClass})
	{
		StaticClass();
	}
}
