#pragma once

#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UFunction;
class UPackage;
class FObjectInitializer;
struct FFrame;
struct FVTableHelper;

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
	static UClass* StaticClass();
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
	bool IsA() const { return IsA(T::StaticClass()); }
	bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }
	// Whether the object has been destroyed or is about to be.
	bool IsValidLowLevel() const { return GetClass() != nullptr; }

	UFunction* FindFunction(FName Name) const;
	UFunction* FindFunctionChecked(FName Name) const;
	// Calls Function on this object with the parameter record Parms.
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	// Called once every constructor of the object has run.
	virtual void PostInitProperties() {}
	// Removes the object from the registry and destroys it.
	void ConditionalBeginDestroy();

	static void __DefaultConstructor(const FObjectInitializer& Initializer);
	static UObject* __VTableCtorCaller(FVTableHelper& Helper);
};

// Whether Object is non-null and alive.
COREUOBJECT_API bool IsValid(const UObject* Object);
