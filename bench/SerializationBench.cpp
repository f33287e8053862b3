// Saved values and text against their floor.
//
// After loading every module library, one object of every class that can have
// instances goes the ways content does in an editor: saved in full and as its
// differences from a new object, loaded back, every property written as text
// and read back, and duplicated. The floor, in the same process, copies the
// same bytes into storage of its own: each saved form, each property's text and
// each object's memory.
//
//   SerializationBench [--runs N]

#include "BenchFigures.h"
#include "Modules/ModuleManager.h"
#include "Serialization/ObjectReader.h"
#include "Serialization/ObjectWriter.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
	using FClock = std::chrono::steady_clock;

	double MillisecondsOf(const std::function<void()>& Work)
	{
		const FClock::time_point Start = FClock::now();
		Work();
		return std::chrono::duration<double, std::milli>(FClock::now() - Start).count();
	}

	struct FSubject
	{
		UObject* Object;
		TArray<uint8> Saved;
		std::vector<std::string> Texts; // one per property value, fixed arrays element by element
	};

	// The figures of one round, in milliseconds.
	struct FRound
	{
		double Save = 0, SaveDifferences = 0, Load = 0, Export = 0, Import = 0, Duplicate = 0;
		double SavedFloor = 0, TextFloor = 0, ObjectFloor = 0;
	};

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

	// A new object of every class that has properties and can have instances.
	std::vector<FSubject> MakeSubjects()
	{
		std::vector<UClass*> Classes;
		ForEachObjectOfClass(UClass::StaticClass(), [&](UObject* Object) {
			UClass* Class = static_cast<UClass*>(Object);
			if (Class->PropertyLink && Class->ClassConstructor &&
				!Class->HasAnyClassFlags(CLASS_Abstract | CLASS_Interface | CLASS_Intrinsic))
			{
				Classes.push_back(Class);
			}
		});
		std::vector<FSubject> Subjects;
		for (UClass* Class : Classes)
		{
			if (UObject* Object = StaticConstructObject_Internal(Class, GetTransientPackage(), NAME_None))
				Subjects.push_back(FSubject{Object, {}, {}});
		}
		return Subjects;
	}

	template <typename VisitType>
	void ForEachValue(UObject* Object, const VisitType& Visit)
	{
		for (FProperty* Property = Object->GetClass()->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index) Visit(Property, Property->ContainerPtrToValuePtr(Object, Index));
		}
	}

	// The content paths: each reports what it could not do, which would make its time meaningless.
	bool RunRound(std::vector<FSubject>& Subjects, FRound& Round)
	{
		size_t Failures = 0;
		Round.Save = MillisecondsOf([&] {
			for (FSubject& Subject : Subjects)
			{
				Subject.Saved.Empty();
				FObjectWriter Writer(Subject.Object, Subject.Saved, false);
				Failures += Writer.IsError();
			}
		});
		Round.SaveDifferences = MillisecondsOf([&] {
			for (FSubject& Subject : Subjects)
			{
				TArray<uint8> Bytes;
				FObjectWriter Writer(Subject.Object, Bytes, true);
				Failures += Writer.IsError();
			}
		});
		Round.Load = MillisecondsOf([&] {
			for (FSubject& Subject : Subjects)
			{
				FObjectReader Reader(Subject.Object, Subject.Saved);
				Failures += Reader.IsError() || !Reader.GetErrors().IsEmpty();
			}
		});
		Round.Export = MillisecondsOf([&] {
			for (FSubject& Subject : Subjects)
			{
				Subject.Texts.clear();
				ForEachValue(Subject.Object, [&](const FProperty* Property, void* Value) {
					FString Text;
					Property->ExportTextItem_Direct(Text, Value);
					Subject.Texts.emplace_back(Text.View());
				});
			}
		});
		Round.Import = MillisecondsOf([&] {
			for (FSubject& Subject : Subjects)
			{
				size_t Next = 0;
				ForEachValue(Subject.Object, [&](const FProperty* Property, void* Value) {
					FString Error;
					Failures += !Property->ImportText_Direct(Subject.Texts[Next++], Value, Error);
				});
			}
		});
		std::vector<UObject*> Copies;
		Copies.reserve(Subjects.size());
		Round.Duplicate = MillisecondsOf([&] {
			for (FSubject& Subject : Subjects) Copies.push_back(StaticDuplicateObject(Subject.Object, nullptr));
		});
		for (UObject* Copy : Copies)
		{
			if (Copy) Copy->ConditionalBeginDestroy();
			else ++Failures;
		}

		// The floor: the same bytes copied into storage of their own.
		std::vector<std::vector<uint8>> SavedCopies(Subjects.size());
		Round.SavedFloor = MillisecondsOf([&] {
			for (size_t Index = 0; Index < Subjects.size(); ++Index)
			{
				const TArray<uint8>& Saved = Subjects[Index].Saved;
				SavedCopies[Index].assign(Saved.GetData(), Saved.GetData() + Saved.Num());
			}
		});
		std::vector<std::string> TextCopies;
		Round.TextFloor = MillisecondsOf([&] {
			for (const FSubject& Subject : Subjects)
			{
				for (const std::string& Text : Subject.Texts) TextCopies.push_back(Text);
			}
		});
		std::vector<void*> ObjectCopies;
		ObjectCopies.reserve(Subjects.size());
		Round.ObjectFloor = MillisecondsOf([&] {
			for (const FSubject& Subject : Subjects)
			{
				const size_t Size = size_t(Subject.Object->GetClass()->GetPropertiesSize());
				void* Copy = std::malloc(Size);
				std::memcpy(Copy, Subject.Object, Size);
				ObjectCopies.push_back(Copy);
			}
		});
		for (void* Copy : ObjectCopies) std::free(Copy);
		if (Failures) std::fprintf(stderr, "error: %zu saves, loads, imports or duplicates failed\n", Failures);
		return Failures == 0;
	}
}

int main(int ArgC, char** ArgV)
{
	int Runs = 9;
	if (ArgC == 3 && std::strcmp(ArgV[1], "--runs") == 0) Runs = std::atoi(ArgV[2]);
	else if (ArgC != 1) Runs = 0;
	if (Runs < 1)
	{
		std::fprintf(stderr, "usage: SerializationBench [--runs N]\n");
		return 2;
	}
	if (!LoadEveryModule()) return 1;
	std::vector<FSubject> Subjects = MakeSubjects();
	std::vector<FRound> Rounds;
	for (int Run = 0; Run <= Runs; ++Run)
	{
		FRound Round;
		if (!RunRound(Subjects, Round)) return 1;
		// The first round warms the caches and is not counted.
		if (Run > 0) Rounds.push_back(Round);
	}

	size_t Values = 0, SavedBytes = 0, TextBytes = 0;
	for (const FSubject& Subject : Subjects)
	{
		Values += Subject.Texts.size();
		SavedBytes += size_t(Subject.Saved.Num());
		for (const std::string& Text : Subject.Texts) TextBytes += Text.size();
	}
	const auto MedianOf = [&](double FRound::*Figure) {
		std::vector<double> Samples;
		for (const FRound& Round : Rounds) Samples.push_back(Round.*Figure);
		return Bench::Median(Samples);
	};
	const double Objects = double(Subjects.size()), Properties = double(Values);
	std::printf("Saved values and text of %zu objects, one of every class: %zu property values, %zu saved bytes, %zu bytes of text; median "
				"of %d rounds\n",
		Subjects.size(), Values, SavedBytes, TextBytes, Runs);
	const struct
	{
		const char* Name;
		double FRound::*Time;
		double FRound::*Floor;
	} Figures[] = {
		{"save", &FRound::Save, &FRound::SavedFloor},
		{"save differences", &FRound::SaveDifferences, &FRound::SavedFloor},
		{"load", &FRound::Load, &FRound::SavedFloor},
		{"text export", &FRound::Export, &FRound::TextFloor},
		{"text import", &FRound::Import, &FRound::TextFloor},
		{"duplicate", &FRound::Duplicate, &FRound::ObjectFloor},
	};
	for (const auto& Figure : Figures)
	{
		const double Time = MedianOf(Figure.Time);
		Bench::PrintFigure((std::string(Figure.Name) + " per object").c_str(), Time * 1e3 / Objects, "us", 2);
		Bench::PrintFigure((std::string(Figure.Name) + " per property").c_str(), Time * 1e6 / Properties, "ns", 0);
		Bench::PrintFigure((std::string(Figure.Name) + "/floor").c_str(), Time / MedianOf(Figure.Floor), "x");
	}
	Bench::PrintFigure("saved floor per object", MedianOf(&FRound::SavedFloor) * 1e3 / Objects, "us", 3);
	Bench::PrintFigure("text floor per property", MedianOf(&FRound::TextFloor) * 1e6 / Properties, "ns", 0);
	Bench::PrintFigure("object floor per object", MedianOf(&FRound::ObjectFloor) * 1e3 / Objects, "us", 3);
	return 0;
}
