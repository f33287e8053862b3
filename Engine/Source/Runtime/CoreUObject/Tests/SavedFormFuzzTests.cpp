// Mutants of saved forms and of text values, made from a fixed seed: whatever a
// load or a text import is given, it either takes it whole or refuses it with
// errors that name the value at fault, which is then left as it was. Run under
// the sanitizers, it also shows that no mutant makes either crash or touch
// memory it should not.
#include "Serialization/ObjectReader.h"
#include "Serialization/ObjectWriter.h"
#include "ValuesFixture.h"
#include <map>
#include <random>
#include <regex>
#include <vector>

namespace
{
	class FMutantMaker
	{
	public:
		explicit FMutantMaker(uint32_t Seed) : Random(Seed) {}

		uint32_t Below(size_t Bound) { return uint32_t(Random() % Bound); }

		// Bytes damaged as storage, a bad tool or a hand would: bits flipped, bytes
		// changed, cut, dropped or added, counts and lengths set to extremes, pieces
		// of a saved form moved into another place.
		std::vector<uint8> MutateBytes(std::vector<uint8> Bytes, const std::vector<uint8>& Donor)
		{
			static const int32 Extremes[] = {0, -1, 1, 63, 64, 65, 0x7fffffff, int32(0x80000000), 1 << 20, 4 << 20};
			for (uint32_t Count = 1 + Below(3); Count > 0 && !Bytes.empty(); --Count)
			{
				const size_t At = Below(Bytes.size());
				switch (Below(7))
				{
				case 0: Bytes[At] ^= uint8(1u << Below(8)); break;
				case 1: Bytes[At] = uint8(Below(256)); break;
				case 2: Bytes.erase(Bytes.begin() + At, Bytes.begin() + std::min(Bytes.size(), At + 1 + Below(16))); break;
				case 3:
					for (uint32_t Added = 1 + Below(8); Added > 0; --Added) Bytes.insert(Bytes.begin() + At, uint8(Below(256)));
					break;
				case 4:
				{
					const int32 Value = Extremes[Below(std::size(Extremes))];
					for (size_t Byte = 0; Byte < 4 && At + Byte < Bytes.size(); ++Byte)
						Bytes[At + Byte] = uint8(uint32_t(Value) >> (8 * Byte));
					break;
				}
				case 5: Bytes.resize(At); break;
				case 6:
				{
					const size_t From = Below(Donor.size());
					const size_t Length = std::min<size_t>(Donor.size() - From, 1 + Below(64));
					Bytes.insert(Bytes.begin() + At, Donor.begin() + From, Donor.begin() + From + Length);
					break;
				}
				}
			}
			return Bytes;
		}

		// Text as a hand or a paste would get it wrong.
		std::string MutateText(std::string Text)
		{
			static const std::string Fragments[] = {"(", ")", ",", "=", "\"", "\\", "\\x0", "\\q", "None", "1e39", "1e-50", "-", "0x", "+",
				"99999999999999999999", "Children=(", "(Children=((Children=((", std::string(1, '\0'), "\t", " ",
				"Value=", "X=", "Weight=", "Home", "7", "Loud", "True", "/Script/CoreUObjectFixtures.FixturePart", "/Nowhere.Thing", "nan",
				"-inf", "\"snan(0x1)\""};
			for (uint32_t Count = 1 + Below(3); Count > 0; --Count)
			{
				const size_t At = Text.empty() ? 0 : Below(Text.size());
				switch (Text.empty() ? 1 : Below(5))
				{
				case 0: Text.erase(At, 1 + Below(8)); break;
				case 1: Text.insert(At, Fragments[Below(std::size(Fragments))]); break;
				case 2: Text.insert(At, Text.substr(Below(Text.size()), 1 + Below(16))); break;
				case 3: Text[At] = char(Below(256)); break;
				case 4: Text.resize(At); break;
				}
			}
			return Text;
		}

	private:
		std::mt19937 Random; // its sequence is fixed by the standard, whatever the library
	};

	// The text of every value a load takes or leaves whole, by its path: the
	// object's members, the members of its structures and of the sub-objects it
	// holds inline, each with the object it belongs to.
	struct FSnapshotEntry
	{
		const UObject* Owner;
		FString Text;
	};
	using FSnapshot = std::map<std::string, FSnapshotEntry>;

	void SnapshotMembers(const UStruct* Struct, const void* Data, const UObject* Owner, const FString& Path, int32 Level, FSnapshot& Out)
	{
		if (Level > 8) return;
		for (const FProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				const FString MemberPath =
					Path + "." + Property->GetName() + (Property->ArrayDim > 1 ? FString::Printf("[%d]", Index) : FString());
				const void* Value = Property->ContainerPtrToValuePtr(Data, Index);
				FString Text;
				Property->ExportTextItem_Direct(Text, Value);
				Out[std::string(MemberPath.View())] = FSnapshotEntry{Owner, Text};
				if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
				{
					SnapshotMembers(StructProperty->Struct, Value, Owner, MemberPath, Level + 1, Out);
				}
				const FObjectProperty* Reference = CastField<FObjectProperty>(Property);
				const UObject* Inline =
					Reference && Property->HasAnyPropertyFlags(CPF_InstancedReference) ? Reference->GetObjectPropertyValue(Value) : nullptr;
				if (Inline && Inline->GetOuter() == Owner) SnapshotMembers(Inline->GetClass(), Inline, Inline, MemberPath, Level + 1, Out);
			}
		}
	}

	FSnapshot Snapshot(const UObject* Object)
	{
		FSnapshot Out;
		SnapshotMembers(Object->GetClass(), Object, Object, Object->GetClass()->GetName(), 0, Out);
		return Out;
	}

	TArray<const UObject*> ObjectsInside(const UObject* Object)
	{
		TArray<const UObject*> Found;
		Found.Add(Object);
		for (int32 Index = 0; Index < Found.Num(); ++Index)
			ForEachObjectWithOuter(Found[Index], [&Found](UObject* Inner) { Found.Add(Inner); });
		return Found;
	}

	class SavedFormFuzz : public ValuesFixture
	{
	protected:
		// Objects that saved forms name by path get names that no earlier test
		// changes: the mutants are the same however the tests run.
		void SetUp() override
		{
			ValuesFixture::SetUp();
			Listener = static_cast<UFixtureListener*>(StaticConstructObject_Internal(Listener->GetClass(), nullptr, "FuzzListener"));
			Handler = StaticConstructObject_Internal(Handler->GetClass(), nullptr, "FuzzHandler");
			Corpus = NewFilledValues(nullptr, "FuzzCorpus");
			Corpus->Flags = EFixtureFlags(3);
			Corpus->Aliases.Add("Work", "office");
			Corpus->Tree.Value = 1;
			Corpus->Tree.Children.AddDefaulted_GetRef().Value = 2;
			Corpus->Tree.Children[0].Children.AddDefaulted_GetRef().Value = 3;
			Corpus->Part->Link = Corpus->Parts[1];
		}
		void TearDown() override
		{
			for (UObject* Object : {static_cast<UObject*>(Corpus), static_cast<UObject*>(Listener), Handler})
				Object->ConditionalBeginDestroy();
		}

		// Loads Bytes into a target holding values of its own and checks what became of them.
		void CheckLoad(const TArray<uint8>& Bytes, const std::string& Case)
		{
			UFixtureValues* Target = NewFilledValues();
			const FSnapshot Before = Snapshot(Target);
			const TArray<const UObject*> InsideBefore = ObjectsInside(Target);
			FObjectReader Reader(Target, Bytes);
			const FSnapshot After = Snapshot(Target);
			Refused += !Reader.GetErrors().IsEmpty();
			if (Reader.GetErrors().IsEmpty())
			{
				// Loaded whole: what a load takes, a save keeps.
				TArray<uint8> Saved;
				FObjectWriter Writer(Target, Saved, false);
				ASSERT_TRUE(Writer.GetErrors().IsEmpty()) << Case << *Writer.GetErrors()[0];
				UFixtureValues* Again = NewValues();
				FObjectReader AgainReader(Again, Saved);
				ASSERT_TRUE(AgainReader.GetErrors().IsEmpty()) << Case << *AgainReader.GetErrors()[0];
				Again->ConditionalBeginDestroy();
			}
			static const std::regex Whole(R"(^FixtureValues: the saved data is cut short or malformed; nothing of it was loaded$)");
			static const std::regex Member(R"(^(FixtureValues[.\[][^:]*): .+; it was left as it was$)");
			static const std::regex Inside(R"(^FixtureValues[.\[][^:]*: .+; (FixtureValues[.\[][^ ]*) was left as it was$)");
			static const std::regex Twice(R"(^FixtureValues[.\[][^:]*: is saved twice; the first copy was loaded and the second skipped$)");
			for (const FString& Error : Reader.GetErrors())
			{
				const std::string Text(Error.View());
				std::smatch Match;
				if (std::regex_match(Text, Whole))
				{
					ASSERT_TRUE(Reader.IsError()) << Case;
					ASSERT_TRUE(ObjectsInside(Target) == InsideBefore) << Case << "\n" << Text;
					for (const auto& [Path, Entry] : Before) ASSERT_EQ(After.at(Path).Text, Entry.Text) << Case << "\n" << Path;
					continue;
				}
				if (std::regex_match(Text, Twice))
				{
					// A copy loaded is told only of a load that was kept.
					ASSERT_FALSE(Reader.IsError()) << Case << "\n" << Text;
					continue;
				}
				ASSERT_TRUE(std::regex_match(Text, Match, Member) || std::regex_match(Text, Match, Inside))
					<< Case << "\nunlocated: " << Text;
				// A value left as it was, in an object that the load did not replace.
				const auto Was = Before.find(Match[1].str());
				const auto Is = After.find(Match[1].str());
				if (Was != Before.end() && Is != After.end() && Was->second.Owner == Is->second.Owner)
				{
					ASSERT_EQ(Is->second.Text, Was->second.Text) << Case << "\n" << Text;
				}
			}
			Target->ConditionalBeginDestroy();
		}
		// A value of every kind, sub-objects inline among them.
		UFixtureValues* Corpus = nullptr;
		int32 Refused = 0;

		// Imports Text into Name of a target holding values of its own.
		void CheckImport(const char* Name, const std::string& Text, const std::string& Case)
		{
			UFixtureValues* Target = NewFilledValues();
			const FProperty* Imported = Property(Name);
			void* Value = Imported->ContainerPtrToValuePtr(Target);
			FString Before, After, Error;
			Imported->ExportTextItem_Direct(Before, Value);
			if (Imported->ImportText_Direct(Text, Value, Error))
			{
				// Taken whole: what was taken writes as text that reads back as itself.
				Imported->ExportTextItem_Direct(After, Value);
				UFixtureValues* Again = NewValues();
				void* Copy = Imported->ContainerPtrToValuePtr(Again);
				ASSERT_TRUE(Imported->ImportText_Direct(After.View(), Copy, Error)) << Case << "\nexported as " << After.View() << "\n"
																					<< *Error;
				ASSERT_TRUE(Imported->Identical(Copy, Value)) << Case << "\nexported as " << After.View();
				Again->ConditionalBeginDestroy();
			}
			else
			{
				static const std::regex Located(R"(^FixtureValues\.[A-Za-z_]+: column ([0-9]+): .+$)");
				std::smatch Match;
				const std::string Message(Error.View());
				ASSERT_TRUE(std::regex_match(Message, Match, Located)) << Case << "\nunlocated: " << Message;
				const size_t Column = std::stoul(Match[1].str());
				ASSERT_TRUE(Column >= 1 && Column <= Text.size() + 1) << Case << "\n" << Message;
				Imported->ExportTextItem_Direct(After, Value);
				ASSERT_EQ(After, Before) << Case << "\n" << Message;
			}
			Target->ConditionalBeginDestroy();
		}
	};
}

TEST_F(SavedFormFuzz, MutantSavedFormsLoadWholeOrAreRefusedWhereTheyAreWrong)
{
	std::vector<std::vector<uint8>> Forms;
	for (const bool bDoDelta : {false, true})
	{
		TArray<uint8> Bytes;
		FObjectWriter Writer(Corpus, Bytes, bDoDelta);
		ASSERT_TRUE(Writer.GetErrors().IsEmpty());
		Forms.emplace_back(Bytes.begin(), Bytes.end());
	}
	constexpr int32 MutantsPerForm = 600;
	FMutantMaker Maker(20261216);
	for (size_t Form = 0; Form < Forms.size(); ++Form)
	{
		for (int32 Index = 0; Index < MutantsPerForm; ++Index)
		{
			const std::vector<uint8> Mutant = Maker.MutateBytes(Forms[Form], Forms[(Form + 1) % Forms.size()]);
			const TArray<uint8> Bytes(Mutant.data(), int32(Mutant.size()));
			CheckLoad(Bytes, "mutant " + std::to_string(Index) + " of form " + std::to_string(Form));
			if (HasFatalFailure()) return;
		}
	}
	// Most mutants break something; a run that refuses none has stopped mutating.
	EXPECT_GT(Refused, MutantsPerForm);
}

TEST_F(SavedFormFuzz, MutantTextImportsWhollyOrIsRefusedAtAColumn)
{
	const char* const Properties[] = {"Count", "Ratio", "Precise", "bNative", "Id", "Label", "Color", "Shape", "Flags", "Row", "Plain",
		"PartClass", "Numbers", "Rows", "Words", "Places", "Aliases", "Nickname", "Tree", "Query", "OnChanged"};
	constexpr int32 MutantsPerProperty = 100;
	FMutantMaker Maker(20261217);
	for (const char* Name : Properties)
	{
		FString Text;
		Property(Name)->ExportTextItem_Direct(Text, Property(Name)->ContainerPtrToValuePtr(Corpus));
		for (int32 Index = 0; Index < MutantsPerProperty; ++Index)
		{
			const std::string Mutant = Maker.MutateText(std::string(Text.View()));
			CheckImport(Name, Mutant, std::string("mutant ") + std::to_string(Index) + " of " + Name + ": " + Mutant);
			if (HasFatalFailure()) return;
		}
	}
}
