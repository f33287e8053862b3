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
	UObject* First = nullptr;
	// Named while the iteration keeps them alive: another thread may destroy them once it returns.
	TArray<FString> Paths;
	ForEachObjectOfClass(Class ? Class : UObject::StaticClass(), [&](UObject* Object) {
		if (!NamedBy(*Object, ShortName)) return;
		if (!First) First = Object;
		Paths.Add(Object->GetPathName());
	});
	if (Paths.Num() <= 1) return First;

	FString Listed;
	for (const FString& Path : Paths) Listed += (Listed.IsEmpty() ? "" : ", ") + Path;
	UE_LOG(LogShortName, Error, "The short name %s is ambiguous: %s; use a full path", *ShortName, *Listed);
	return nullptr;
}
