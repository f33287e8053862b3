// Registration against its floor.
//
// The real path loads every module library the build has, as the editor does:
// the module manager opens each library, registers what its static initialisers
// queued and builds every class default object. The floor, measured afterwards
// in the same process, does the least any registry must do for the same counts:
// a zero-filled record of the same size for every object and property that
// registration made, each inserted into a hash map under its name.
//
// A library loads once per process, so the program runs itself once per sample
// (RegistrationBench --once <floor folder>) and reports the medians. Loading
// has a floor of its own: dlopen of an empty library (no code, data or
// dependency) as large as each module library, under a name of its own. Each
// sample runs twice: on a fresh heap, whose pages fault in as registration
// first touches them, and on a heap whose pages were touched before loading
// (--pre-touched), which leaves what registration itself costs. The test-only
// fixture libraries are not loaded.
//
//   RegistrationBench [--runs N]

#include "BenchFigures.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace
{
	using FClock = std::chrono::steady_clock;

	double MillisecondsSince(FClock::time_point Start)
	{
		return std::chrono::duration<double, std::milli>(FClock::now() - Start).count();
	}

	size_t HeapInUse()
	{
		const struct mallinfo2 Info = mallinfo2();
		return Info.uordblks + Info.hblkhd;
	}

	// The process's resident memory, from its second figure in /proc/self/statm.
	size_t ResidentBytes()
	{
		size_t Pages = 0, Resident = 0;
		if (FILE* Statm = std::fopen("/proc/self/statm", "r"))
		{
			if (std::fscanf(Statm, "%zu %zu", &Pages, &Resident) != 2) Resident = 0;
			std::fclose(Statm);
		}
		return Resident * size_t(sysconf(_SC_PAGESIZE));
	}

	// One record that registration made: what the floor allocates in its place.
	struct FRecord
	{
		size_t Size;
		std::string Name;
	};

	struct FCensus
	{
		size_t Types = 0; // classes, structures, enumerations
		size_t Functions = 0; // delegate signatures included
		size_t Properties = 0; // function parameters and the inner properties of containers included
		size_t PropertyBytes = 0;
		std::vector<FRecord> Records;
	};

	// One sample: the figures of one process.
	struct FSample
	{
		double LoadMs = 0, RegistrationMs = 0, FloorMs = 0, DlopenFloorMs = 0, ProbeMs = 0;
		size_t Modules = 0, Types = 0, Functions = 0, Properties = 0, RegistrationHeap = 0, PropertyBytes = 0;
		size_t LoadResident = 0, RegistrationResident = 0;
	};

	void AddProperty(FProperty* Property, FCensus& Census)
	{
		const size_t Size = Property->GetClass()->Size;
		Census.Properties++;
		Census.PropertyBytes += Size;
		Census.Records.push_back(FRecord{Size, std::string(Property->GetFName().View())});

		FProperty* Inner[2] = {};
		if (FArrayProperty* Array = CastField<FArrayProperty>(Property)) Inner[0] = Array->Inner;
		else if (FSetProperty* Set = CastField<FSetProperty>(Property)) Inner[0] = Set->ElementProp;
		else if (FMapProperty* Map = CastField<FMapProperty>(Property)) Inner[0] = Map->KeyProp, Inner[1] = Map->ValueProp;
		else if (FEnumProperty* Enum = CastField<FEnumProperty>(Property)) Inner[0] = Enum->GetUnderlyingProperty();
		else if (FOptionalProperty* Optional = CastField<FOptionalProperty>(Property)) Inner[0] = Optional->GetValueProperty();
		for (FProperty* Each : Inner)
		{
			if (Each) AddProperty(Each, Census);
		}
	}

	// Everything that loading made: objects (packages, types, functions,
	// default objects and their subobjects) and the properties of every type.
	FCensus TakeCensus(const std::unordered_set<UObject*>& Before)
	{
		FCensus Census;
		ForEachObjectOfClass(UObject::StaticClass(), [&](UObject* Object) {
			if (Before.contains(Object)) return;
			// The size of its class: registration's objects are not all the heap's.
			Census.Records.push_back(FRecord{size_t(Object->GetClass()->GetPropertiesSize()), std::string(Object->GetFName().View())});
			if (Object->IsA(UFunction::StaticClass())) Census.Functions++;
			else if (Object->IsA(UStruct::StaticClass()) || Object->IsA(UEnum::StaticClass())) Census.Types++;
			if (UStruct* Struct = Cast<UStruct>(Object))
			{
				for (FField* Field = Struct->ChildProperties; Field; Field = Field->Next)
					AddProperty(CastFieldChecked<FProperty>(Field), Census);
			}
		});
		return Census;
	}

	double MeasureFloor(const std::vector<FRecord>& Records)
	{
		std::vector<void*> Allocations;
		Allocations.reserve(Records.size());
		std::unordered_multimap<std::string_view, void*> ByName;
		const FClock::time_point Start = FClock::now();
		for (const FRecord& Record : Records)
		{
			void* Allocation = std::calloc(1, Record.Size);
			Allocations.push_back(Allocation);
			ByName.emplace(Record.Name, Allocation);
		}
		const double Elapsed = MillisecondsSince(Start);
		for (void* Allocation : Allocations) std::free(Allocation);
		return Elapsed;
	}

	// Makes the heap's pages resident before loading: every allocation of the
	// run then comes from the main heap, which keeps what it was given, and its
	// first 128 MB have been written once.
	void PreTouchHeap()
	{
		constexpr size_t BlockBytes = size_t(1) << 20;
		constexpr int32 Blocks = 128;
		mallopt(M_MMAP_THRESHOLD, 32 << 20);
		mallopt(M_TRIM_THRESHOLD, 1 << 30);
		std::vector<void*> Touched;
		for (int32 Index = 0; Index < Blocks; ++Index)
		{
			Touched.push_back(std::malloc(BlockBytes));
			std::memset(Touched.back(), 1, BlockBytes);
		}
		for (void* Block : Touched) std::free(Block);
	}

	// Test-only libraries ("...Fixtures") are not part of what an editor loads.
	bool IsFixture(const FString& Module)
	{
		return Module.View().ends_with("Fixtures");
	}

	// The module libraries an editor loads.
	TArray<FString> EditorModules()
	{
		TArray<FString> Modules;
		for (const FString& Module : FModuleManager::Get().FindModuleNames())
		{
			if (!IsFixture(Module)) Modules.Add(Module);
		}
		return Modules;
	}

	// As the editor host does: the object system's own classes exist before any module loads.
	void RegisterIntrinsicClasses()
	{
		for (UClass* (*StaticClass)() :
			{&UObject::StaticClass, &UField::StaticClass, &UStruct::StaticClass, &UScriptStruct::StaticClass, &UClass::StaticClass,
				&UFunction::StaticClass, &UDelegateFunction::StaticClass, &UEnum::StaticClass, &UPackage::StaticClass})
		{
			StaticClass();
		}
	}

	std::string FloorLibraryPath(const std::string& Folder, const FString& Module)
	{
		return Folder + "/libFloor-" + *Module + ".so";
	}

	// The empty library, once per module library, as large as it.
	bool WriteFloorLibraries(const std::string& Folder)
	{
		std::ifstream EmptyFile(VELMORA_EMPTY_LIBRARY, std::ios::binary);
		const std::string Empty((std::istreambuf_iterator<char>(EmptyFile)), std::istreambuf_iterator<char>());
		const FString& ModuleFolder = FModuleManager::Get().GetModuleSearchPaths()[0];
		for (const FString& Module : EditorModules())
		{
			const std::string Library = *(ModuleFolder + "/" + FModuleManager::GetLibraryFileName(FName(Module)));
			const uintmax_t Size = std::filesystem::file_size(Library);
			std::ofstream Floor(FloorLibraryPath(Folder, Module), std::ios::binary);
			Floor.write(Empty.data(), std::streamsize(Empty.size()));
			if (Size > Empty.size()) Floor << std::string(Size - Empty.size(), '\0');
			if (Empty.empty() || !Floor) return false;
		}
		return true;
	}

	int RunOnce(const std::string& FloorFolder, bool bPreTouched)
	{
		if (bPreTouched) PreTouchHeap();
		RegisterIntrinsicClasses();
		std::unordered_set<UObject*> Before;
		ForEachObjectOfClass(UObject::StaticClass(), [&](UObject* Object) { Before.insert(Object); });
		const TArray<FString> Modules = EditorModules();

		// Registration proper runs in the callback after each library opens.
		FSample Sample;
		FModuleManager& Manager = FModuleManager::Get();
		// The callback is a plain function: it finds the sample and the registration it wraps here.
		static FSample* Measured;
		static TArray<FLibraryRefusal> (*ProcessLoadedObjects)(const void* Library);
		Measured = &Sample;
		ProcessLoadedObjects = Manager.ProcessLoadedObjectsCallback;
		Manager.ProcessLoadedObjectsCallback = [](const void* Library) {
			const FClock::time_point ProbeStart = FClock::now();
			const size_t HeapBefore = HeapInUse();
			const size_t ResidentBefore = ResidentBytes();
			const FClock::time_point Start = FClock::now();
			TArray<FLibraryRefusal> Refused = ProcessLoadedObjects(Library);
			const FClock::time_point End = FClock::now();
			Measured->RegistrationMs += std::chrono::duration<double, std::milli>(End - Start).count();
			Measured->RegistrationHeap += HeapInUse() - HeapBefore;
			Measured->RegistrationResident += ResidentBytes() - ResidentBefore;
			// What the heap and resident memory readings took is the benchmark's, not the load's.
			Measured->ProbeMs += std::chrono::duration<double, std::milli>(Start - ProbeStart).count() + MillisecondsSince(End);
			return Refused;
		};

		const size_t ResidentBefore = ResidentBytes();
		const FClock::time_point Start = FClock::now();
		for (const FString& Module : Modules)
		{
			FString Reason;
			if (!Manager.LoadModuleWithFailureReason(FName(Module), Reason))
			{
				std::fprintf(stderr, "error: %s\n", *Reason);
				return 1;
			}
		}
		Sample.LoadMs = MillisecondsSince(Start) - Sample.ProbeMs;
		Sample.LoadResident = ResidentBytes() - ResidentBefore;

		const FClock::time_point DlopenStart = FClock::now();
		for (const FString& Module : Modules)
		{
			if (!dlopen(FloorLibraryPath(FloorFolder, Module).c_str(), RTLD_NOW | RTLD_GLOBAL))
			{
				std::fprintf(stderr, "error: %s\n", dlerror());
				return 1;
			}
		}
		Sample.DlopenFloorMs = MillisecondsSince(DlopenStart);

		const FCensus Census = TakeCensus(Before);
		Sample.FloorMs = MeasureFloor(Census.Records);
		Sample.Modules = size_t(Modules.Num());
		Sample.Types = Census.Types;
		Sample.Functions = Census.Functions;
		Sample.Properties = Census.Properties;
		Sample.PropertyBytes = Census.PropertyBytes;
		std::printf("sample %.6f %.6f %.6f %.6f %zu %zu %zu %zu %zu %zu %zu %zu\n", Sample.LoadMs, Sample.RegistrationMs, Sample.FloorMs,
			Sample.DlopenFloorMs, Sample.Modules, Sample.Types, Sample.Functions, Sample.Properties, Sample.RegistrationHeap,
			Sample.PropertyBytes, Sample.LoadResident, Sample.RegistrationResident);
		return 0;
	}

	bool RunSample(const std::string& Program, const std::string& FloorFolder, bool bPreTouched, FSample& Out)
	{
		std::string Command = "'";
		for (const char Character : Program) Command += Character == '\'' ? std::string("'\\''") : std::string(1, Character);
		Command += "' --once '" + FloorFolder + (bPreTouched ? "' --pre-touched" : "'");
		FILE* Child = popen(Command.c_str(), "r");
		if (!Child) return false;
		char Line[512];
		bool bFound = false;
		while (std::fgets(Line, sizeof(Line), Child))
		{
			bFound = bFound ||
				std::sscanf(Line, "sample %lf %lf %lf %lf %zu %zu %zu %zu %zu %zu %zu %zu", &Out.LoadMs, &Out.RegistrationMs, &Out.FloorMs,
					&Out.DlopenFloorMs, &Out.Modules, &Out.Types, &Out.Functions, &Out.Properties, &Out.RegistrationHeap,
					&Out.PropertyBytes, &Out.LoadResident, &Out.RegistrationResident) == 12;
		}
		return pclose(Child) == 0 && bFound;
	}

	std::string ThisProgram()
	{
		char Path[4096];
		const ssize_t Length = readlink("/proc/self/exe", Path, sizeof(Path) - 1);
		return Length > 0 ? std::string(Path, size_t(Length)) : std::string();
	}
}

int main(int ArgC, char** ArgV)
{
	if ((ArgC == 3 || ArgC == 4) && std::strcmp(ArgV[1], "--once") == 0)
		return RunOnce(ArgV[2], ArgC == 4 && std::strcmp(ArgV[3], "--pre-touched") == 0);
	int Runs = 15;
	if (ArgC == 3 && std::strcmp(ArgV[1], "--runs") == 0) Runs = std::atoi(ArgV[2]);
	else if (ArgC != 1) Runs = 0;
	if (Runs < 1)
	{
		std::fprintf(stderr, "usage: RegistrationBench [--runs N]\n");
		return 2;
	}

	std::string FloorFolder = (std::filesystem::temp_directory_path() / "RegistrationBench-XXXXXX").string();
	if (!mkdtemp(FloorFolder.data()) || !WriteFloorLibraries(FloorFolder))
	{
		std::fprintf(stderr, "error: cannot write the floor's libraries in '%s'\n", FloorFolder.c_str());
		return 1;
	}
	// Fresh and pre-touched samples alternate, so that both see the same load of the machine.
	std::vector<FSample> Samples, PreTouchedSamples;
	const std::string Program = ThisProgram();
	bool bFailed = false;
	for (int Run = 0; Run <= Runs && !bFailed; ++Run)
	{
		FSample Sample, PreTouched;
		bFailed = !RunSample(Program, FloorFolder, false, Sample) || !RunSample(Program, FloorFolder, true, PreTouched);
		// The first run warms the file cache and is not counted.
		if (Run == 0) continue;
		Samples.push_back(Sample);
		PreTouchedSamples.push_back(PreTouched);
	}
	std::filesystem::remove_all(FloorFolder);
	if (bFailed)
	{
		std::fprintf(stderr, "error: a run of '%s --once' failed\n", Program.c_str());
		return 1;
	}

	const auto MedianIn = [](const std::vector<FSample>& Of, auto Figure) {
		std::vector<double> Values;
		for (const FSample& Sample : Of) Values.push_back(Figure(Sample));
		return Bench::Median(Values);
	};
	const auto MedianOf = [&](auto Figure) { return MedianIn(Samples, Figure); };
	const auto PreTouchedMedianOf = [&](auto Figure) { return MedianIn(PreTouchedSamples, Figure); };
	const FSample& Counts = Samples.front();
	std::printf("Registration of %zu module libraries: %zu types, %zu functions, %zu properties; median of %d processes\n", Counts.Modules,
		Counts.Types, Counts.Functions, Counts.Properties, Runs);
	Bench::PrintFigure("load", MedianOf([](const FSample& S) { return S.LoadMs; }), "ms", 3);
	Bench::PrintFigure("registration", MedianOf([](const FSample& S) { return S.RegistrationMs; }), "ms", 3);
	Bench::PrintFigure("floor", MedianOf([](const FSample& S) { return S.FloorMs; }), "ms", 3);
	Bench::PrintFigure("dlopen floor", MedianOf([](const FSample& S) { return S.DlopenFloorMs; }), "ms", 3);
	Bench::PrintFigure("load/floor", MedianOf([](const FSample& S) { return S.LoadMs / S.FloorMs; }), "x");
	Bench::PrintFigure("load/dlopen floor", MedianOf([](const FSample& S) { return S.LoadMs / S.DlopenFloorMs; }), "x");
	Bench::PrintFigure("registration/floor", MedianOf([](const FSample& S) { return S.RegistrationMs / S.FloorMs; }), "x");
	Bench::PrintFigure("load per type", MedianOf([](const FSample& S) { return S.LoadMs * 1e3 / double(S.Types); }), "us", 2);
	Bench::PrintFigure("load per property", MedianOf([](const FSample& S) { return S.LoadMs * 1e6 / double(S.Properties); }), "ns", 0);
	Bench::PrintFigure(
		"registration per type", MedianOf([](const FSample& S) { return S.RegistrationMs * 1e3 / double(S.Types); }), "us", 2);
	Bench::PrintFigure(
		"registration per property", MedianOf([](const FSample& S) { return S.RegistrationMs * 1e6 / double(S.Properties); }), "ns", 0);
	Bench::PrintFigure("registration heap per property",
		MedianOf([](const FSample& S) { return double(S.RegistrationHeap) / double(S.Properties); }), "B", 0);
	Bench::PrintFigure(
		"property record", MedianOf([](const FSample& S) { return double(S.PropertyBytes) / double(S.Properties); }), "B", 0);
	Bench::PrintFigure("registration resident per type",
		MedianOf([](const FSample& S) { return double(S.RegistrationResident) / double(S.Types); }), "B", 0);
	Bench::PrintFigure(
		"load resident per type", MedianOf([](const FSample& S) { return double(S.LoadResident) / double(S.Types); }), "B", 0);
	Bench::PrintFigure("pre-touched registration", PreTouchedMedianOf([](const FSample& S) { return S.RegistrationMs; }), "ms", 3);
	Bench::PrintFigure("pre-touched floor", PreTouchedMedianOf([](const FSample& S) { return S.FloorMs; }), "ms", 3);
	Bench::PrintFigure(
		"pre-touched registration/floor", PreTouchedMedianOf([](const FSample& S) { return S.RegistrationMs / S.FloorMs; }), "x");
	Bench::PrintFigure("pre-touched registration per property",
		PreTouchedMedianOf([](const FSample& S) { return S.RegistrationMs * 1e6 / double(S.Properties); }), "ns", 0);
	return 0;
}
