#pragma once

#include "UObject/ObjectMacros.h"

class FArchive;
class UObject;
class UClass;
class UFunction;
class UPackage;
class FObjectInitializer;
struct FFrame;
struct FVTableHelper;
struct FLifetimeProperty;
struct FRepRecord;

// Where a call of a function runs, as a set of bits: here, on another machine, or
// (neither bit) nowhere.
namespace FunctionCallspace
{
	enum Type
	{
		Absorbed = 0x0,
		Remote = 0x1,
		Local = 0x2,
	};
}

// The first members of every object. They are set from the object initialiser
// before any constructor body of the object's class runs.
class COREUOBJECT_API UObjectBase
{
public:
	UClass* GetClass() const { return ClassPrivate; }
	FName GetFName() const { return NamePrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	EObjectFlags GetFlags() const { return ObjectFlags; }
	int32 GetUniqueID() const { return InternalIndex; }
	bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != 0; }
	void SetFlags(EObjectFlags Flags) { ObjectFlags = ObjectFlags | Flags; }
	void ClearFlags(EObjectFlags Flags) { ObjectFlags = EObjectFlags(ObjectFlags & ~uint32(Flags)); }

protected:
	UObjectBase();
	explicit UObjectBase(const FObjectInitializer& Initializer);
	virtual ~UObjectBase();

private:
	friend class UClass;
	friend class FObjectInitializer;
	friend struct FUObjectRegistry;

	UClass* ClassPrivate = nullptr;
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;
	EObjectFlags ObjectFlags = RF_NoFlags;
	int32 InternalIndex = -1;
};

// Used by the engine to build an object only for its virtual table.
struct FVTableHelper
{
};

// The root of every reflected class.
class COREUOBJECT_API UObject : public UObjectBase
{
public:
	using Super = UObject;
	using ThisClass = UObject;
	DECLARE_INTRINSIC_STATIC_CLASS()
	static const TCHAR* StaticPackage() { return TEXT("/Script/CoreUObject"); }
	static constexpr EClassFlags StaticClassFlags = CLASS_Abstract;

	UObject();
	explicit UObject(const FObjectInitializer& Initializer);
	explicit UObject(FVTableHelper& Helper);
	~UObject() override;

	FString GetName() const { return GetFName().ToString(); }
	// "/Script/Package.Outer.Name" for objects inside packages.
	FString GetPathName() const;
	UPackage* GetPackage() const;
	bool IsA(const UClass* Class) const;
	template <typename T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}
	bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }
	// Whether the object has been destroyed or is about to be.
	bool IsValidLowLevel() const { return GetClass() != nullptr; }

	// The address of the object's part that implements the interface (the U
	// side's class), or null when the class does not implement it natively.
	void* GetInterfaceAddress(UClass* InterfaceClass);

	UFunction* FindFunction(FName Name) const;
	UFunction* FindFunctionChecked(FName Name) const;
	// Calls Function on this object with the parameter record Parms.
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	// Called once every constructor of the object has run.
	virtual void PostInitProperties() {}
	// Saves the object's properties where they differ from its defaults (in full
	// when the archive asks for it), or loads them back. Instanced sub-objects
	// are saved with it.
	virtual void Serialize(FArchive& Ar);

	// Replication. The replication indices of a class with replicated properties
	// continue those of its super; its generated body declares them here again.
	enum class ENetFields_Private : int32
	{
		NETFIELD_REP_END = -1
	};
	// The class's replication list: its super's entries, then its own.
	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const {}
	// Generated for classes with replicated properties: checks ClassReps against HeaderTool's indices.
	virtual void ValidateGeneratedRepEnums(const TArray<FRepRecord>& ClassReps) const {}
	// The push-model id, kept by the first class of a chain that replicates properties.
	virtual uint64 GetNetPushIdDynamic() const { return ~uint64(0); }
	virtual void SetNetPushIdDynamic(const uint64 NewNetPushId) {}
	// Where a call of Function runs (FunctionCallspace bits). A plain object runs every call here.
	virtual int32 GetFunctionCallspace(UFunction* Function, FFrame* Stack) { return FunctionCallspace::Local; }
	// Sends a remote call with its parameter record; false when the object cannot send it.
	virtual bool CallRemoteFunction(UFunction* Function, void* Parms, FFrame* Stack) { return false; }

	// Runs the Exec function that the command line "Name Arg1 Arg2" names, the
	// arguments read into its parameters. False when the object has no such
	// function; true when it has, OutError then telling why it did not run.
	bool CallFunctionByNameWithArguments(const TCHAR* Command, FString& OutError, bool bForceCallWithNonExec = false);

	// In a constructor: creates the object's subobject Name of class T, held by
	// the class default object and made again for every instance from it.
	template <typename T>
	T* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<T*>(CreateDefaultSubobject(SubobjectName, T::StaticClass(), T::StaticClass(), true, bTransient));
	}
	UObject* CreateDefaultSubobject(
		FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient);

	// Destroys the object, with every object inside it: at once no lookup,
	// visit or iteration finds them, and their names are free for new objects.
	// Their destructors run (inners first) and their memory is freed on this
	// thread, unless something still reads one of them or an object they are
	// inside: a visit, a duplication or a constructor, of this thread or
	// another. Then they run on the thread of whichever of those ends last, as
	// it ends; no thread waits for another. So a visit may destroy what it
	// visits, and a constructor its own object or its outer: they go once the
	// visit or constructor is done. A class's default object, which lives as
	// long as its class, and the transient package are not destroyed: an
	// error names them. A class made at run time goes with its default object;
	// while a class derived from it, or another object of it, lives or is being
	// made outside what is destroyed, neither it nor its package is destroyed:
	// the error names that class or object (so an object of a derived class,
	// or its default object, holds the class through its own). The same holds
	// for a function that a script event takes its parameters from. A class
	// destroyed while a destroyed class derived from it is still held (by a
	// visit of one of its objects) is released after that one. An object of a
	// destroyed class, asked for by a visit that still holds the class, is
	// refused.
	void ConditionalBeginDestroy();

	static void __DefaultConstructor(const FObjectInitializer& Initializer);
	static UObject* __VTableCtorCaller(FVTableHelper& Helper);
};

// Whether Object is non-null and alive.
COREUOBJECT_API bool IsValid(const UObject* Object);
