// What destroyed objects that wait for a hold cost everything else: the same
// work measured while they wait and while nothing waits, in one run. And what
// threads that make and destroy objects at once cost each other.
//
// - destroying N objects one by one inside a visit that holds their outer,
//   against destroying them with nothing held (N = 4,000 and 32,000);
// - two threads visiting an unrelated package of 64 objects while a destroyed
//   package of 100,000 objects waits for a visit's hold on its oldest object,
//   against the same visits with nothing waiting;
// - four threads making, visiting, duplicating and destroying objects of their
//   own while 10,000 destroyed objects wait in a held outer, against nothing
//   waiting;
// - objects made and destroyed one after another on 1, 2 and 4 threads, each
//   in a package of its own or all in one: the threads' total against one
//   thread's;
// - 1, 2, 4 and 8 threads making and destroying objects in one package beside
//   two threads that visit it and look its objects up: each side's rate per
//   thread, and a reader's against a writer's.
//
//   DestructionBench [--runs N]

#include "BenchFigures.h"
#include "UObject/CodeGen.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
	using FClock = std::chrono::steady_clock;

	// The smallest object a module could register.
	class UBenchObject : public UObject
	{
	public:
		using UObject::UObject;

		static UClass* StaticClass()
		{
			// As generated code makes it: once, whichever thread asks first (a
			// function static's guard would hold a second thread for its whole making).
			static UClass* Class = nullptr;
			if (UClass* Made = GetMadeClass(Class)) return Made;
			return GetPrivateStaticClassBody(Class,
				FClassShellParams{
					.PackageName = TEXT("/Script/DestructionBench"),
					.Name = TEXT("BenchObject"),
					.Size = sizeof(UBenchObject),
					.Alignment = alignof(UBenchObject),
					.Constructor = [](const FObjectInitializer& Initializer) { new (Initializer.GetObj()) UBenchObject(Initializer); },
					.SuperClassFn = &UObject::StaticClass,
				});
		}
	};

	UObject* NewBenchObject(UObject* Outer)
	{
		return StaticConstructObject_Internal(UBenchObject::StaticClass(), Outer, NAME_None);
	}

	double SecondsSince(FClock::time_point Start)
	{
		return std::chrono::duration<double>(FClock::now() - Start).count();
	}

	// Runs Work inside a visit that holds Held (the only object inside its own
	// package), so that what Work destroys inside Held waits until it returns.
	void WhileHeld(UObject* Held, const std::function<void()>& Work)
	{
		ForEachObjectWithOuter(Held->GetOuter(), [&](UObject* Visited) {
			if (Visited == Held) Work();
		});
	}

	// A package holding one object that holds Count objects.
	UObject* MakeHolder(const char* PackagePath, int32 Count, std::vector<UObject*>& OutInside)
	{
		UObject* Holder = NewBenchObject(CreatePackage(PackagePath));
		OutInside.clear();
		for (int32 Index = 0; Index < Count; ++Index) OutInside.push_back(NewBenchObject(Holder));
		return Holder;
	}

	// Seconds to destroy Count objects one by one, releases included, inside a
	// visit that holds their outer or with nothing held.
	double DestroyOneByOne(int32 Count, bool bHeld)
	{
		std::vector<UObject*> Inside;
		UObject* Holder = MakeHolder("/Engine/DestroyedOneByOne", Count, Inside);
		const auto DestroyAll = [&Inside] {
			for (UObject* Object : Inside) Object->ConditionalBeginDestroy();
		};
		const FClock::time_point Start = FClock::now();
		if (bHeld) WhileHeld(Holder, DestroyAll);
		else DestroyAll();
		const double Seconds = SecondsSince(Start);
		Holder->GetOuter()->ConditionalBeginDestroy();
		return Seconds;
	}

	// Runs Work on Threads threads for Seconds; how many times each ran it, in all, per second.
	double RatePerSecond(int32 Threads, double Seconds, const std::function<int64(int32 Thread)>& Work)
	{
		std::atomic<bool> bStop = false;
		std::atomic<int64> Done = 0;
		std::vector<std::thread> Running;
		const FClock::time_point Start = FClock::now();
		for (int32 Thread = 0; Thread < Threads; ++Thread)
		{
			Running.emplace_back([&, Thread] {
				int64 Mine = 0;
				while (!bStop.load(std::memory_order_relaxed)) Mine += Work(Thread);
				Done += Mine;
			});
		}
		std::this_thread::sleep_for(std::chrono::duration<double>(Seconds));
		bStop = true;
		for (std::thread& Each : Running) Each.join();
		return double(Done.load()) / SecondsSince(Start);
	}

	constexpr double Window = 0.3;

	// Objects visited per second by two threads in a package of 64, while a
	// destroyed package of 100,000 waits for a hold on its oldest object, or
	// while that package lives and nothing waits.
	double UnrelatedVisits(bool bWaiting)
	{
		UPackage* Small = CreatePackage("/Engine/UnrelatedVisits");
		for (int32 Index = 0; Index < 64; ++Index) NewBenchObject(Small);
		UPackage* Large = CreatePackage("/Engine/LargeDestroyed");
		for (int32 Index = 0; Index < 100000; ++Index) NewBenchObject(Large);
		double Rate = 0;
		bool bFirst = true;
		// Visited oldest first: the visit holds the oldest object while the rate is measured.
		ForEachObjectWithOuter(Large, [&](UObject*) {
			if (!bFirst) return;
			bFirst = false;
			if (bWaiting) Large->ConditionalBeginDestroy();
			Rate = RatePerSecond(2, Window, [Small](int32) {
				int64 Visited = 0;
				ForEachObjectWithOuter(Small, [&Visited](UObject*) { ++Visited; });
				return Visited;
			});
		});
		if (!bWaiting) Large->ConditionalBeginDestroy();
		Small->ConditionalBeginDestroy();
		return Rate;
	}

	// Rounds per second of four threads that each make an object with one
	// inside it in a package of their own, visit the package, duplicate the
	// object and destroy both, while 10,000 destroyed objects wait in a held
	// outer, or while nothing waits.
	double MixedWork(bool bWaiting)
	{
		std::vector<UObject*> Inside;
		UObject* Holder = MakeHolder("/Engine/HeldWithDestroyed", 10000, Inside);
		std::vector<UPackage*> Own;
		for (int32 Thread = 0; Thread < 4; ++Thread) Own.push_back(CreatePackage("/Engine/MixedWork" + std::to_string(Thread)));
		double Rate = 0;
		WhileHeld(Holder, [&] {
			if (bWaiting)
				for (UObject* Object : Inside) Object->ConditionalBeginDestroy();
			Rate = RatePerSecond(4, Window, [&Own](int32 Thread) {
				UObject* Made = NewBenchObject(Own[Thread]);
				NewBenchObject(Made);
				ForEachObjectWithOuter(Own[Thread], [](UObject*) {});
				UObject* Copy = StaticDuplicateObject(Made, Own[Thread], NAME_None);
				Made->ConditionalBeginDestroy();
				if (Copy) Copy->ConditionalBeginDestroy();
				return int64(1);
			});
		});
		Holder->GetOuter()->ConditionalBeginDestroy();
		for (UPackage* Package : Own) Package->ConditionalBeginDestroy();
		return Rate;
	}

	// Objects made and destroyed per second, in all, by Threads threads that
	// each make an object and destroy it, over and over: each in a package of
	// its own, or all in one.
	double MadeAndDestroyed(int32 Threads, bool bOnePackage)
	{
		std::vector<UPackage*> Packages;
		for (int32 Thread = 0; Thread < (bOnePackage ? 1 : Threads); ++Thread)
			Packages.push_back(CreatePackage("/Engine/MadeAndDestroyed" + std::to_string(Thread)));
		const double Rate = RatePerSecond(Threads, Window, [&Packages, bOnePackage](int32 Thread) {
			UPackage* Package = Packages[bOnePackage ? 0 : Thread];
			for (int32 Round = 0; Round < 64; ++Round) NewBenchObject(Package)->ConditionalBeginDestroy();
			return int64(64);
		});
		for (UPackage* Package : Packages) Package->ConditionalBeginDestroy();
		return Rate;
	}

	// Operations per second of one writer and of one reader, each the mean of
	// its side: Writers threads that make an object in a package of four and
	// destroy it, beside two that visit the package and look one of its four up by path.
	std::pair<double, double> ReadersBesideWriters(int32 Writers)
	{
		constexpr int32 Readers = 2;
		UPackage* Package = CreatePackage("/Engine/ReadersBesideWriters");
		std::vector<std::string> Paths;
		for (int32 Index = 0; Index < 4; ++Index) Paths.push_back(*NewBenchObject(Package)->GetPathName());
		std::atomic<bool> bStop = false;
		std::atomic<int64> Written = 0, Read = 0;
		std::vector<std::thread> Running;
		const FClock::time_point Start = FClock::now();
		for (int32 Thread = 0; Thread < Writers + Readers; ++Thread)
		{
			Running.emplace_back([&, Thread] {
				int64 Mine = 0;
				const bool bWriter = Thread < Writers;
				for (; !bStop.load(std::memory_order_relaxed); ++Mine)
				{
					if (bWriter) NewBenchObject(Package)->ConditionalBeginDestroy();
					else
					{
						ForEachObjectWithOuter(Package, [](UObject*) {});
						if (!StaticFindObject(nullptr, nullptr, Paths[Mine % Paths.size()])) std::abort();
					}
				}
				(bWriter ? Written : Read) += Mine;
			});
		}
		std::this_thread::sleep_for(std::chrono::duration<double>(Window));
		bStop = true;
		for (std::thread& Each : Running) Each.join();
		const double Seconds = SecondsSince(Start);
		Package->ConditionalBeginDestroy();
		return {double(Written.load()) / Writers / Seconds, double(Read.load()) / Readers / Seconds};
	}

	template <typename MeasureType>
	double MedianOf(int32 Runs, const MeasureType& Measure)
	{
		std::vector<double> Figures;
		for (int32 Run = 0; Run < Runs; ++Run) Figures.push_back(Measure());
		return Bench::Median(Figures);
	}
}

int main(int ArgC, char** ArgV)
{
	int32 Runs = 5;
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		if (std::strcmp(ArgV[Index], "--runs") == 0 && Index + 1 < ArgC) Runs = std::max(1, std::atoi(ArgV[++Index]));
		else
		{
			std::fprintf(stderr, "usage: DestructionBench [--runs N]\n");
			return 2;
		}
	}
	// One uncounted round: the registry's tables and the heap grow to their size.
	DestroyOneByOne(32000, false);

	for (const int32 Count : {4000, 32000})
	{
		const double Held = MedianOf(Runs, [Count] { return DestroyOneByOne(Count, true); });
		const double Unheld = MedianOf(Runs, [Count] { return DestroyOneByOne(Count, false); });
		const std::string Name = "destroy " + std::to_string(Count);
		Bench::PrintFigure((Name + " under a hold").c_str(), Held * 1000, "ms", 2);
		Bench::PrintFigure((Name + " unheld").c_str(), Unheld * 1000, "ms", 2);
		Bench::PrintFigure((Name + " held/unheld").c_str(), Held / Unheld, "x", 2);
	}

	const double Waiting = MedianOf(Runs, [] { return UnrelatedVisits(true); });
	const double Free = MedianOf(Runs, [] { return UnrelatedVisits(false); });
	Bench::PrintFigure("unrelated visits while 100000 wait", Waiting, "objects/s", 0);
	Bench::PrintFigure("unrelated visits with nothing waiting", Free, "objects/s", 0);
	Bench::PrintFigure("unrelated visits waiting/nothing waiting", Waiting / Free, "x", 4);

	const double MixedWaiting = MedianOf(Runs, [] { return MixedWork(true); });
	const double MixedFree = MedianOf(Runs, [] { return MixedWork(false); });
	Bench::PrintFigure("4-thread rounds while 10000 wait", MixedWaiting, "rounds/s", 0);
	Bench::PrintFigure("4-thread rounds with nothing waiting", MixedFree, "rounds/s", 0);
	Bench::PrintFigure("4-thread rounds waiting/nothing waiting", MixedWaiting / MixedFree, "x", 3);

	for (const bool bOnePackage : {false, true})
	{
		const std::string Where = bOnePackage ? " in one package" : " in own packages";
		const double One = MedianOf(Runs, [bOnePackage] { return MadeAndDestroyed(1, bOnePackage); });
		Bench::PrintFigure(("made and destroyed on 1 thread" + Where).c_str(), One, "objects/s", 0);
		for (const int32 Threads : {2, 4})
		{
			const double Many = MedianOf(Runs, [Threads, bOnePackage] { return MadeAndDestroyed(Threads, bOnePackage); });
			const std::string Name = "made and destroyed on " + std::to_string(Threads) + " threads" + Where;
			Bench::PrintFigure(Name.c_str(), Many, "objects/s", 0);
			Bench::PrintFigure((Name + "/1 thread").c_str(), Many / One, "x", 3);
		}
	}

	for (const int32 Writers : {1, 2, 4, 8})
	{
		std::vector<double> WriterRates, ReaderRates, ReaderPerWriter;
		for (int32 Run = 0; Run < Runs; ++Run)
		{
			const auto [Writer, Reader] = ReadersBesideWriters(Writers);
			WriterRates.push_back(Writer);
			ReaderRates.push_back(Reader);
			ReaderPerWriter.push_back(Reader / Writer);
		}
		const std::string Name = "one package, " + std::to_string(Writers) + " writer" + (Writers > 1 ? "s" : "") + " and 2 readers";
		Bench::PrintFigure((Name + ": per writer").c_str(), Bench::Median(WriterRates), "ops/s", 0);
		Bench::PrintFigure((Name + ": per reader").c_str(), Bench::Median(ReaderRates), "ops/s", 0);
		Bench::PrintFigure((Name + ": reader/writer").c_str(), Bench::Median(ReaderPerWriter), "x", 3);
	}
	return 0;
}
