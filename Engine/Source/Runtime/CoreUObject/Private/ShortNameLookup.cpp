#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogShortName, Log, All)

namespace
{
	// The last segment of a package's path: "SoundKit" for "/Script/SoundKit".
	std::string_view PackageShortName(const UObject& Package)
	{
		const std::string_view Path = Package.GetFName().View();
		return Path.substr(Path.rfind('/') + 1);
	}

	bool NamedBy(const UObject& Object, const FString& Name)
	{
		if (!Object.GetOuter()) return FString(PackageShortName(Object)) == Name;
		return Cast<UPackage>(Object.GetOuter()) && FString(Object.GetFName().View()) == Name;
	}
}

UObject* StaticFindFirstObject(const UClass* Class, std::string_view Name)
{
	const FString ShortName(Name);
	TArray<UObject*> Found;
	ForEachObjectOfClass(Class ? Class : UObject::StaticClass(), [&](UObject* Object) {
		if (NamedBy(*Object, ShortName)) Found.Add(Object);
	});
	if (Found.Num() <= 1) return Found.Num() ? Found[0] : nullptr;

	FString Paths;
	for (const UObject* Object : Found)
	{
		if (!Paths.IsEmpty()) Paths += ", ";
		Paths += Object->GetPathName();
	}
	UE_LOG(LogShortName, Error, "The short name %s is ambiguous: %s; use a full path", *ShortName, *Paths);
	return nullptr;
}
