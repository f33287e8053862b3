// The classes of the object system itself, registered by hand: every other
// class is described by generated tables and built from them.
#include "UObject/CodeGen.h"
#include "UObject/Interface.h"
#include "UObject/UObjectGlobals.h"
#include "Misc/FirstUse.h"
#include "Misc/TestPoints.h"
#include "IntrinsicClasses.h"
#include "ScriptPackage.h"
#include "UObjectRegistry.h"
#include <atomic>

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
		return GetPrivateStaticClassBody(Class,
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
	}
}

// What StaticClass reads of each, which no other code may write.
struct FIntrinsicClasses
{
	template <typename T>
	static constexpr UClass** WholeOf()
	{
		return &T::WholeStaticClass;
	}
};

#define FOR_EACH_INTRINSIC_CLASS(Do) \
	Do(UObject, "Object", nullptr, CLASS_Abstract) \
	Do(UField, "Field", &UObject::StaticClass, CLASS_Abstract) \
	Do(UStruct, "Struct", &UField::StaticClass, CLASS_None) \
	Do(UScriptStruct, "ScriptStruct", &UStruct::StaticClass, CLASS_None) \
	Do(UClass, "Class", &UStruct::StaticClass, CLASS_None) \
	Do(UFunction, "Function", &UStruct::StaticClass, CLASS_None) \
	Do(UDelegateFunction, "DelegateFunction", &UFunction::StaticClass, CLASS_None) \
	Do(UEnum, "Enum", &UField::StaticClass, CLASS_None) \
	Do(UPackage, "Package", &UObject::StaticClass, CLASS_None) \
	Do(UInterface, "Interface", &UObject::StaticClass, CLASS_Interface | CLASS_Abstract)

namespace
{
	// One of the classes of the object system. They are made together, on the
	// first use of any, by the one thread that claims them (Misc/FirstUse.h);
	// making one asks for others (its class, its package's class, its super)
	// and gets them half made. Other threads get them once all are whole.
	struct FIntrinsicClass
	{
		UClass* (*Make)(UClass*& Class);
		// Set as each is made; what other threads read only once all are whole.
		UClass* Made = nullptr;
		// What StaticClass reads (ObjectMacros.h), set once all are whole.
		UClass** Whole;

		std::atomic_ref<UClass*> WholeAtomic() const { return std::atomic_ref<UClass*>(*Whole); }
	};

#define DEFINE_INTRINSIC_CLASS(TClass, Name, SuperFn, Flags) \
	constinit FIntrinsicClass TClass##Intrinsic{ \
		[](UClass*& Class) { return MakeIntrinsicClass<TClass>(Class, TEXT(Name), SuperFn, Flags); }, \
		nullptr, FIntrinsicClasses::WholeOf<TClass>()};
	FOR_EACH_INTRINSIC_CLASS(DEFINE_INTRINSIC_CLASS)
#undef DEFINE_INTRINSIC_CLASS

#define LIST_INTRINSIC_CLASS(TClass, Name, SuperFn, Flags) &TClass##Intrinsic,
	FIntrinsicClass* const IntrinsicClasses[] = {FOR_EACH_INTRINSIC_CLASS(LIST_INTRINSIC_CLASS)};
#undef LIST_INTRINSIC_CLASS

	// Set once every one of them is whole.
	std::atomic<bool> bIntrinsicClassesWhole = false;

	constexpr FFirstUseDomain IntrinsicClassesDomain{
		.Describe = [](const FFirstUseKey&, void*) { return FString("the object system's classes"); }, .bOwnCodeAlone = true};

	// Asked, or null when only all of them are asked for: null too while this thread makes them.
	UClass* IntrinsicClassOnFirstUse(FIntrinsicClass* Asked)
	{
		const FFirstUseClaim Claim(FFirstUseKey{&IntrinsicClassesDomain, 0});
		// Asked for while this thread makes them: made now if not yet, or as far as it is.
		if (Claim.IsMadeHere()) return !Asked ? nullptr : Asked->Made ? Asked->Made : Asked->Make(Asked->Made);
		// Their making waits for no claim, as the object system takes its claims in one order.
		checkf(!Claim.IsInCircle(), "The object system's classes: %s", *Claim.GetCircle());
		if (!bIntrinsicClassesWhole.load(std::memory_order_acquire))
		{
			// Found by path by other threads, their package with them, once all are whole.
			FUObjectRegistry::FBatchObjects Made;
			// Their package first: a class is asked for again while it is made only
			// once it exists (to give the package, the class or a subclass theirs).
			CreateScriptPackage("/Script/CoreUObject");
			for (FIntrinsicClass* Each : IntrinsicClasses)
			{
				if (!Each->Made) Each->Make(Each->Made);
			}
			ReachTestPoint(ETestPoint::IntrinsicClassesMade);
			Made.Publish();
			for (FIntrinsicClass* Each : IntrinsicClasses) Each->WholeAtomic().store(Each->Made, std::memory_order_release);
			bIntrinsicClassesWhole.store(true, std::memory_order_release);
		}
		return Asked ? Asked->WholeAtomic().load(std::memory_order_acquire) : nullptr;
	}
}

#define IMPLEMENT_INTRINSIC_CLASS(TClass, Name, SuperFn, Flags) \
	constinit UClass* TClass::WholeStaticClass = nullptr; \
	UClass* TClass::MakeStaticClass() \
	{ \
		return IntrinsicClassOnFirstUse(&TClass##Intrinsic); \
	}
FOR_EACH_INTRINSIC_CLASS(IMPLEMENT_INTRINSIC_CLASS)
#undef IMPLEMENT_INTRINSIC_CLASS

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
	if (!bIntrinsicClassesWhole.load(std::memory_order_acquire)) IntrinsicClassOnFirstUse(nullptr);
}
