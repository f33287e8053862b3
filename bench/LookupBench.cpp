// Lookups: FindObject by full path and FindFunction by name, against a plain
// hash-map lookup of the same strings in the same run; the reads of what is
// made on first use once it exists (a class's default object, an intrinsic
// class, a generated class) against a plain read of a pointer. Every module library
// the build has is loaded first, so the registry holds what an editor's does.
//
//   LookupBench [--benchmark_filter=...]   (any Google Benchmark option)

#include "BenchFigures.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>
#include <atomic>
#include <dlfcn.h>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace
{
	constexpr std::string_view ObjectPath = "/Script/TableRowKit.VELTunableRowHandle";
	constexpr std::string_view FunctionOwnerPath = "/Script/TableRowKit.DataTableExclusionUtilities";
	constexpr std::string_view FunctionName = "GetInclusionVersions";

	// std::string keys looked up by string_view, as FindObject is called.
	struct FStringHash
	{
		using is_transparent = void;
		size_t operator()(std::string_view Text) const { return std::hash<std::string_view>()(Text); }
	};
	using FPlainMap = std::unordered_map<std::string, UObject*, FStringHash, std::equal_to<>>;

	struct FTargets
	{
		UClass* OwnerClass = nullptr;
		UObject* FunctionOwner = nullptr; // the class default object, as callers hold an object
		FPlainMap ObjectsByPath; // every object the registry holds
		FPlainMap FunctionsByName; // every function, by its name
		UClass* (*GeneratedStaticClass)() = nullptr; // the function owner's, from its module library
	};
	FTargets Targets;

	bool LoadEveryModule()
	{
		for (const FString& Module : FModuleManager::Get().FindModuleNames())
		{
			FString Reason;
			if (!FModuleManager::Get().LoadModuleWithFailureReason(FName(Module), Reason))
			{
				std::fprintf(stderr, "error: %s\n", *Reason);
				return false;
			}
		}
		return true;
	}

	bool FindTargets()
	{
		ForEachObjectOfClass(UObject::StaticClass(), [](UObject* Object) {
			Targets.ObjectsByPath.emplace(std::string(Object->GetPathName().View()), Object);
			if (Object->IsA(UFunction::StaticClass())) Targets.FunctionsByName.emplace(std::string(Object->GetFName().View()), Object);
		});
		UClass* Owner = FindObject<UClass>(nullptr, FunctionOwnerPath);
		Targets.OwnerClass = Owner;
		Targets.FunctionOwner = Owner ? Owner->GetDefaultObject() : nullptr;
		const FString Library = FModuleManager::Get().GetModuleSearchPaths()[0] + "/" + FModuleManager::GetLibraryFileName("TableRowKit");
		if (void* Handle = dlopen(*Library, RTLD_NOW | RTLD_NOLOAD))
		{
			Targets.GeneratedStaticClass =
				reinterpret_cast<UClass* (*)()>(dlsym(Handle, "_ZN28UDataTableExclusionUtilities21GetPrivateStaticClassEv"));
			dlclose(Handle);
		}
		const bool bFound = FindObject<UObject>(nullptr, ObjectPath) && Targets.FunctionOwner &&
			Targets.FunctionOwner->FindFunction(FName(FunctionName)) && Targets.GeneratedStaticClass &&
			Targets.GeneratedStaticClass() == Owner;
		if (!bFound)
			std::fprintf(
				stderr, "error: '%s' or '%s.%s' is not registered\n", ObjectPath.data(), FunctionOwnerPath.data(), FunctionName.data());
		return bFound;
	}

	void FindObjectByPath(benchmark::State& State)
	{
		for (auto _ : State) benchmark::DoNotOptimize(FindObject<UObject>(nullptr, ObjectPath));
	}

	void PlainMapByPath(benchmark::State& State)
	{
		for (auto _ : State) benchmark::DoNotOptimize(Targets.ObjectsByPath.find(ObjectPath));
	}

	void FindFunctionByName(benchmark::State& State)
	{
		const FName Name(FunctionName);
		for (auto _ : State) benchmark::DoNotOptimize(Targets.FunctionOwner->FindFunction(Name));
	}

	// The same from text, as a caller without an FName has it.
	void FindFunctionByText(benchmark::State& State)
	{
		for (auto _ : State) benchmark::DoNotOptimize(Targets.FunctionOwner->FindFunction(FName(FunctionName)));
	}

	void PlainMapByName(benchmark::State& State)
	{
		for (auto _ : State) benchmark::DoNotOptimize(Targets.FunctionsByName.find(FunctionName));
	}

	void DefaultObjectRead(benchmark::State& State)
	{
		UClass* const Class = Targets.OwnerClass;
		for (auto _ : State) benchmark::DoNotOptimize(Class->GetDefaultObject());
	}

	void IntrinsicClassRead(benchmark::State& State)
	{
		for (auto _ : State) benchmark::DoNotOptimize(UPackage::StaticClass());
	}

	// A generated class's StaticClass, as the module's own code calls it.
	void GeneratedClassRead(benchmark::State& State)
	{
		UClass* (*const StaticClass)() = Targets.GeneratedStaticClass;
		for (auto _ : State) benchmark::DoNotOptimize(StaticClass());
	}

	// Whether a module is loaded, as a module's code asks of another.
	void ModuleRead(benchmark::State& State)
	{
		const FName Module("Engine");
		for (auto _ : State) benchmark::DoNotOptimize(FModuleManager::Get().GetModule(Module));
	}

	// The floor of a read once made: an atomic load of a pointer.
	void PlainPointerRead(benchmark::State& State)
	{
		std::atomic<UObject*> Pointer = Targets.FunctionOwner;
		for (auto _ : State) benchmark::DoNotOptimize(Pointer.load(std::memory_order_acquire));
	}

	// Keeps the median of each benchmark's repetitions, in nanoseconds.
	class FMedianCollector : public benchmark::ConsoleReporter
	{
	public:
		std::map<std::string, double> Medians;

		void ReportRuns(const std::vector<Run>& Runs) override
		{
			ConsoleReporter::ReportRuns(Runs);
			for (const Run& Each : Runs)
			{
				if (Each.run_type == Run::RT_Aggregate && Each.aggregate_name == "median" && !Each.error_occurred)
				{
					Medians[Each.run_name.function_name] = Each.GetAdjustedRealTime();
				}
			}
		}
	};
}

int main(int ArgC, char** ArgV)
{
	benchmark::Initialize(&ArgC, ArgV);
	if (benchmark::ReportUnrecognizedArguments(ArgC, ArgV)) return 2;
	if (!LoadEveryModule() || !FindTargets()) return 1;

	const std::pair<const char*, void (*)(benchmark::State&)> Benchmarks[] = {{"FindObjectByPath", &FindObjectByPath},
		{"PlainMapByPath", &PlainMapByPath}, {"FindFunctionByName", &FindFunctionByName}, {"FindFunctionByText", &FindFunctionByText},
		{"PlainMapByName", &PlainMapByName}, {"DefaultObjectRead", &DefaultObjectRead}, {"IntrinsicClassRead", &IntrinsicClassRead},
		{"GeneratedClassRead", &GeneratedClassRead}, {"ModuleRead", &ModuleRead}, {"PlainPointerRead", &PlainPointerRead}};
	for (const auto& [Name, Function] : Benchmarks)
	{
		benchmark::RegisterBenchmark(Name, Function)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);
	}
	FMedianCollector Collector;
	benchmark::RunSpecifiedBenchmarks(&Collector);
	benchmark::Shutdown();

	const auto Figure = [&](const char* Name) {
		const auto Found = Collector.Medians.find(Name);
		return Found == Collector.Medians.end() ? 0.0 : Found->second;
	};
	const auto Ratio = [&](const char* A, const char* B) { return Figure(B) > 0 ? Figure(A) / Figure(B) : 0.0; };
	std::printf("\n");
	Bench::PrintFigure("FindObject by path", Figure("FindObjectByPath"), "ns");
	Bench::PrintFigure("hash map by path", Figure("PlainMapByPath"), "ns");
	Bench::PrintFigure("FindObject/hash map", Ratio("FindObjectByPath", "PlainMapByPath"), "x", 2);
	Bench::PrintFigure("FindFunction by FName", Figure("FindFunctionByName"), "ns");
	Bench::PrintFigure("FindFunction by text", Figure("FindFunctionByText"), "ns");
	Bench::PrintFigure("hash map by name", Figure("PlainMapByName"), "ns");
	Bench::PrintFigure("FindFunction by FName/hash map", Ratio("FindFunctionByName", "PlainMapByName"), "x", 2);
	Bench::PrintFigure("FindFunction by text/hash map", Ratio("FindFunctionByText", "PlainMapByName"), "x", 2);
	Bench::PrintFigure("default object read", Figure("DefaultObjectRead"), "ns");
	Bench::PrintFigure("intrinsic class read", Figure("IntrinsicClassRead"), "ns");
	Bench::PrintFigure("generated class read", Figure("GeneratedClassRead"), "ns");
	Bench::PrintFigure("module read", Figure("ModuleRead"), "ns");
	Bench::PrintFigure("pointer read", Figure("PlainPointerRead"), "ns");
	Bench::PrintFigure("default object read/pointer read", Ratio("DefaultObjectRead", "PlainPointerRead"), "x", 2);
	Bench::PrintFigure("intrinsic class read/pointer read", Ratio("IntrinsicClassRead", "PlainPointerRead"), "x", 2);
	Bench::PrintFigure("generated class read/pointer read", Ratio("GeneratedClassRead", "PlainPointerRead"), "x", 2);
	Bench::PrintFigure("module read/pointer read", Ratio("ModuleRead", "PlainPointerRead"), "x", 2);
	return 0;
}
