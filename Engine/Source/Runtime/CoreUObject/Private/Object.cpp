#include "UObject/Package.h"
#include "UObject/Script.h"
#include "UObject/UObjectGlobals.h"
#include "RegistrationMemory.h"
#include "UObjectRegistry.h"
#include "Subobjects.h"
#include "IntrinsicClasses.h"
#include "ScriptPackage.h"
#include "Misc/FirstUse.h"
#include "Misc/PrintableText.h"
#include "Misc/TestPoints.h"

DEFINE_LOG_CATEGORY_STATIC(LogUObject, Log, All)

namespace
{
	UE_REGISTRATION_THREAD_LOCAL FObjectInitializer* CurrentInitializer = nullptr;

	// Why lookups could not find a package at Path, or null: a package's path
	// begins with '/' and names each folder, and the package, between slashes.
	const char* PackagePathRefusal(std::string_view Path)
	{
		if (Path.empty()) return "a package needs a path";
		if (Path[0] != '/') return "a package path begins with '/'";
		if (Path.back() == '/' || Path.find("//") != std::string_view::npos) return "a package path has no empty segment";
		return nullptr;
	}
}

FObjectInitializer::FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
	: Obj(InObj), Class(InClass), Outer(InOuter), Name(InName), Flags(InFlags), Previous(CurrentInitializer)
{
	InternalIndex = FUObjectRegistry::Get().Add(InObj, InClass, InOuter, Name);
	CurrentInitializer = this;
}

FObjectInitializer::~FObjectInitializer()
{
	CurrentInitializer = Previous;
}

void FObjectInitializer::SetClassMadeAfter(UClass* InClass)
{
	checkf(InClass && !Class && IsRegistered(), "Only an object registered without a class is given one, once");
	Class = InClass;
	FUObjectRegistry::SetClass(Obj, InClass);
}

FObjectInitializer& FObjectInitializer::Get()
{
	checkf(CurrentInitializer, "No object initializer found: objects must be created with NewObject, not with new");
	return *CurrentInitializer;
}

UObjectBase::UObjectBase() : UObjectBase(FObjectInitializer::Get()) {}

UObjectBase::UObjectBase(const FObjectInitializer& Initializer)
	: ClassPrivate(Initializer.Class), NamePrivate(Initializer.Name), OuterPrivate(Initializer.Outer), ObjectFlags(Initializer.Flags),
	  InternalIndex(Initializer.InternalIndex)
{
	checkf(Initializer.Obj == this, "The object under construction is not the one its initializer was made for");
	checkf(InternalIndex >= 0, "%s was built although the registry refused it: its maker must check FObjectInitializer::IsRegistered",
		Initializer.Name.GetChars());
}

// The registry frees the object's record once it has released the object.
UObjectBase::~UObjectBase() = default;

UObject::UObject() = default;

UObject::UObject(const FObjectInitializer& Initializer) : UObjectBase(Initializer) {}

UObject::UObject(FVTableHelper&) : UObjectBase(FObjectInitializer::Get()) {}

UObject::~UObject() = default;

void UObject::__DefaultConstructor(const FObjectInitializer& Initializer)
{
	new (Initializer.GetObj()) UObject(Initializer);
}

UObject* UObject::__VTableCtorCaller(FVTableHelper& Helper)
{
	return nullptr;
}

FString UObject::GetPathName() const
{
	// From the package inwards, without recursion: outer chains may be deep.
	TArray<const UObject*> Chain;
	for (const UObject* Current = this; Current; Current = Current->GetOuter()) Chain.Add(Current);
	FString Path = Chain.Last()->GetName();
	for (int32 Index = Chain.Num() - 2; Index >= 0; --Index)
	{
		// Members of a package's top-level objects are set apart with ':'.
		Path += Index == Chain.Num() - 3 ? ":" : ".";
		Path += Chain[Index]->GetName();
	}
	return Path;
}

UPackage* UObject::GetPackage() const
{
	const UObject* Top = this;
	while (Top->GetOuter()) Top = Top->GetOuter();
	return static_cast<UPackage*>(const_cast<UObject*>(Top));
}

bool UObject::IsA(const UClass* Class) const
{
	return GetClass() && GetClass()->IsChildOf(Class);
}

UFunction* UObject::FindFunction(FName Name) const
{
	return GetClass()->FindFunctionByName(Name);
}

UFunction* UObject::FindFunctionChecked(FName Name) const
{
	UFunction* Function = FindFunction(Name);
	checkf(Function, "Failed to find function %s in %s", Name.GetChars(), *GetPathName());
	return Function;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	checkf(Function, "ProcessEvent called without a function on %s", *GetPathName());
	// A remote call leaves for the machine it is meant for; cosmetic and
	// authority-only calls may not run here at all.
	const int32 Callspace = GetFunctionCallspace(Function, nullptr);
	if (Callspace & FunctionCallspace::Remote) CallRemoteFunction(Function, Parms, nullptr);
	if (!(Callspace & FunctionCallspace::Local)) return;
	// The nearest script class that overrides the event gives the body.
	UFunction* Body = Function;
	if (!GetClass()->HasAnyClassFlags(CLASS_Native))
	{
		UFunction* Override = GetClass()->FindFunctionByName(Function->GetFName());
		if (Override && Override->IsChildOf(Function)) Body = Override;
	}
	// An event that no class gives a body leaves the record as the caller made it.
	if (!Body->ScriptBody && !Body->Func) return;

	// A caller that passes no record gets one of default values.
	void* const Record = Parms || Body->ParmsSize == 0 ? Parms : FMemory::MallocZeroed(Body->ParmsSize, uint32(Body->GetMinAlignment()));
	if (Record != Parms) Body->InitializeProperties(Record);
	if (Body->ScriptBody) { Body->ScriptBody(this, Record); }
	else
	{
		FFrame Frame(this, Body, Record);
		uint8* Result = Body->ReturnValueOffset != 0xffff ? static_cast<uint8*>(Record) + Body->ReturnValueOffset : nullptr;
		Body->Invoke(this, Frame, Result);
	}
	if (Record != Parms)
	{
		Body->DestroyProperties(Record);
		FMemory::Free(Record);
	}
}

void UObject::ConditionalBeginDestroy()
{
	// The registry relies on the transient package; what registration made is
	// read through pointers that registration and classes keep for good. Its
	// subobjects go with it: left behind, they would keep its path and collide
	// with the subobjects of a later object made at the same address and name.
	// No object outlives its class: a class, or a package holding one, goes
	// only once no object of it lives elsewhere; its default object goes with it.
	const FString Refusal = this == GetTransientPackage() ? FString("objects made without an outer are made in the transient package")
															: FUObjectRegistry::Get().DestroyUnlessKept(this);
	if (!Refusal.IsEmpty()) UE_LOG(LogUObject, Error, "Cannot destroy %s: %s", *GetPathName(), *Refusal);
}

bool IsValid(const UObject* Object)
{
	return Object && !Object->HasAnyFlags(RF_MirroredGarbage);
}

namespace
{
	// An object from the claim of its record until it is whole. However its
	// making ends, the registry lets go of it: an object whose making throws is
	// destroyed, with what it made inside it (its own destructor runs only when
	// its constructors have all returned: C++ undoes what a throwing one built).
	class FMaking
	{
	public:
		FMaking(UObject* InObject, bool bInHeapMemory) : Object(InObject), bHeapMemory(bInHeapMemory) {}
		FMaking(const FMaking&) = delete;
		FMaking& operator=(const FMaking&) = delete;
		~FMaking()
		{
			if (bClaimed) FUObjectRegistry::Get().Abandon(Object, bWhole, bHeapMemory);
		}

		// Claims the object's record and runs Construct(Initializer), its
		// constructors; false, its heap memory freed, when the registry refuses it.
		template <typename ConstructType>
		bool Construct(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, ConstructType&& RunConstructors)
		{
			{
				FObjectInitializer Initializer(Object, Class, Outer, Name, Flags);
				if (!Initializer.IsRegistered())
				{
					if (bHeapMemory) FMemory::Free(Object);
					return false;
				}
				bClaimed = true;
				RunConstructors(Initializer);
			}
			bWhole = true;
			return true;
		}
		// Whether the maker may go on with the object: not once it is destroyed.
		bool Finish()
		{
			bClaimed = false;
			return FUObjectRegistry::Get().Built(Object, bHeapMemory);
		}

	private:
		UObject* Object;
		bool bHeapMemory;
		bool bClaimed = false;
		bool bWhole = false;
	};
}

UObject* ConstructObject(
	UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, const UObject* Template, EPropertyFlags SkippedProperties)
{
	checkf(Class, "NewObject called without a class");
	checkf(Class->ClassConstructor, "Class %s has no constructor: it was not registered", *Class->GetPathName());
	const bool bIsDefaultObject = (Flags & RF_ClassDefaultObject) != 0;
	if (!bIsDefaultObject && Class->HasAnyClassFlags(CLASS_Abstract | CLASS_Interface))
	{
		UE_LOG(LogUObject, Error, "Class which was marked abstract was trying to be instanced: %s", *Class->GetPathName());
		return nullptr;
	}
	if (!Outer) Outer = GetTransientPackage();
	// An object made without a name is given one by the registry as it is added.

	const SIZE_T Size = SIZE_T(Class->GetPropertiesSize());
	// Types and class default objects made while a batch of modules is registered come from its memory.
	void* Memory = Flags & (RF_MarkAsRootSet | RF_ClassDefaultObject)
		? FRegistrationMemory::AllocateObject(Size, SIZE_T(Class->GetMinAlignment()))
		: nullptr;
	const bool bHeapMemory = !Memory;
	if (bHeapMemory) Memory = FMemory::MallocZeroed(Size, uint32(Class->GetMinAlignment()));
	UObject* Object = static_cast<UObject*>(Memory);
	FMaking Making(Object, bHeapMemory);
	const bool bConstructed = Making.Construct(Class, Outer, Name, Flags, [Class](const FObjectInitializer& Initializer) {
		const FOutsideCopyRun Outside;
		Class->ClassConstructor(Initializer);
	});
	if (!bConstructed) return nullptr;
	if (Template) CopyPropertiesFromTemplate(Object, Template, SkippedProperties);
	else InitializeSubobjectsFromClassDefaults(Object);
	{
		const FOutsideCopyRun Outside;
		Object->PostInitProperties();
	}
	return Making.Finish() ? Object : nullptr;
}

UObject* ConstructVTableObject(
	UClass* Class, SIZE_T Size, SIZE_T Alignment, void (*Construct)(void* Memory, FVTableHelper& Helper), FVTableHelper& Helper)
{
	void* Memory = FMemory::MallocZeroed(Size, uint32(Alignment));
	UObject* Object = static_cast<UObject*>(Memory);
	FMaking Making(Object, true);
	const bool bConstructed = Making.Construct(
		Class, GetTransientOuter(), NAME_None, RF_Transient, [&](const FObjectInitializer&) { Construct(Memory, Helper); });
	return bConstructed && Making.Finish() ? Object : nullptr;
}

UObject* StaticConstructObject_Internal(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, const UObject* Template)
{
	return ConstructObject(Class, Outer, Name, Flags, Template, CPF_None);
}

UObject* StaticDuplicateObject(const UObject* Source, UObject* DestOuter, FName DestName)
{
	checkf(Source, "DuplicateObject called without an object");
	if (!DestOuter) DestOuter = GetTransientPackage();
	// Held back from release while it is read, with what is inside it, whoever destroys it meanwhile.
	FString Refused;
	const FUObjectRegistry::FPin Pinned = FUObjectRegistry::Get().Pin(Source, Refused);
	if (!Pinned)
	{
		UE_LOG(LogUObject, Error, "Cannot duplicate %s", *Refused);
		return nullptr;
	}
	UObject* Copy = nullptr;
	if (!DestName.IsNone() && StaticFindObjectFast(nullptr, DestOuter, DestName))
	{
		UE_LOG(LogUObject, Error, "Cannot duplicate %s: %s already holds an object named %s", *Source->GetPathName(),
			*DestOuter->GetPathName(), DestName.GetChars());
	}
	// Copying values nested that deep would recurse until the stack runs out.
	else if (const FString TooDeep = FindValueNestedTooDeep(Source); !TooDeep.IsEmpty())
	{
		UE_LOG(LogUObject, Error, "Cannot duplicate %s: %s", *Source->GetPathName(), *TooDeep);
	}
	else
	{
		// Run-time state stays behind: the copy starts those properties from its constructors, as a loaded object does.
		const EObjectFlags Flags = Source->GetFlags() & (RF_Public | RF_Transactional | RF_Transient);
		Copy = ConstructObject(Source->GetClass(), DestOuter, DestName, Flags, Source, CPF_Transient | CPF_DuplicateTransient);
	}
	return Copy;
}

UObject* StaticFindObjectFast(const UClass* Class, const UObject* Outer, FName Name)
{
	return FUObjectRegistry::Get().Find(Outer, Name, Class);
}

UObject* StaticFindObject(const UClass* Class, UObject* Outer, std::string_view NameOrPath)
{
	// A full path begins with its package: "/Script/Module" up to the first '.'.
	if (!Outer && (NameOrPath.empty() || NameOrPath[0] != '/')) return nullptr;
	return FUObjectRegistry::Get().FindByPath(Outer, NameOrPath, Class);
}

UPackage* FindPackage(std::string_view PackagePath)
{
	// Every top-level object is a package. Not cast with a check of its type,
	// which reads it: another thread may be destroying it.
	return reinterpret_cast<UPackage*>(FUObjectRegistry::Get().Find(nullptr, PackagePath));
}

namespace
{
	constexpr FFirstUseDomain PackageDomain{
		[](const FFirstUseKey& Key, void*) { return FString::Printf("the package %s", Key.Name.GetChars()); }};

	UPackage* MakePackage(std::string_view PackagePath, bool bScriptPackage)
	{
		if (const char* Refusal = PackagePathRefusal(PackagePath))
		{
			UE_LOG(LogUObject, Error, "Cannot create package '%s': %s",
				PrintableText::Printable(PackagePath, PrintableText::EBackslash::Keep).c_str(), Refusal);
			return nullptr;
		}
		// The object system's classes first, as its claims are taken in one
		// order: the package class, asked for below, is one of them.
		RegisterIntrinsicClasses();
		// Finding and making as one step: threads that ask for the same new
		// package get one; a package of another path never waits for it. Asked
		// for again on this thread while it is made (the package class, asked for
		// below, may live in it), it is found once it is built.
		const FName PackageName(PackagePath);
		const FFirstUseKey PackageKey{&PackageDomain, PackageName.GetComparisonIndex(), PackageName};
		FFirstUseClaim Claim(PackageKey);
		// Asked for again by its own making: the package class, asked for
		// below, lives in the object system's package, which may be this one.
		if (Claim.IsMadeHere() && Claim.MadeSoFar()) return static_cast<UPackage*>(Claim.MadeSoFar());
		if (Claim.IsInCircle())
		{
			UE_LOG(LogUObject, Error, "Cannot create package %s: %s", PackageName.GetChars(), *Claim.GetCircle());
			return nullptr;
		}
		const EObjectFlags ExtraFlags = bScriptPackage ? RF_MarkAsRootSet : RF_NoFlags;
		if (UPackage* Existing = FindPackage(PackagePath))
		{
			// Made by hand before a module's types came into it.
			if (bScriptPackage && !Existing->HasAnyFlags(ExtraFlags))
			{
				Existing->SetFlags(ExtraFlags);
				FUObjectRegistry::Get().Keep(Existing, FUObjectRegistry::EKept::ScriptPackage);
			}
			return Existing;
		}
		// Registered before the package class is asked for: that class lives in
		// a package too, which may be this one. No other thread finds it until
		// it is built, its class set before its constructor runs.
		void* Memory = FMemory::MallocZeroed(sizeof(UPackage), alignof(UPackage));
		UPackage* Package = static_cast<UPackage*>(Memory);
		{
			const FUObjectRegistry::FKeepNext Kept(bScriptPackage ? FUObjectRegistry::EKept::ScriptPackage : FUObjectRegistry::EKept::No);
			FObjectInitializer Initializer(Package, nullptr, nullptr, PackageName, RF_Public | RF_Standalone | ExtraFlags);
			if (!Initializer.IsRegistered())
			{
				FMemory::Free(Memory);
				return nullptr;
			}
			Claim.SetMadeSoFar(Package);
			Initializer.SetClassMadeAfter(UPackage::StaticClass());
			new (Memory) UPackage(Initializer);
		}
		if (!FUObjectRegistry::Get().Built(Package)) return nullptr;
		ReachTestPoint(ETestPoint::PackageFindable);
		// Found by this thread alone until its batch is whole: claimed until then.
		if (FUObjectRegistry::FBatchObjects* Batch = bScriptPackage ? FUObjectRegistry::FBatchObjects::Current() : nullptr)
		{
			Claim.HandOn();
			Batch->EndClaimWithBatch(PackageKey);
		}
		return Package;
	}
}

UPackage* CreatePackage(std::string_view PackagePath)
{
	return MakePackage(PackagePath, false);
}

UPackage* CreateScriptPackage(std::string_view PackagePath)
{
	return MakePackage(PackagePath, true);
}

UPackage* GetTransientPackage()
{
	// Made on first use as a function's static would be (Misc/FirstUse.h).
	static constinit std::atomic<UPackage*> Transient = nullptr;
	if (UPackage* Made = Transient.load(std::memory_order_acquire)) return Made;
	static constexpr FFirstUseDomain TransientDomain{
		.Describe = [](const FFirstUseKey&, void*) { return FString("the transient package"); }, .bOwnCodeAlone = true};
	const FFirstUseClaim Claim(FFirstUseKey{&TransientDomain, 0});
	if (!Transient.load(std::memory_order_acquire))
	{
		UPackage* Package = CreatePackage("/Engine/Transient");
		Package->SetFlags(RF_Transient);
		Transient.store(Package, std::memory_order_release);
	}
	return Transient.load(std::memory_order_acquire);
}

UObject* GetTransientOuter()
{
	return GetTransientPackage();
}

void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Visit)
{
	FUObjectRegistry::Get().ForEachChild(Outer, Visit);
}

void ForEachObjectOfClass(const UClass* Class, TFunctionRef<void(UObject*)> Visit)
{
	FUObjectRegistry::Get().ForEachObjectOfClass(Class, Visit);
}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class)
{
	return FUObjectRegistry::Get().MakeUniqueName(Outer, Class);
}

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	if (!Object || !FUObjectRegistry::Get().GetWeakHandle(Object, ObjectIndex, ObjectSerialNumber)) Reset();
	return *this;
}

UObject* FWeakObjectPtr::Get() const
{
	return FUObjectRegistry::Get().GetObject(ObjectIndex, ObjectSerialNumber);
}

FSoftObjectPath::FSoftObjectPath(const UObject* Object)
{
	if (Object) AssetPath = Object->GetPathName();
}

UObject* FSoftObjectPath::ResolveObject() const
{
	return IsNull() ? nullptr : StaticFindObject(nullptr, nullptr, AssetPath.View());
}

FSoftObjectPtr& FSoftObjectPtr::operator=(const UObject* Object)
{
	WeakPtr = Object;
	ObjectPath = FSoftObjectPath(Object);
	return *this;
}

UObject* FSoftObjectPtr::Get() const
{
	if (UObject* Cached = WeakPtr.Get()) return Cached;
	UObject* Resolved = ObjectPath.ResolveObject();
	WeakPtr = Resolved;
	return Resolved;
}
