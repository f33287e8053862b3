#include "CoreMinimal.h"
#include "Templates/Function.h"
#include <gtest/gtest.h>

TEST(TArray, GrowsCopiesAndRemovesStrings)
{
	TArray<FString> Items;
	for (int32 Index = 0; Index < 100; ++Index) Items.Add(FString::Printf("item %d", Index));
	TArray<FString> Copy = Items;
	Copy.RemoveAt(10, 80);
	ASSERT_EQ(Copy.Num(), 20);
	EXPECT_EQ(Copy[9], "item 9");
	EXPECT_EQ(Copy[10], "item 90");
	EXPECT_EQ(Items.Num(), 100);
	Copy.Insert("first", 0);
	EXPECT_EQ(Copy[0], "first");
	EXPECT_EQ(Copy.Find("item 95"), 16);
	TArray<FString> Moved = std::move(Copy);
	EXPECT_EQ(Moved.Num(), 21);
	EXPECT_EQ(Copy.Num(), 0);
}

// The reference is to the new element, in the array's storage after it grew.
TEST(TArray, AddDefaultedGetRefGivesTheAddedElement)
{
	TArray<FString> Items;
	for (int32 Index = 0; Index < 20; ++Index) Items.AddDefaulted_GetRef() = FString::Printf("item %d", Index);
	ASSERT_EQ(Items.Num(), 20);
	EXPECT_EQ(Items[0], "item 0");
	EXPECT_EQ(Items[19], "item 19");
}

namespace
{
	// Every value hashes alike, as every reflected structure does.
	struct FCollider
	{
		int32 Value;
		bool operator==(const FCollider& Other) const { return Value == Other.Value; }
		friend uint32 GetTypeHash(const FCollider&) { return 0; }
	};
}

TEST(TSet, KeepsDistinctElementsWhoseHashesCollide)
{
	TSet<FCollider> Set;
	for (int32 Index = 0; Index < 50; ++Index) Set.Add(FCollider{Index % 25});
	EXPECT_EQ(Set.Num(), 25);
	EXPECT_TRUE(Set.Contains(FCollider{24}));
	EXPECT_EQ(Set.Remove(FCollider{3}), 1);
	EXPECT_FALSE(Set.Contains(FCollider{3}));
	EXPECT_TRUE(Set.Contains(FCollider{4}));
	EXPECT_EQ(Set.Num(), 24);
}

// Removal takes an element out of its bucket's chain and moves the last element
// into its place: what stays must be found, whatever the chains look like.
TEST(TSet, RemovalKeepsTheRestFindable)
{
	TSet<FCollider> Colliding;
	TSet<int32> Spread;
	for (int32 Value = 0; Value < 300; ++Value)
	{
		Colliding.Add(FCollider{Value});
		Spread.Add(Value);
	}
	for (int32 Value = 0; Value < 300; Value += 3) EXPECT_EQ(Colliding.Remove(FCollider{Value}), 1);
	for (int32 Value = 299; Value >= 0; Value -= 2) EXPECT_EQ(Spread.Remove(Value), 1);
	EXPECT_EQ(Colliding.Remove(FCollider{0}), 0);
	EXPECT_EQ(Spread.Remove(299), 0);
	ASSERT_EQ(Colliding.Num(), 200);
	ASSERT_EQ(Spread.Num(), 150);
	for (int32 Value = 0; Value < 300; ++Value)
	{
		EXPECT_EQ(Colliding.Contains(FCollider{Value}), Value % 3 != 0) << Value;
		EXPECT_EQ(Spread.Contains(Value), Value % 2 == 0) << Value;
	}
	// Removed elements can come back; the last element removed leaves nothing to move.
	Spread.Add(1);
	EXPECT_TRUE(Spread.Contains(1));
	EXPECT_EQ(Spread.Remove(1), 1);
	EXPECT_FALSE(Spread.Contains(1));
	for (int32 Value = 0; Value < 300; Value += 2) Spread.Remove(Value);
	EXPECT_TRUE(Spread.IsEmpty());
	Spread.Add(7);
	EXPECT_TRUE(Spread.Contains(7));
}

// Keys that differ only in their high bits, as multiples of 65,536 do, share their
// low bits: were those to pick the bucket, every key would land in one, and each
// add and lookup would walk all the keys before it (minutes, where this takes
// moments). Keys whose hash is the same whatever they hold are another matter:
// only equality tells them apart (see KeepsDistinctElementsWhoseHashesCollide).
TEST(TSet, KeysThatShareTheirLowBitsSpreadOverTheBuckets)
{
	constexpr uint32 Count = 65536;
	TSet<uint32> Set;
	TMap<uint32, uint32> Map;
	for (uint32 Index = 0; Index < Count; ++Index)
	{
		Set.Add(Index << 16);
		Map.Add(Index << 16, Index);
	}
	uint32 Found = 0;
	for (uint32 Index = 0; Index < Count; ++Index)
	{
		const uint32* Value = Map.Find(Index << 16);
		Found += Set.Contains(Index << 16) && Value && *Value == Index && !Set.Contains((Index << 16) | 1);
	}
	EXPECT_EQ(Set.Num(), int32(Count));
	EXPECT_EQ(Found, Count);
}

TEST(TMap, AddReplacesAndKeepsInsertionOrder)
{
	TMap<FName, int32> Map;
	Map.Add("b", 1);
	Map.Add("a", 2);
	Map.Add("B", 3);
	ASSERT_EQ(Map.Num(), 2);
	EXPECT_EQ(*Map.Find("b"), 3);
	EXPECT_EQ(Map.begin()->Key, FName("b"));
	EXPECT_EQ(Map.FindOrAdd("c"), 0);
	EXPECT_EQ(Map.Remove("a"), 1);
	EXPECT_EQ(Map.Find("a"), nullptr);
	EXPECT_EQ(*Map.Find("c"), 0);
}

TEST(TOptional, SetResetAndCopy)
{
	TOptional<FString> Value;
	EXPECT_FALSE(Value.IsSet());
	Value = FString("x");
	TOptional<FString> Copy = Value;
	Value.Reset();
	EXPECT_FALSE(Value.IsSet());
	ASSERT_TRUE(Copy.IsSet());
	EXPECT_EQ(Copy.GetValue(), "x");
}

TEST(FString, EqualityIgnoresCaseUnlessAsked)
{
	EXPECT_EQ(FString("Hello"), FString("hELLO"));
	EXPECT_FALSE(FString("Hello").Equals("hello"));
	EXPECT_EQ(GetTypeHash(FString("Hello")), GetTypeHash(FString("HELLO")));
	EXPECT_EQ(FString::Printf("%s-%d", "a", 5), "a-5");
	EXPECT_TRUE(FString().IsEmpty());
	EXPECT_EQ(FString("abc").Len(), 3);
}

TEST(FScriptArray, InsertsAndRemovesNothingInAnArrayWithoutStorage)
{
	// What destroying an empty array value through its property does.
	FScriptArray Array;
	Array.Remove(0, 0, 4);
	Array.Insert(0, 0, 4, 4);
	EXPECT_EQ(Array.Num(), 0);
	EXPECT_EQ(Array.GetData(), nullptr);
}

TEST(FText, DefaultTextsShareTheEmptyText)
{
	const FText Default;
	EXPECT_TRUE(Default.IdenticalTo(FText::GetEmpty()));
	EXPECT_TRUE(FText::FromString("").IdenticalTo(FText::GetEmpty()));
	const FText Hello = FText::FromString("hello");
	const FText Copy = Hello;
	EXPECT_TRUE(Copy.IdenticalTo(Hello));
	EXPECT_FALSE(Hello.IdenticalTo(FText::GetEmpty()));
	EXPECT_EQ(Copy.ToString(), "hello");
}

TEST(TFunction, CopiesOwnTheirCallableAndNullsStayEmpty)
{
	int32 Calls = 0;
	TFunction<int32(int32)> Counter = [&Calls, Step = 0](int32 Base) mutable {
		++Calls;
		return Base + ++Step;
	};
	const TFunction<int32(int32)> Copy = Counter;
	EXPECT_EQ(Counter(10), 11);
	EXPECT_EQ(Counter(10), 12);
	EXPECT_EQ(Copy(10), 11) << "a copy keeps state of its own";
	const TFunction<int32(int32)> Moved = std::move(Counter);
	EXPECT_FALSE(Counter);
	EXPECT_EQ(Moved(0), 3);
	EXPECT_EQ(Calls, 4);

	int32 (*NoFunction)(int32) = nullptr;
	EXPECT_FALSE(TFunction<int32(int32)>(NoFunction));
	EXPECT_FALSE(TFunction<int32(int32)>(nullptr));
	EXPECT_FALSE(TFunction<int32(int32)>());
}
