#pragma once

#include "UObject/Class.h"

// Everything a constructor needs to know of the object being built. Constructors
// find the one being used through Get(): objects are built by the engine, one
// initialiser per object, nested when constructors create subobjects.
//
// Making the initialiser registers the object and claims its name (an object
// made without a name is given one), before any constructor runs: when the
// name is refused (see IsRegistered) no constructor may run, and the maker
// gives up.
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags);
	~FObjectInitializer();
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	// The initialiser of the object under construction; fails a check when none is.
	static FObjectInitializer& Get();

	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const { return Class; }
	UObject* GetOuter() const { return Outer; }
	FName GetName() const { return Name; }
	EObjectFlags GetFlags() const { return Flags; }
	// False when the registry refused the object's name, the reason logged.
	bool IsRegistered() const { return InternalIndex >= 0; }
	// Gives a registered object made without a class its class, before its
	// constructors run: for what the object system makes before its class
	// (a package, which the package class may live in; a class). No thread
	// finds such an object until it is built.
	void SetClassMadeAfter(UClass* InClass);

private:
	friend class UObjectBase;
	UObject* Obj;
	UClass* Class;
	UObject* Outer;
	FName Name;
	EObjectFlags Flags;
	FObjectInitializer* Previous;
	int32 InternalIndex;
};

// Builds an object of Class inside Outer on zero-filled memory with the class's
// constructor; given a Template of the class, the object then takes its values.
// Other threads find it once it is whole. Null, with an error logged, when
// Outer already holds an object named Name, or Name holds '.', ':' or a NUL
// (it would give two objects one path), or Outer is destroyed. Null too when
// the object was destroyed before it was whole (by its own constructors, or by
// another thread that destroyed it or its outer meanwhile), unless a
// constructor of an object it is inside still runs on this thread: that one
// goes on with it, and it is released once that one is built. An exception out
// of a constructor goes on to the caller; the object is destroyed, with what
// its constructors made.
//
// What the pointer is worth: it is valid while the object lives. Once another
// thread destroys the object or an object it is inside, that thread frees it at
// once unless this thread still reads it in a visit, a duplication or a
// constructor (see UObject::ConditionalBeginDestroy). Objects that several
// threads make and destroy are reached inside visits (ForEachObjectWithOuter,
// ForEachObjectOfClass), which hold each object they hand out until the visit
// returns.
COREUOBJECT_API UObject* StaticConstructObject_Internal(
	UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags, const UObject* Template = nullptr);

// A copy of Source inside DestOuter (the transient package when null) named
// DestName (a new name when none). Its instanced sub-objects are copied with it,
// with the copy as their outer, and references into Source follow the copies;
// references to other objects are kept. Transient and DuplicateTransient
// properties keep what the constructors set. Null, with an error logged, when
// DestOuter already holds an object named DestName, the class is abstract,
// Source is destroyed or the destructor of an object inside it runs. Source and
// what is inside it are held while the copy is made: destroyed meanwhile (by
// another thread, or by a constructor that the copy runs), they are hidden at
// once and released on this thread once the copy is made.
COREUOBJECT_API UObject* StaticDuplicateObject(const UObject* Source, UObject* DestOuter, FName DestName = NAME_None);

template <typename T>
T* DuplicateObject(const T* Source, UObject* Outer, FName Name = NAME_None)
{
	return static_cast<T*>(StaticDuplicateObject(Source, Outer, Name));
}

// What a lookup or a visit hands to another thread is built: its class, name
// and outer are set, and so are those of every object it is inside, whatever
// made it (NewObject, a package made on first use, the object system's own
// package and classes, a class made on first use, a class's default object,
// a script class). Until it is built, an object is reached only by its maker.

// The object at Path ("/Script/Package.Outer.Name"), or named Name inside Outer;
// when Class is given, only an object of that class (or a subclass) is found.
COREUOBJECT_API UObject* StaticFindObject(const UClass* Class, UObject* Outer, std::string_view NameOrPath);
COREUOBJECT_API UObject* StaticFindObjectFast(const UClass* Class, const UObject* Outer, FName Name);
// The one object of Class (of any class when null) that a short name names: an
// object named Name directly inside a package, or a package whose path ends in
// "/Name". Null when there is none, and null with an error listing the full
// paths when there are several: a short name that two modules share is no
// ground for picking one.
COREUOBJECT_API UObject* StaticFindFirstObject(const UClass* Class, std::string_view Name);

// The package with the given path ("/Game/Folder/Asset"), created when missing;
// null, with an error logged, for a path that does not begin with '/', has an
// empty segment, or holds '.', ':' or a NUL. A module's script package that
// another thread's registration makes is waited for until that registration
// is whole (null, with an error, when the wait would close a circle, or when
// a static initialiser asks for it: Modules/ModuleManager.h).
COREUOBJECT_API UPackage* CreatePackage(std::string_view PackagePath);
COREUOBJECT_API UPackage* FindPackage(std::string_view PackagePath);
COREUOBJECT_API UPackage* GetTransientPackage();
// The transient package, for code that does not see the package class.
COREUOBJECT_API UObject* GetTransientOuter();

// Visits hand out objects that other threads may destroy: each object is held
// while Visit runs on it, however Visit ends. Visit may make and destroy
// objects, the one it visits included; another thread's destruction of that
// object, or of an object it is inside, hides it at once and leaves its
// release to the visit (its destructor then runs on this thread as Visit
// returns). An object that another thread destroys before its turn is left out.

// Calls Visit for every live object whose outer is Outer.
COREUOBJECT_API void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Visit);
// Calls Visit for every live object of Class or a subclass, once it and every
// object it is inside are whole (as a lookup by path finds them). Class default
// objects are objects of their classes and are handed out too; destroying one
// is refused.
COREUOBJECT_API void ForEachObjectOfClass(const UClass* Class, TFunctionRef<void(UObject*)> Visit);

// A name for a new object of Class that no other object in Outer has.
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, const UClass* Class);

// StaticConstructObject_Internal for an object of T (or of Class, a subclass of T).
template <typename T>
T* NewObject(UObject* Outer = nullptr, UClass* Class = nullptr, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	return static_cast<T*>(StaticConstructObject_Internal(Class ? Class : T::StaticClass(), Outer, Name, Flags));
}

template <typename T>
T* FindObject(UObject* Outer, std::string_view NameOrPath)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, NameOrPath));
}

// Casts to a class, or to the I side of an interface: the object's part that
// implements it, found through the interface tables of the object's class.
template <typename T>
T* Cast(UObject* Object)
{
	if constexpr (std::is_base_of_v<UObject, T>) return Object && Object->IsA(T::StaticClass()) ? static_cast<T*>(Object) : nullptr;
	else return Object ? static_cast<T*>(Object->GetInterfaceAddress(StaticInterfaceClass<T>())) : nullptr;
}
template <typename T>
const T* Cast(const UObject* Object)
{
	return Cast<T>(const_cast<UObject*>(Object));
}
template <typename T>
T* CastChecked(UObject* Object)
{
	T* Result = Cast<T>(Object);
	UClass* Target = nullptr;
	if constexpr (std::is_base_of_v<UObject, T>) Target = T::StaticClass();
	else Target = StaticInterfaceClass<T>();
	checkf(Result, "Cast of %s to %s failed", Object ? *Object->GetPathName() : "nullptr", *Target->GetName());
	return Result;
}

// A class, its default object and a package are made on first use as a
// function's static is (Misc/FirstUse.h), with no lock held while their
// constructors run: a constructor may start threads and wait for them, and
// those may make objects and ask for other classes and default objects. Asked
// for again by its own making on one thread, a class is what is made of it so
// far, a default object null; asked for through a circle of threads that wait
// for each other's makings, either is null. Each null comes with an error
// saying what asks for what (UClass::GetDefaultObject). A thread that asks for
// the very class or default object whose making waits for that thread outside
// them (joins it) waits for ever.
template <typename T>
T* GetMutableDefault()
{
	return T::StaticClass()->template GetDefaultObject<T>();
}
template <typename T>
const T* GetDefault()
{
	return GetMutableDefault<T>();
}

// Builds an object of Class (Size and Alignment its C++ type's) in the transient
// package with Construct, which runs the constructor that only sets up its
// virtual table: whole, and found, once this returns; null when it is refused.
COREUOBJECT_API UObject* ConstructVTableObject(
	UClass* Class, SIZE_T Size, SIZE_T Alignment, void (*Construct)(void* Memory, FVTableHelper& Helper), FVTableHelper& Helper);

// Builds an object with the constructor that only sets up its virtual table.
template <typename T>
UObject* ConstructWithVTableHelper(FVTableHelper& Helper)
{
	return ConstructVTableObject(
		T::StaticClass(), sizeof(T), alignof(T), [](void* Memory, FVTableHelper& InHelper) { new (Memory) T(InHelper); }, Helper);
}
