#pragma once

#include "UObject/WeakObjectPtr.h"

// The path of an object that may not be loaded ("/Game/Maps/Level.Level").
struct COREUOBJECT_API FSoftObjectPath
{
	FSoftObjectPath() = default;
	FSoftObjectPath(const FString& Path) : AssetPath(Path) {}
	FSoftObjectPath(const UObject* Object);

	bool IsNull() const { return AssetPath.IsEmpty(); }
	const FString& ToString() const { return AssetPath; }
	// The object when it is in memory.
	UObject* ResolveObject() const;
	void Reset() { AssetPath.Empty(); }
	bool operator==(const FSoftObjectPath& Other) const { return AssetPath == Other.AssetPath; }
	friend uint32 GetTypeHash(const FSoftObjectPath& Path) { return GetTypeHash(Path.AssetPath); }

private:
	// Its reflection reads the path in place.
	friend struct Z_Construct_UScriptStruct_FSoftObjectPath_Statics;
	FString AssetPath;
};

// The path of a class that may not be loaded; maps keyed by it find their entry by class.
struct COREUOBJECT_API FSoftClassPath : public FSoftObjectPath
{
	using FSoftObjectPath::FSoftObjectPath;
};

// A reference by path, with the object cached once it has been found.
struct COREUOBJECT_API FSoftObjectPtr
{
	FSoftObjectPtr() = default;
	FSoftObjectPtr(const FSoftObjectPath& Path) : ObjectPath(Path) {}
	FSoftObjectPtr(const UObject* Object) { *this = Object; }
	FSoftObjectPtr& operator=(const UObject* Object);

	UObject* Get() const;
	bool IsNull() const { return ObjectPath.IsNull(); }
	const FSoftObjectPath& GetUniqueID() const { return ObjectPath; }
	void Reset()
	{
		WeakPtr.Reset();
		ObjectPath.Reset();
	}
	bool operator==(const FSoftObjectPtr& Other) const { return ObjectPath == Other.ObjectPath; }
	friend uint32 GetTypeHash(const FSoftObjectPtr& Ptr) { return GetTypeHash(Ptr.ObjectPath); }

private:
	mutable FWeakObjectPtr WeakPtr;
	FSoftObjectPath ObjectPath;
};

template <typename T>
struct TSoftObjectPtr : public FSoftObjectPtr
{
	TSoftObjectPtr() = default;
	TSoftObjectPtr(const T* Object) : FSoftObjectPtr(reinterpret_cast<const UObject*>(Object)) {}
	TSoftObjectPtr(const FSoftObjectPath& Path) : FSoftObjectPtr(Path) {}
	T* Get() const { return reinterpret_cast<T*>(FSoftObjectPtr::Get()); }
	FSoftObjectPath ToSoftObjectPath() const { return GetUniqueID(); }
};

template <typename T>
struct TSoftClassPtr : public FSoftObjectPtr
{
	TSoftClassPtr() = default;
	TSoftClassPtr(const UClass* Class) : FSoftObjectPtr(reinterpret_cast<const UObject*>(Class)) {}
	TSoftClassPtr(const FSoftObjectPath& Path) : FSoftObjectPtr(Path) {}
	UClass* Get() const { return reinterpret_cast<UClass*>(FSoftObjectPtr::Get()); }
	FSoftObjectPath ToSoftObjectPath() const { return GetUniqueID(); }
};
