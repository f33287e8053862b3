// The one walk over the values nested in a value, and every visitor of it.
#include "CapturedErrors.h"
#include "ModuleTest.h"
#include "UObject/NestedValues.h"
#include "UObject/ObjectReferenceRemap.h"
#include "UObject/ReplicatedValues.h"
#include "ValuesFixture.h"
#include <set>

namespace
{
	class NestedValues : public ValuesFixture
	{
	protected:
		// An object with Item put in the second of its Items.
		UFixtureValues* ValuesWith(void (*Put)(FFixtureItemPlaces&, const FFixtureItem&), const FFixtureItem& Item) const
		{
			UFixtureValues* Values = NewValues();
			Put(Values->Items[1], Item);
			return Values;
		}
	};

	// One place a value nests in FFixtureItemPlaces: its path from the object's Items,
	// how the dump shows it, how to put an item there and find it again.
	struct FItemPlace
	{
		const char* Name;
		const char* Path;
		const char* Shown;
		// Whether replication takes an item there member by member, each side keeping
		// its unsent members: as a member or an array element, not inside a set, map or optional.
		bool bSentByMember;
		void (*Put)(FFixtureItemPlaces& Places, const FFixtureItem& Item);
		const FFixtureItem& (*Find)(const FFixtureItemPlaces& Places);
	};

	const FItemPlace ItemPlaces[] = {
		{"member", "Items[1].Member", R"("Member":<item>)", true,
			[](FFixtureItemPlaces& Places, const FFixtureItem& Item) { Places.Member = Item; },
			[](const FFixtureItemPlaces& Places) -> const FFixtureItem& { return Places.Member; }},
		{"fixed array element", "Items[1].Fixed[1]", R"("Fixed":[<default>,<item>])", true,
			[](FFixtureItemPlaces& Places, const FFixtureItem& Item) { Places.Fixed[1] = Item; },
			[](const FFixtureItemPlaces& Places) -> const FFixtureItem& { return Places.Fixed[1]; }},
		{"array element", "Items[1].Array[0]", R"("Array":[<item>])", true,
			[](FFixtureItemPlaces& Places, const FFixtureItem& Item) { Places.Array.Add(Item); },
			[](const FFixtureItemPlaces& Places) -> const FFixtureItem& { return Places.Array[0]; }},
		{"set element", "Items[1].Set[0]", R"("Set":[<item>])", false,
			[](FFixtureItemPlaces& Places, const FFixtureItem& Item) { Places.Set.Add(Item); },
			[](const FFixtureItemPlaces& Places) -> const FFixtureItem& { return *Places.Set.begin(); }},
		{"map key", "Items[1].Map[0]", R"("Map":[[<item>,<default>]])", false,
			[](FFixtureItemPlaces& Places, const FFixtureItem& Item) { Places.Map.Add(Item, FFixtureItem()); },
			[](const FFixtureItemPlaces& Places) -> const FFixtureItem& { return Places.Map.begin()->Key; }},
		{"map value", "Items[1].Map[0]", R"("Map":[[<default>,<item>]])", false,
			[](FFixtureItemPlaces& Places, const FFixtureItem& Item) { Places.Map.Add(FFixtureItem(), Item); },
			[](const FFixtureItemPlaces& Places) -> const FFixtureItem& { return Places.Map.begin()->Value; }},
		{"optional value", "Items[1].Optional", R"("Optional":<item>)", false,
			[](FFixtureItemPlaces& Places, const FFixtureItem& Item) { Places.Optional.Emplace(Item); },
			[](const FFixtureItemPlaces& Places) -> const FFixtureItem& { return Places.Optional.GetValue(); }},
	};

	// Text with each "<item>" and "<default>" spelled out.
	std::string Spelled(std::string Text, const std::string& Item, const std::string& Default)
	{
		for (const auto& [Mark, Spelling] : {std::pair{std::string("<item>"), Item}, std::pair{std::string("<default>"), Default}})
		{
			for (size_t At = Text.find(Mark); At != std::string::npos; At = Text.find(Mark, At + Spelling.size()))
				Text.replace(At, Mark.size(), Spelling);
		}
		return Text;
	}

	const char* PlaceName(ENestedPlace Place)
	{
		switch (Place)
		{
		case ENestedPlace::Start: return "start";
		case ENestedPlace::Member: return "member";
		case ENestedPlace::FixedArrayElement: return "fixed array element";
		case ENestedPlace::ArrayElement: return "array element";
		case ENestedPlace::SetElement: return "set element";
		case ENestedPlace::MapKey: return "map key";
		case ENestedPlace::MapValue: return "map value";
		case ENestedPlace::OptionalValue: return "optional value";
		}
		return "?";
	}

	std::string Shown(const FNestedValue& Nested)
	{
		return std::string(PlaceName(Nested.Place)) + " '" + std::string(Nested.Path.ToString().View()) + "' " +
			std::string(Nested.Property->GetCPPType().View());
	}
}

// Each visitor meets every kind of property and an item in each place a value
// nests, and does its part there: a kind or place one of them forgets fails here.
TEST_F(NestedValues, EveryVisitorDoesItsPartForEveryKindInEveryPlace)
{
	// Every kind of reference is remapped, an interface with its interface part.
	UFixtureValues* Filled = NewFilledValues();
	UObject* OtherHandler = NewFixtureObject<UObject>("FixtureHandler");
	std::set<std::string> RemappedKinds;
	for (TFieldIterator<FProperty> It(ValuesClass); It; ++It)
	{
		RemapObjectReferences(FNestedStart::PropertyIn(*It, Filled), [&](const FProperty* Reference, UObject* Referenced) {
			RemappedKinds.insert(std::string(Reference->GetClass()->Name));
			return Referenced == Handler ? OtherHandler : Referenced;
		});
	}
	EXPECT_EQ(RemappedKinds,
		(std::set<std::string>{"ObjectProperty", "WeakObjectProperty", "SoftClassProperty", "ClassProperty", "InterfaceProperty"}));
	EXPECT_EQ(Filled->Handler.ObjectPointer, OtherHandler);
	EXPECT_EQ(Filled->Handler.InterfacePointer,
		OtherHandler->GetInterfaceAddress(FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureNotifyHandler")));

	// Every kind of enumeration is checked by a receiver; bit flags combine.
	const auto OfNoEntry = [&](const char* Name, uint8 Number) {
		UFixtureValues* Values = NewValues();
		*Property(Name)->ContainerPtrToValuePtr<uint8>(Values) = Number;
		return FindValueOfNoEntry(FNestedStart::PropertyIn(Property(Name), Values));
	};
	EXPECT_EQ(OfNoEntry("Color", 9), FString("Color holds 9, which is no entry of EFixtureColor"));
	EXPECT_EQ(OfNoEntry("Shape", 7), FString("Shape holds 7, which is no entry of EFixtureShape"));
	EXPECT_EQ(OfNoEntry("Flags", 3), FString());
	EXPECT_EQ(OfNoEntry("Flags", 16), FString("Flags holds 16, which is no entry of EFixtureFlags"));

	const FProperty* Items = Property("Items");
	const FString ListenerPath = Listener->GetPathName();
	for (const FItemPlace& Place : ItemPlaces)
	{
		SCOPED_TRACE(Place.Name);
		FFixtureItem Item;
		Item.Object = Listener;
		Item.Color = EFixtureColor::Blue;
		Item.Local = 3;

		// Duplication and replication remap the references they copy.
		UFixtureValues* Remapped = ValuesWith(Place.Put, Item);
		EXPECT_TRUE(RemapObjectReferences(FNestedStart::PropertyIn(Items, Remapped),
			[&](const FProperty*, UObject* Referenced) { return Referenced == Listener ? Handler : Referenced; }));
		EXPECT_EQ(Place.Find(Remapped->Items[1]).Object, Handler);

		// The dump shows it.
		const std::string Json = ReflectionTest::ValueText(ValuesWith(Place.Put, Item), "Items");
		const std::string Shown =
			"{\"Object\":\"" + std::string(ListenerPath.View()) + "\",\"Color\":\"Blue\",\"Local\":3,\"Children\":[]}";
		const std::string Default = R"({"Object":null,"Color":"Red","Local":0,"Children":[]})";
		EXPECT_NE(Json.find(Spelled(Place.Shown, Shown, Default)), std::string::npos) << Json;

		// A receiver refuses an enumeration value that no entry has.
		FFixtureItem OfNoEntry;
		OfNoEntry.Color = EFixtureColor(9);
		EXPECT_EQ(FindValueOfNoEntry(FNestedStart::PropertyIn(Items, ValuesWith(Place.Put, OfNoEntry))),
			FString(Place.Path) + ".Color holds 9, which is no entry of EFixtureColor");

		// A console command takes no "_MAX" entry, which the text form takes.
		const auto Command = [&](EFixtureColor Color, FString& OutError) {
			FFixtureItem Commanded;
			Commanded.Color = Color;
			FString Line("SetItems ");
			Items->ExportTextItem_Direct(Line, &ValuesWith(Place.Put, Commanded)->Items[1]);
			UFixtureValues* Values = NewValues();
			EXPECT_TRUE(Values->CallFunctionByNameWithArguments(*Line, OutError));
			return Values;
		};
		FString Error;
		EXPECT_EQ(Place.Find(Command(EFixtureColor::Blue, Error)->Items[0]).Color, EFixtureColor::Blue);
		EXPECT_TRUE(Error.IsEmpty()) << *Error;
		Command(EFixtureColor(6), Error);
		EXPECT_TRUE(Error.Contains("is not a valid FFixtureItemPlaces for parameter NewItems")) << *Error;

		// Replication sends everything but the members marked NotReplicated, where it
		// takes a value member by member: there each side keeps its own, and a new
		// element starts with its defaults.
		FFixtureItem ClientItem = Item, ServerItem = Item;
		ClientItem.Color = EFixtureColor::Red;
		ServerItem.Local = 4;
		const UFixtureValues* Server = ValuesWith(Place.Put, ServerItem);
		UFixtureValues* Client = ValuesWith(Place.Put, ClientItem);
		EXPECT_FALSE(IdenticalWhenSent(Items, &Client->Items[1], &Server->Items[1]));
		CopyWhenSent(Items, &Client->Items[1], &Server->Items[1]);
		EXPECT_TRUE(IdenticalWhenSent(Items, &Client->Items[1], &Server->Items[1]));
		EXPECT_EQ(Place.Find(Client->Items[1]).Color, EFixtureColor::Blue);
		EXPECT_EQ(Place.Find(Client->Items[1]).Local, Place.bSentByMember ? 3 : 4);
		UFixtureValues* NewClient = NewValues();
		CopyWhenSent(Items, &NewClient->Items[1], &Server->Items[1]);
		ASSERT_TRUE(IdenticalWhenSent(Items, &NewClient->Items[1], &Server->Items[1]));
		EXPECT_EQ(Place.Find(NewClient->Items[1]).Local, Place.bSentByMember ? 0 : 4);

		// Duplication copies values that nest as deep as values may, and refuses deeper ones.
		using UE::ValueNesting::MaxDepth;
		UFixtureValues* Deepest = ValuesWith(Place.Put, DeepTree<FFixtureItem>(MaxDepth - 1));
		const UFixtureValues* Copy = DuplicateObject(Deepest, nullptr);
		ASSERT_TRUE(Copy);
		EXPECT_TRUE(Place.Find(Copy->Items[1]) == Place.Find(Deepest->Items[1]));
		UFixtureValues* TooDeep = ValuesWith(Place.Put, DeepTree<FFixtureItem>(MaxDepth));
		FString TooDeepPath(Place.Path);
		for (int32 Level = 1; Level < MaxDepth; ++Level) TooDeepPath += ".Children[0]";
		const std::string TooDeepError = std::string(TooDeepPath.View()) + " nests structures deeper than 64 levels";
		FCapturedErrors Captured;
		EXPECT_EQ(DuplicateObject(TooDeep, nullptr), nullptr);
		EXPECT_NE(Captured.End().find(": FixtureValues." + TooDeepError), std::string::npos) << TooDeepError;

		// A receiver refuses them, and the dump shows null where they go too deep.
		EXPECT_EQ(FindValueOfNoEntry(FNestedStart::PropertyIn(Items, TooDeep)), FString(TooDeepError));
		EXPECT_NE(ReflectionTest::ValueText(TooDeep, "Items").find(R"("Children":[null])"), std::string::npos);
	}
}

// Values before those inside them; a structure's members in declaration order, its
// supers' first; a map's pairs key then value; an optional's value at its own path.
TEST_F(NestedValues, TheWalkShowsEachValueBeforeThoseInsideIt)
{
	UFixtureValues* Values = NewFilledValues();
	std::vector<std::string> Seen;
	EXPECT_EQ(VisitNestedValues(FNestedStart::ValueAt(Property("Row"), &Values->Row),
				  [&Seen](const FNestedValue& Nested) {
					  Seen.push_back(Shown(Nested));
					  return ENestedVisit::Continue;
				  })
				  .End,
		ENestedWalk::Done);
	const std::vector<std::string> Expected = {"start '' FFixtureDerivedRow", "member '.Id' FName", "member '.Tags' TArray<FString>",
		"array element '.Tags[0]' FString", "array element '.Tags[1]' FString", "member '.Counts' TMap<FName, int32>",
		"map key '.Counts[0]' FName", "map value '.Counts[0]' int32", "member '.Names' TSet<FName>", "set element '.Names[0]' FName",
		"member '.Weight' TOptional<float>", "optional value '.Weight' float", "member '.Color' EFixtureColor", "member '.bFlagA' uint8",
		"member '.bFlagB' uint8", "member '.Location' FVector", "member '.Location.X' double", "member '.Location.Y' double",
		"member '.Location.Z' double"};
	EXPECT_EQ(Seen, Expected);

	// What a visitor skips or stops at.
	Seen.clear();
	EXPECT_EQ(VisitNestedValues(FNestedStart::ValueAt(Property("Row"), &Values->Row),
				  [&Seen](const FNestedValue& Nested) {
					  Seen.push_back(Shown(Nested));
					  if (Nested.Place == ENestedPlace::Start) return ENestedVisit::Continue;
					  return Nested.Property->GetFName() == FName("Counts") ? ENestedVisit::Stop : ENestedVisit::SkipInside;
				  })
				  .End,
		ENestedWalk::Stopped);
	EXPECT_EQ(Seen, (std::vector<std::string>{Expected[0], Expected[1], Expected[2], Expected[5]}));
}

// From a whole property, a fixed array is one value with its elements inside it,
// left after them; from one element, that element, named with its index.
TEST_F(NestedValues, TheWalkShowsAFixedArrayBeforeItsElements)
{
	UFixtureValues* Values = NewFilledValues();
	std::vector<std::string> Seen;
	const auto Visit = [&Seen](const FNestedValue& Nested) {
		Seen.push_back(Shown(Nested) + (Nested.IsFixedArray() ? " whole" : ""));
		return ENestedVisit::Continue;
	};
	const auto Leave = [&Seen](const FNestedValue& Nested) { Seen.push_back("left '" + std::string(Nested.Path.ToString().View()) + "'"); };
	EXPECT_EQ(VisitNestedValues(FNestedStart::PropertyIn(Property("Fixed"), Values), Visit, Leave).End, ENestedWalk::Done);
	EXPECT_EQ(Seen,
		(std::vector<std::string>{"start 'Fixed' int32 whole", "fixed array element 'Fixed[0]' int32", "left 'Fixed[0]'",
			"fixed array element 'Fixed[1]' int32", "left 'Fixed[1]'", "fixed array element 'Fixed[2]' int32", "left 'Fixed[2]'",
			"left 'Fixed'"}));

	Seen.clear();
	EXPECT_EQ(VisitNestedValues(FNestedStart::ElementIn(Property("Fixed"), Values, 2), Visit).End, ENestedWalk::Done);
	EXPECT_EQ(Seen, (std::vector<std::string>{"start 'Fixed[2]' int32"}));
}

// Over types, each property once; a structure inside itself is shown but not entered.
TEST_F(NestedValues, TheWalkOverTypesEntersAStructureInsideItselfOnce)
{
	std::vector<std::string> Seen;
	EXPECT_EQ(VisitNestedProperties(Property("Tree"),
				  [&Seen](const FNestedValue& Nested) {
					  EXPECT_EQ(Nested.Value, nullptr);
					  Seen.push_back(Shown(Nested));
					  return ENestedVisit::Continue;
				  })
				  .End,
		ENestedWalk::Done);
	EXPECT_EQ(Seen,
		(std::vector<std::string>{"start '' FFixtureNode", "member '.Value' int32", "member '.Children' TArray<FFixtureNode>",
			"array element '.Children' FFixtureNode"}));

	// The kinds whose values hold others, which questions about types ask the walk
	// about, are those it enters.
	for (TFieldIterator<FProperty> It(ValuesClass); It; ++It)
	{
		int32 Properties = 0;
		VisitNestedProperties(*It, [&Properties](const FNestedValue&) {
			++Properties;
			return ENestedVisit::Continue;
		});
		EXPECT_EQ(HoldsNestedValues(*It), Properties > 1) << *It->GetName();
	}
}

// In step with a second value: the same member, the element at the same index, the
// equal set element, the value under the equal key; none where the second has none.
TEST_F(NestedValues, AWalkInStepPairsEachValueWithItsCounterpart)
{
	UFixtureValues* Values = NewFilledValues();
	UFixtureValues* Other = NewFilledValues();
	Values->Words = {"alpha", "beta"};
	Other->Words = {"beta", "gamma"};
	Values->Aliases = {{"Home", "home"}, {"Work", "work"}};
	Other->Aliases = {{"Work", "office"}, {"Home", "house"}, {"Shop", "shop"}};
	Values->Numbers = {3, 1, 4};
	Other->Numbers = {5};
	Other->Nickname.Reset();
	std::vector<std::string> Pairs;
	for (const char* Name : {"Words", "Aliases", "Numbers", "Nickname"})
	{
		const FProperty* Container = Property(Name);
		VisitNestedValues(FNestedStart::PropertyIn(Container, Values, Other), [&](const FNestedValue& Nested) {
			if (Nested.Place == ENestedPlace::Start) return ENestedVisit::Continue;
			FString Text;
			Nested.Property->ExportTextItem_Direct(Text, Nested.Value);
			Text += " with ";
			if (Nested.Other) Nested.Property->ExportTextItem_Direct(Text, Nested.Other);
			else Text += "none";
			Pairs.push_back(std::string(Text.View()));
			return ENestedVisit::Continue;
		});
	}
	EXPECT_EQ(Pairs,
		(std::vector<std::string>{R"("alpha" with none)", R"("beta" with "beta")", R"("Home" with "Home")", R"("home" with "house")",
			R"("Work" with "Work")", R"("work" with "office")", "3 with 5", "1 with none", "4 with none", R"("Bob" with none)"}));
}

// A changed set element or map key is found again where its hash puts it, once.
TEST_F(NestedValues, ASetElementOrMapKeyChangedIsRehashed)
{
	UFixtureValues* Values = NewFilledValues();
	Values->Words = {"alpha", "beta", "gamma"};
	Values->Aliases = {{"Home", "house"}, {"Work", "office"}};
	const auto Rename = [](const FNestedValue& Nested) {
		const FString* Text = CastField<FStrProperty>(Nested.Property) ? static_cast<const FString*>(Nested.Value) : nullptr;
		if (Text && *Text == FString("alpha")) *static_cast<FString*>(Nested.ToChange()) = "beta";
		if (Text && *Text == FString("Home")) *static_cast<FString*>(Nested.ToChange()) = "Away";
		return ENestedVisit::Continue;
	};
	EXPECT_EQ(ChangeNestedValues(FNestedStart::PropertyIn(Property("Words"), Values), Rename).End, ENestedWalk::Done);
	EXPECT_EQ(ChangeNestedValues(FNestedStart::PropertyIn(Property("Aliases"), Values), Rename).End, ENestedWalk::Done);
	EXPECT_EQ(Values->Words.Num(), 2);
	EXPECT_TRUE(Values->Words.Contains("beta") && Values->Words.Contains("gamma"));
	EXPECT_EQ(Values->Aliases.Num(), 2);
	ASSERT_TRUE(Values->Aliases.Find("Away"));
	EXPECT_EQ(*Values->Aliases.Find("Away"), FString("house"));
	EXPECT_FALSE(Values->Aliases.Contains("Home"));
}

// A structure as deep as values nest is shown but not entered: the walk ends there,
// rather than run the stack out, and says where.
TEST_F(NestedValues, TheWalkEndsAtAStructureNestedTooDeep)
{
	using UE::ValueNesting::MaxDepth;
	UFixtureValues* Values = NewValues();
	for (const int32 Levels : {MaxDepth, MaxDepth + 1, 10000})
	{
		Values->Tree = DeepTree(Levels);
		int32 Shown = 0;
		const FNestedWalkResult Walk =
			VisitNestedValues(FNestedStart::PropertyIn(Property("Tree"), Values), [&](const FNestedValue& Nested) {
				if (CastField<FStructProperty>(Nested.Property)) ++Shown;
				return ENestedVisit::Continue;
			});
		EXPECT_EQ(Walk.End, Levels > MaxDepth ? ENestedWalk::TooDeep : ENestedWalk::Done) << Levels;
		EXPECT_EQ(Shown, std::min(Levels, MaxDepth + 1)) << Levels;
		FString TooDeep;
		if (Levels > MaxDepth) TooDeep = "Tree";
		for (int32 Level = 0; Level < MaxDepth && Levels > MaxDepth; ++Level) TooDeep += ".Children[0]";
		EXPECT_EQ(Walk.TooDeepPath, TooDeep) << Levels;
		EXPECT_EQ(Walk.TooDeepError(), TooDeep.IsEmpty() ? FString() : TooDeep + " nests structures deeper than 64 levels") << Levels;
		Dismantle(Values->Tree);
	}
}
