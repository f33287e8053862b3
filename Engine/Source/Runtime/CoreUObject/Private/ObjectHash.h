#pragma once

#include "CoreMinimal.h"
#include "UObject/NameHash.h"
#include <atomic>
#include <string_view>

// The registry's objects by path, as an open-addressed table of records.
// An object's key is the hash of its path's text ("/Script/Package.Outer.Name",
// without regard to case, ':' read as '.'), so that the text of a path finds
// its object in one probe; the hash of an inner's path goes on from where its
// outer's left off (FPathHash), so that adding an object hashes its name alone.
//
// Lookups take no lock. A slot is one atomic word: the address of the
// registry's record for the object and the top bits of its key; the caller
// checks each candidate against what it looks for, so a slot that names a
// record since given to another object is merely skipped. A removed entry
// leaves a marker that lookups step over. A table that fills up is replaced by
// a larger copy and kept, since a lookup may still be reading it (together the
// old tables are smaller than the last); one crowded with markers is rebuilt
// in place, and a lookup that found nothing while that happened looks again.
//
// The table's slots fall into stripes: ranges of one size, one for each value
// of the key's top bits, each probed within itself. Adding and removing in a
// stripe run one at a time, under its writer lock: threads that add and remove
// objects of other paths (whatever registry lock they hold) seldom meet there,
// nor write one cache line. The table is replaced, every stripe's range twice
// as long, under every stripe's lock. So a lookup reads the table while its
// key is still being worked out, and the key only says where to look in it.
class FObjectHash
{
public:
	// The hash of a path as far as it has gone: the steps of the name table's
	// hash (NameHash) over the path's text, ':' read as '.', eight bytes a step,
	// in two lanes that take the words in turn: paths are long, and two chains
	// of multiplications run side by side in half the time of one.
	struct FPathHash
	{
		// The even words' lane and the odd words'.
		uint64 State = NameHash::Seed;
		uint64 OddState = OddSeed;
		// The bytes after the last whole step (fewer than eight) as the low
		// bytes, and the low byte of the path's length, which is all that the
		// hash takes of it, as the top byte.
		uint64 Tail = 0;

		// Apart from the even lane's, so that equal words in the two lanes do not cancel out.
		static constexpr uint64 OddSeed = 0xC2B2AE3D27D4EB4Full;

		uint32 Key() const;
		bool IsEmpty() const { return State == NameHash::Seed && OddState == OddSeed && Tail == 0; }
		// The hash of Path (names and separators) inside the object of this
		// path (from the top when this is the empty path).
		FPathHash Inner(std::string_view Path) const;
		// Inner's, for one name that holds no ':' (an object's own).
		FPathHash InnerName(std::string_view Name) const;

	private:
		// The tail's bytes below its length.
		static constexpr uint64 TailBytes = (uint64(1) << 56) - 1;

		// The hash of this path followed by Text; one that holds no ':' needs no cleaning of its words.
		template <bool bMayHoldColons>
		FPathHash Append(std::string_view Text) const;
		// Appends the Count (1 to 8) low bytes of Word; the bytes above them are zero.
		void Push(uint64 Word, uint32 Count);
	};
	// The key of a path from the top, in one pass: Inner's, name by name.
	static uint32 KeyOfPath(std::string_view Path);

	// Slots keep only part of a key: KeyOfRecord gives the whole key of a record
	// in the table, for moving it when the table grows or is rebuilt.
	explicit FObjectHash(uint32 (*InKeyOfRecord)(const void* Record)) : KeyOfRecord(InKeyOfRecord) {}
	~FObjectHash();
	FObjectHash(const FObjectHash&) = delete;
	FObjectHash& operator=(const FObjectHash&) = delete;

	// Record is the address of the registry's record for the object whose key is Key.
	void Add(uint32 Key, const void* Record);
	void Remove(uint32 Key, const void* Record);
	// Makes room for Count more entries, so that adding them seldom copies a
	// table (keys spread over the stripes unevenly); false when that would
	// take more than the largest table.
	bool Reserve(uint32 Count);

	// The first record under Key for which Matches(record) holds; null when there is none.
	template <typename MatchesType>
	FORCEINLINE const void* Find(uint32 Key, MatchesType&& Matches) const
	{
		const FStripe& Stripe = StripeOf(Key);
		const uint64 Tag = TagOf(Key);
		for (;;)
		{
			const uint32 Rebuilds = Stripe.Relocations.load(std::memory_order_acquire);
			if (Rebuilds & 1)
			{
				WaitForRebuild(Stripe, Rebuilds);
				continue;
			}
			const FView Table = ViewOf(Current.load(std::memory_order_acquire));
			if (!Table.Slots) return nullptr;
			const std::atomic<uint64>* Range = Table.RangeOf(Key);
			for (uint32 Slot = Key & Table.Mask, Probes = 0; Probes <= Table.Mask; Slot = (Slot + 1) & Table.Mask, ++Probes)
			{
				const uint64 Entry = Range[Slot].load(std::memory_order_acquire);
				if (Entry == Empty) break;
				const void* Record = reinterpret_cast<const void*>(Entry & AddressBits);
				if ((Entry & ~AddressBits) == Tag && Entry != Removed && Matches(Record)) return Record;
			}
			// Nothing found: an answer unless the table was rebuilt meanwhile.
			std::atomic_thread_fence(std::memory_order_acquire);
			if (Stripe.Relocations.load(std::memory_order_relaxed) == Rebuilds) return nullptr;
		}
	}

private:
	// A table's header, on a cache line of its own; its slots follow from the next line.
	struct alignas(64) FTable
	{
		FTable* Previous; // the table this one replaced
		std::atomic<uint64>* Slots() { return reinterpret_cast<std::atomic<uint64>*>(this + 1); }
	};
	// The current table, as lookups read it: the address of its slots with the
	// number of bits of a stripe's range in the low bits, which are free as
	// the slots begin a cache line. A lookup so reads one word that no key
	// chooses, and never the table's header.
	static constexpr uintptr_t RangeBitsField = 63;
	struct FView
	{
		std::atomic<uint64>* Slots;
		uint32 RangeBits;
		// A stripe's range is Mask + 1 slots.
		uint32 Mask;

		std::atomic<uint64>* RangeOf(uint32 Key) const { return Slots + (SIZE_T(Key >> (32 - StripeBits)) << RangeBits); }
	};
	static FView ViewOf(uintptr_t Current)
	{
		const uint32 RangeBits = uint32(Current & RangeBitsField);
		return {reinterpret_cast<std::atomic<uint64>*>(Current & ~RangeBitsField), RangeBits, uint32((uint64(1) << RangeBits) - 1)};
	}
	static FTable* TableOf(uintptr_t Current) { return reinterpret_cast<FTable*>(Current & ~RangeBitsField) - 1; }

	// A slot holds the record's address in its low 48 bits and the top 16 bits of its key above them.
	static constexpr uint64 AddressBits = (uint64(1) << 48) - 1;
	static constexpr uint64 Empty = 0;
	static constexpr uint64 Removed = 1;
	static uint64 TagOf(uint32 Key) { return uint64(Key >> 16) << 48; }
	// The most entries a stripe's range holds at half use: a table of at most 2^31 slots.
	static constexpr uint32 MaxEntries = uint32(1) << 26;

	// A stripe's writer lock: held for a few dozen instructions, so that a
	// writer that finds it taken (seldom) yields and tries again. Let go of
	// with a plain store.
	class FWriterLock
	{
	public:
		void lock()
		{
			if (bHeld.exchange(true, std::memory_order_acquire)) LockContended();
		}
		void unlock() { bHeld.store(false, std::memory_order_release); }

	private:
		void LockContended();
		std::atomic<bool> bHeld = false;
	};

	// One stripe's writer and counts, on a cache line of its own.
	struct alignas(64) FStripe
	{
		FWriterLock Writer;
		// Odd while the stripe's range is rebuilt in place; a lookup that meets it odd waits for it.
		std::atomic<uint32> Relocations = 0;
		uint32 NumEntries = 0;
		// Entries and removal markers: what makes probes long.
		uint32 NumUsed = 0;
	};
	// Whether a range holds Used entries and removal markers with probes kept
	// short: at most five eighths of it. The table grows when its fullest
	// range is that full, to ranges half used: as the keys spread, most
	// ranges are then about half used. Before the first table, nothing has room.
	static bool HasRoom(FView Table, uint32 Used) { return 8 * uint64(Used) <= 5 * (uint64(Table.Mask) + 1) && Table.Slots; }
	// The key's top bits choose the stripe; its low bits, the slot in the stripe's range.
	static constexpr uint32 StripeBits = 4;
	static constexpr uint32 NumStripes = 1u << StripeBits;
	FStripe& StripeOf(uint32 Key) { return Stripes[Key >> (32 - StripeBits)]; }
	const FStripe& StripeOf(uint32 Key) const { return Stripes[Key >> (32 - StripeBits)]; }

	// Every stripe's writer lock, taken in order: what replacing the table
	// takes. No writer waits for it holding a stripe's lock.
	class FEveryStripe
	{
	public:
		explicit FEveryStripe(FObjectHash& InHash);
		~FEveryStripe();

	private:
		FObjectHash& Hash;
	};

	// Blocks, rather than spins, until the rebuild under way ends: on a busy
	// processor a spinner can keep the rebuilder off it. Out of line, so that
	// a lookup costs no more for it.
	[[gnu::noinline]] static void WaitForRebuild(const FStripe& Stripe, uint32 Rebuilds);
	// A zeroed table of ranges of 1 << RangeBits slots, as Current holds it.
	static uintptr_t NewTable(uint32 RangeBits);
	// Makes every range hold RangeEntries at most half full, unless it does.
	void Grow(uint32 RangeEntries);
	// Moves the entries into a new table whose ranges hold RangeEntries at
	// most half full, keeping the old one; under every stripe's lock.
	void Replace(uint32 RangeEntries);
	// Drops the removal markers of the stripe's range, the table staying where it is.
	void Rebuild(FStripe& Stripe, FView Table);
	static void Insert(FStripe& Stripe, FView Table, uint32 Key, uint64 Entry);
	// Puts the entries of From back into To.
	void Reinsert(FView To, const uint64* From, uint32 Count);

	uint32 (*KeyOfRecord)(const void* Record);
	// See ViewOf; 0 before the first table. Written only under every stripe's
	// lock, so that the line stays in every reader's cache.
	alignas(64) std::atomic<uintptr_t> Current = 0;
	FStripe Stripes[NumStripes];
};

// The bytes of paths a word at a time, for the path hash.
namespace PathText
{
	// Bit 7 of every byte of Word that is zero, exactly: no borrow runs from one byte into the next.
	FORCEINLINE uint64 ZeroBytes(uint64 Word)
	{
		constexpr uint64 Lows = 0x7F7F7F7F7F7F7F7Full;
		return ~(((Word & Lows) + Lows) | Word | Lows);
	}

	// Sixteen bytes of a path or name, which the compiler handles as one vector.
	typedef char FSixteenBytes __attribute__((vector_size(16)));

	// Word with every ':' made a '.', so that both separators hash alike.
	FORCEINLINE uint64 WithDotsForColons(uint64 Word)
	{
		constexpr uint64 Ones = 0x0101010101010101ull;
		return Word ^ ((ZeroBytes(Word ^ (Ones * ':')) >> 7) * (':' ^ '.'));
	}
}

// Inline: every new object's name, and every lookup by name, is hashed here.

FORCEINLINE FObjectHash::FPathHash FObjectHash::FPathHash::InnerName(std::string_view Name) const
{
	FPathHash Hash = *this;
	if (!IsEmpty()) Hash.Push('.', 1);
	return Hash.Append<false>(Name);
}

template <bool bMayHoldColons>
FORCEINLINE FObjectHash::FPathHash FObjectHash::FPathHash::Append(std::string_view Text) const
{
	using PathText::WithDotsForColons;
	FPathHash Hash = *this;
	const size_t Size = Text.size();
	size_t Offset = 0;
	if (Size >= 8)
	{
		// Each whole word of Text takes the pending bytes below its own and
		// leaves its top bytes pending: as many as before, so the shifts hold
		// for the whole text. The words go to the lanes in turn, two a step.
		const uint32 Length = uint32(Tail >> 56);
		const uint32 Shift = 8 * (Length % 8);
		const auto Carried = [Shift](uint64 Word) { return Shift ? Word >> (64 - Shift) : 0; };
		const bool bOddFirst = (Length / 8) & 1;
		uint64 First = bOddFirst ? OddState : State;
		uint64 Second = bOddFirst ? State : OddState;
		// The pending bytes cleaned of colons now, when the text holds none:
		// cleaning is byte by byte, and the words then need none.
		uint64 Pending = bMayHoldColons ? Tail & TailBytes : WithDotsForColons(Tail & TailBytes);
		const auto Cleaned = [](uint64 Word) { return bMayHoldColons ? WithDotsForColons(Word) : Word; };
		for (; Offset + 16 <= Size; Offset += 16)
		{
			const uint64 Word = NameHash::LoadWord(Text.data() + Offset);
			const uint64 Next = NameHash::LoadWord(Text.data() + Offset + 8);
			First = NameHash::Mix(First, Cleaned(Pending | Word << Shift));
			Second = NameHash::Mix(Second, Cleaned(Carried(Word) | Next << Shift));
			Pending = Carried(Next);
		}
		if (Offset + 8 <= Size)
		{
			const uint64 Word = NameHash::LoadWord(Text.data() + Offset);
			First = NameHash::Mix(First, Cleaned(Pending | Word << Shift));
			Pending = Carried(Word);
			Offset += 8;
		}
		Hash.State = bOddFirst ? Second : First;
		Hash.OddState = bOddFirst ? First : Second;
		Hash.Tail = Pending | uint64(uint8(Length + Offset)) << 56;
	}
	if (Offset < Size) Hash.Push(NameHash::LastBytes(Text, Offset), uint32(Size - Offset));
	return Hash;
}

FORCEINLINE void FObjectHash::FPathHash::Push(uint64 Word, uint32 Count)
{
	// Word's bytes go in after the pending ones; those that do not fit in the word carry into the next.
	const uint32 Length = uint32(Tail >> 56);
	const uint32 At = Length % 8;
	const uint64 Pending = (Tail & TailBytes) | Word << (8 * At);
	const uint64 Carry = At ? Word >> (64 - 8 * At) : 0;
	const uint64 NewLength = uint64(uint8(Length + Count)) << 56;
	if (At + Count >= 8)
	{
		// The word's number is the length before it over eight, whose parity the length's low byte keeps.
		uint64& Lane = (Length / 8) & 1 ? OddState : State;
		Lane = NameHash::Mix(Lane, PathText::WithDotsForColons(Pending));
		Tail = Carry | NewLength;
	}
	else { Tail = Pending | NewLength; }
}
