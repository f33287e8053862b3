/*
 * Turns the paths given to dump into types, explains the paths that name nothing, and writes the
 * types as JSON. GetModulesOfPaths works on text alone, so it can choose the modules before any is
 * loaded. FindDumpTargets then looks up what is registered, which is why loading must come first.
 * Paths it puts in Missing go to DescribeMissingPath, which takes them apart again to find the
 * reason.
 */
#include "DumpTargets.h"
#include "JsonWriter.h"
#include "Modules/ModuleManager.h"
#include "TypeDump.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include <algorithm>

namespace
{
	bool IsType(const UObject* Object)
	{
		return Cast<UClass>(Object) || Cast<UScriptStruct>(Object) || Cast<UEnum>(Object) || Cast<UDelegateFunction>(Object);
	}

	constexpr std::string_view ScriptRoot = "/Script/";

	// A loaded module that registered no type made no package; the listing shows
	// its package path all the same, which then names no type.
	bool IsPackageOfModuleWithoutTypes(const FString& Path)
	{
		if (!Path.StartsWith(ScriptRoot)) return false;
		const std::string_view Module = Path.View().substr(ScriptRoot.size());
		// A separator after the root means that the path names something inside a package, so
		// "/Script/Pkg" can pass but "/Script/Pkg.Type" cannot.
		return !Module.empty() && Module.find_first_of(".:/") == std::string_view::npos &&
			FModuleManager::Get().IsModuleLoaded(FName(Module));
	}
}

TArray<UField*> GetPackageTypes(const UObject* Package)
{
	// Each path is built once and kept beside its type as the sort key, rather than rebuilt in
	// every comparison.
	TArray<TPair<FString, UField*>> ByPath;
	const auto Add = [&ByPath](UObject* Type) { ByPath.Add(TPair<FString, UField*>{Type->GetPathName(), static_cast<UField*>(Type)}); };
	ForEachObjectWithOuter(Package, [&Add](UObject* Object) {
		if (!IsType(Object)) return;
		Add(Object);
		// A delegate signature declared in a class has that class as its outer, not the package,
		// so the class is searched too.
		if (Cast<UClass>(Object))
		{
			ForEachObjectWithOuter(Object, [&Add](UObject* Inner) {
				if (Cast<UDelegateFunction>(Inner)) Add(Inner);
			});
		}
	});
	// Sorting makes the output independent of the order in which objects are visited.
	std::sort(ByPath.begin(), ByPath.end(), [](const auto& A, const auto& B) { return A.Key.View() < B.Key.View(); });
	TArray<UField*> Types;
	for (const auto& Entry : ByPath) Types.Add(Entry.Value);
	return Types;
}

FDumpTargets FindDumpTargets(const TArray<FString>& Paths)
{
	FDumpTargets Targets;
	for (const FString& Path : Paths)
	{
		// The order of the tests matters: a type comes first, then a package, then a loaded module
		// without types, which adds nothing and is not an error.
		if (UField* Type = FindTypeByPath(Path.View()))
		{
			Targets.Types.Add(Type);
			// Counts the paths, not the types found: a lone package path that holds one type
			// leaves this false and is written as an array.
			Targets.bSingleType = Paths.Num() == 1;
		}
		else if (const UPackage* Package = FindPackage(Path.View())) { Targets.Types.Append(GetPackageTypes(Package)); }
		else if (!IsPackageOfModuleWithoutTypes(Path)) { Targets.Missing.Add(Path); }
	}
	return Targets;
}

FString DescribeMissingPath(const FString& Path, const TArray<FString>& ModuleNames, bool bModulesNamed)
{
	// "/Script/Pkg" is reported as a package and "/Script/Pkg.Type" as a type; a path outside the
	// root is called a type.
	const bool bPackagePath = Path.StartsWith(ScriptRoot) && Path.View().find_first_of(".:", ScriptRoot.size()) == std::string_view::npos;
	const FString Head = FString::Printf("no %s at '%s': ", bPackagePath ? "package" : "type", *Path);
	if (!Path.StartsWith(ScriptRoot) || Path.Len() == int32(ScriptRoot.size()))
	{
		return Head + "a path names a module's package, /Script/<Module>, or a type in it, /Script/<Module>.<Type>";
	}
	const std::string_view InRoot = Path.View().substr(ScriptRoot.size());
	const FString Module(InRoot.substr(0, InRoot.find_first_of(".:")));
	const FString PackagePath = FString(ScriptRoot) + Module;
	if (FindPackage(PackagePath.View()))
	{
		// Classes and structures go by their name without its prefix, enumerations by theirs whole.
		const std::string_view Name = InRoot.substr(Module.Len() + 1);
		const FString Unprefixed = PackagePath + "." + FString(Name.substr(1));
		if (Name.size() > 1 && std::string_view("UAFI").find(Name[0]) != std::string_view::npos && FindTypeByPath(Unprefixed.View()))
		{
			return Head + "it holds '" + Unprefixed + "': classes and structures drop their prefix in a path";
		}
		// For example, "/Script/Pkg.Mode" leads to the hint "/Script/Pkg.EMode" if that is an
		// enumeration.
		const FString Prefixed = PackagePath + ".E" + FString(Name);
		if (Cast<UEnum>(FindTypeByPath(Prefixed.View())))
		{
			return Head + "it holds '" + Prefixed + "': enumerations keep their prefix in a path";
		}
		return Head + "the package '" + PackagePath + "' holds no type of that name";
	}
	const FString* Known = ModuleNames.FindByPredicate([&Module](const FString& Name) { return Name == Module; });
	if (!Known) return Head + "no module or library is named '" + Module + "'";
	// The package lookup above has failed, so a module that is loaded here made no package. A path
	// such as "/Script/Pkg.Type" gets this far, while "/Script/Pkg" alone was already accepted by
	// FindDumpTargets.
	if (FModuleManager::Get().IsModuleLoaded(FName(Known->View()))) return Head + "the module " + *Known + " registers no types";
	return Head + "the package '" + PackagePath + "' is not loaded: " +
		(bModulesNamed ? "--modules leaves out " + *Known : FString("the library of ") + *Known + " failed to load");
}

TArray<FString> GetModulesOfPaths(const TArray<FString>& Paths, const TArray<FString>& ModuleNames)
{
	// Paths compare without case, as names do.
	TArray<FString> Modules;
	for (const FString& Path : Paths)
	{
		if (!Path.StartsWith(ScriptRoot)) continue;
		const std::string_view InRoot = Path.View().substr(ScriptRoot.size());
		// Cuts at the first separator: "/Script/Pkg.Type:Inner" gives "Pkg". Without a separator,
		// the whole remainder is the package.
		const FString Package(InRoot.substr(0, InRoot.find_first_of(".:")));
		// Adds the spelling from ModuleNames rather than the path's, so paths that differ only in
		// case give one module.
		if (const FString* Module = ModuleNames.FindByPredicate([&Package](const FString& Name) { return Name == Package; }))
			Modules.AddUnique(*Module);
	}
	return Modules;
}

void WriteTypeDumps(FJsonWriter& Writer, const FDumpTargets& Targets)
{
	// FindDumpTargets sets bSingleType only after adding the type, so the first element exists.
	// Otherwise an array is written, even for one type or none.
	if (Targets.bSingleType)
	{
		WriteTypeDump(Writer, Targets.Types[0]);
		return;
	}
	Writer.BeginArray();
	for (UField* Type : Targets.Types) WriteTypeDump(Writer, Type);
	Writer.EndArray();
}
