/*
 * Key-value lookup is layered over TSet: each pair is one set element, and TPairKeyFuncs makes
 * hashing and matching look at the key alone. Adding goes through the set's Emplace, which
 * overwrites a pair already stored under an equal key, and lookups return pointers into the set's
 * dense storage. Such pointers and references stay good only until an add, a reserve or a removal
 * moves the pairs.
 */
#pragma once

#include "Containers/Set.h"

template <typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;

	bool operator==(const TPair& Other) const { return Key == Other.Key && Value == Other.Value; }
};

template <typename K, typename V>
struct TPairKeyFuncs
{
	using KeyType = K;
	static const K& GetKey(const TPair<K, V>& Pair) { return Pair.Key; }
};

// A map laid out as an FScriptSet of key-value pairs, keyed by the key.
template <typename KeyType, typename ValueType>
class TMap
{
public:
	using PairType = TPair<KeyType, ValueType>;

	TMap() = default;
	TMap(std::initializer_list<PairType> Items)
	{
		// When the list repeats a key, the last value wins but the pair keeps the position of the
		// first.
		for (const PairType& Item : Items) Add(Item.Key, Item.Value);
	}

	int32 Num() const { return Pairs.Num(); }
	bool IsEmpty() const { return Num() == 0; }
	// The temporary pair copies both arguments before the set can grow, so Key and Value may refer
	// into this map.
	ValueType& Add(const KeyType& Key, const ValueType& Value) { return Pairs.Emplace(PairType{Key, Value}).Value; }
	// Resets the value if the key is already there, which is why FindOrAdd searches before it
	// comes here.
	ValueType& Add(const KeyType& Key) { return Pairs.Emplace(PairType{Key, ValueType()}).Value; }
	ValueType& FindOrAdd(const KeyType& Key)
	{
		if (PairType* Pair = Pairs.Find(Key)) return Pair->Value;
		return Add(Key);
	}
	ValueType* Find(const KeyType& Key)
	{
		PairType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}
	const ValueType* Find(const KeyType& Key) const
	{
		const PairType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}
	ValueType& FindChecked(const KeyType& Key)
	{
		ValueType* Value = Find(Key);
		check(Value);
		return *Value;
	}
	bool Contains(const KeyType& Key) const { return Pairs.Contains(Key); }
	// The last pair takes the place of the removed one.
	int32 Remove(const KeyType& Key) { return Pairs.Remove(Key); }
	void Empty() { Pairs.Empty(); }
	void Reserve(int32 Count) { Pairs.Reserve(Count); }

	PairType* begin() { return Pairs.begin(); }
	PairType* end() { return Pairs.end(); }
	const PairType* begin() const { return Pairs.begin(); }
	const PairType* end() const { return Pairs.end(); }

private:
	TSet<PairType, TPairKeyFuncs<KeyType, ValueType>> Pairs;
};
