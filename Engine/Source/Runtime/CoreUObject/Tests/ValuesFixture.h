#pragma once

#include "FixtureListener.h"
#include "FixtureModule.h"
#include "FixtureValues.h"
#include "UObject/Interface.h"

// A tree Levels nodes deep, each node holding one child, built by moves: a copy
// would recurse as deep as the tree goes.
template <typename NodeType = FFixtureNode>
NodeType DeepTree(int32 Levels)
{
	NodeType Node;
	for (int32 Level = 1; Level < Levels; ++Level)
	{
		NodeType Parent;
		Parent.Children.Add(std::move(Node));
		Node = std::move(Parent);
	}
	return Node;
}

// The nodes from Tree down its first children.
inline int32 TreeDepth(const FFixtureNode& Tree)
{
	int32 Depth = 1;
	for (const FFixtureNode* Node = &Tree; !Node->Children.IsEmpty(); Node = &Node->Children[0]) ++Depth;
	return Depth;
}

// Empties a tree node by node, where its destructor would recurse as deep as it goes.
inline void Dismantle(FFixtureNode& Tree)
{
	TArray<FFixtureNode> Pending = std::move(Tree.Children);
	while (!Pending.IsEmpty())
	{
		FFixtureNode Node = std::move(Pending.Last());
		Pending.RemoveAt(Pending.Num() - 1);
		for (FFixtureNode& Child : Node.Children) Pending.Add(std::move(Child));
	}
}

// Objects of the fixture that holds one property of each kind.
class ValuesFixture : public ::testing::Test
{
protected:
	void SetUp() override
	{
		LoadFixtureModule();
		ValuesClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureValues");
		PartClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixturePart");
		Listener = NewFixtureObject<UFixtureListener>("FixtureListener");
		Handler = NewFixtureObject<UObject>("FixtureHandler");
	}

	UFixtureValues* NewValues(UObject* Outer = nullptr, FName Name = NAME_None) const
	{
		return static_cast<UFixtureValues*>(StaticConstructObject_Internal(ValuesClass, Outer, Name));
	}
	UFixturePart* NewPart(UObject* Outer, const char* Name, int32 Depth) const
	{
		UFixturePart* Part = static_cast<UFixturePart*>(StaticConstructObject_Internal(PartClass, Outer, FName(Name)));
		Part->Depth = Depth;
		return Part;
	}
	template <typename T>
	T* NewFixtureObject(const char* Name) const
	{
		const FString Path = FString("/Script/CoreUObjectFixtures.") + Name;
		return static_cast<T*>(NewObject<UObject>(nullptr, FindChecked<UClass>(Path.View())));
	}
	FProperty* Property(const char* Name) const
	{
		FProperty* Found = ValuesClass->FindPropertyByName(Name);
		EXPECT_TRUE(Found) << Name;
		return Found;
	}

	// Every property away from its default: parts held through instanced
	// references (one with a part of its own), references to other objects,
	// delegates bound to a listener.
	UFixtureValues* NewFilledValues(UObject* Outer = nullptr, FName Name = NAME_None) const
	{
		UFixtureValues* Values = NewValues(Outer, Name);
		Values->Tiny = -8;
		Values->Short = -1600;
		Values->Count = 42;
		Values->Big = -(int64(1) << 40);
		Values->Byte = 200;
		Values->UShort = 60000;
		Values->UCount = 4000000000u;
		Values->Huge = ~uint64(0);
		Values->Ratio = 0.1f;
		Values->Precise = 1.0 / 3.0;
		Values->bNative = true;
		Values->bBitB = 1;
		Values->Id = "Key";
		Values->Label = "a \"quoted\" line\n\tand more";
		Values->Title = FText::FromString("Title");
		Values->Color = EFixtureColor::Blue;
		Values->Shape = EFixtureShape::Square;
		Values->Row.Id = "RowId";
		Values->Row.Tags = {"x", "y"};
		Values->Row.Counts.Add("One", 1);
		Values->Row.Names.Add("N");
		Values->Row.Weight = 2.5f;
		Values->Row.Color = EFixtureColor::Red;
		Values->Row.bFlagA = 1;
		Values->Row.bFlagB = 0;
		Values->Row.Location = FVector(4.0, 5.0, 6.0);
		Values->Fixed[0] = 1;
		Values->Fixed[2] = 3;
		Values->Plain = Listener;
		Values->Weak = Listener;
		Values->Soft = TSoftObjectPtr<UObject>(FSoftObjectPath(FString("/Game/Maps/NotLoaded.NotLoaded")));
		Values->SoftClass = TSoftClassPtr<UObject>(PartClass);
		Values->PartClass = PartClass;
		Values->Handler.ObjectPointer = Handler;
		Values->Handler.InterfacePointer =
			Handler->GetInterfaceAddress(FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureNotifyHandler"));
		Values->Part = NewPart(Values, "Part", 1);
		Values->Part->Child = NewPart(Values->Part, "Child", 2);
		Values->Parts = {NewPart(Values, "First", 3), NewPart(Values, "Second", 4)};
		Values->Numbers = {3, 1, 4};
		// Through the property: the rows' constructor lives in the fixture module.
		FScriptArrayHelper(CastField<FArrayProperty>(Property("Rows")), &Values->Rows).AddValues(2);
		Values->Rows[1].Tags = {"z"};
		Values->Words = {"alpha", "beta"};
		Values->Places.Add("Home", FVector(1.0, 0.0, 0.0));
		Values->Nickname = FString("Bob");
		Values->Query.BindUFunction(Listener, "AnswerQuery");
		FScriptDelegate Changed;
		Changed.BindUFunction(Listener, "HandleChanged");
		Values->OnChanged.Add(Changed);
		Values->Scratch = 99;
		Values->Count_IsSet = true;
		return Values;
	}

	UClass* ValuesClass = nullptr;
	UClass* PartClass = nullptr;
	UFixtureListener* Listener = nullptr;
	UObject* Handler = nullptr;
};
