// The path table on its own, where a test chooses the keys: races of lookups
// with a range rebuilt in place, and of additions with a table replaced.
#include "ObjectHash.h"
#include "RegistryTestSupport.h"
#include <deque>

namespace
{
	// What the table holds the address of: the key is the record's own.
	struct FKeyedRecord
	{
		uint32 Key;
	};

	uint32 KeyOfKeyedRecord(const void* Record)
	{
		return static_cast<const FKeyedRecord*>(Record)->Key;
	}

	// Keys of the first stripe: the top bits choose it, the low bits the slot.
	constexpr uint32 KeyAt(uint32 Slot)
	{
		return Slot;
	}
}

// A lookup that meets its range as it is cleared for a rebuild looks again once
// the rebuild is done. The lookup is held as it compares an entry ahead of the
// one it looks for (same key), while the rebuild of the range, forced by the
// removal markers around them, is held with the range cleared; then the lookup
// goes on and finds the next slot empty.
TEST(PathTable, ALookupMeetingARebuildLooksAgain)
{
	FObjectHash Hash(&KeyOfKeyedRecord);
	std::deque<FKeyedRecord> Records;
	const auto Add = [&](uint32 Key) {
		Records.push_back(FKeyedRecord{Key});
		Hash.Add(Key, &Records.back());
		return &Records.back();
	};
	const FKeyedRecord* Ahead = Add(KeyAt(1));
	const FKeyedRecord* Wanted = Add(KeyAt(1));
	// Removal markers until the next addition to the range rebuilds it rather
	// than grow the table: the first table's ranges have 64 slots, 40 used at most.
	for (uint32 Index = 0; Index < 38; ++Index) Hash.Remove(KeyAt(8 + Index), Add(KeyAt(8 + Index)));

	std::mutex Mutex;
	std::condition_variable Changed;
	bool bLookupHeld = false, bGoOn = false, bLookupDone = false;
	const void* Found = nullptr;
	FWatchedThreads Lookup("a lookup that meets a rebuild");
	Lookup.Start([&] {
		Found = Hash.Find(KeyAt(1), [&](const void* Record) {
			if (Record == Ahead)
			{
				std::unique_lock Guard(Mutex);
				if (!std::exchange(bLookupHeld, true))
				{
					Changed.notify_all();
					Changed.wait_for(Guard, std::chrono::seconds(5), [&] { return bGoOn; });
				}
			}
			return Record == Wanted;
		});
		std::lock_guard Guard(Mutex);
		bLookupDone = true;
		Changed.notify_all();
	});
	{
		std::unique_lock Guard(Mutex);
		Changed.wait(Guard, [&] { return bLookupHeld; });
	}
	bool bRebuilt = false;
	{
		const FTestPointScope Points([&](ETestPoint Point) {
			if (Point != ETestPoint::PathRangeCleared) return;
			bRebuilt = true;
			std::unique_lock Guard(Mutex);
			bGoOn = true;
			Changed.notify_all();
			// The lookup goes on past the cleared slot: it answers at once if it
			// does not look again, and waits for the rebuild if it does.
			Changed.wait_for(Guard, std::chrono::milliseconds(200), [&] { return bLookupDone; });
		});
		Add(KeyAt(60));
	}
	Lookup.Join();
	EXPECT_TRUE(bRebuilt) << "the addition did not rebuild the range";
	EXPECT_EQ(Found, Wanted) << "the lookup missed an entry that stayed while its range was rebuilt";
}

// An addition made while the table is replaced is in the new table: the
// replacement is held after it copied the entries into the new table, not yet
// in use, while another thread adds an entry to a range of its own.
TEST(PathTable, AnAdditionWhileTheTableGrowsIsKept)
{
	FObjectHash Hash(&KeyOfKeyedRecord);
	std::deque<FKeyedRecord> Records;
	Records.push_back(FKeyedRecord{KeyAt(1)});
	Hash.Add(KeyAt(1), &Records.back());
	// In the last stripe, whose writer lock the growth also takes.
	FKeyedRecord Added{0xF0000003u};
	bool bCopied = false;
	std::mutex Mutex;
	std::condition_variable Changed;
	bool bAddDone = false;
	FWatchedThreads Adder("an addition while the table grows");
	{
		const FTestPointScope Points([&](ETestPoint Point) {
			if (Point != ETestPoint::PathTableCopied || std::exchange(bCopied, true)) return;
			Adder.Start([&] {
				Hash.Add(Added.Key, &Added);
				std::lock_guard Guard(Mutex);
				bAddDone = true;
				Changed.notify_all();
			});
			// The addition goes in at once if the growth does not hold it off.
			std::unique_lock Guard(Mutex);
			Changed.wait_for(Guard, std::chrono::milliseconds(200), [&] { return bAddDone; });
		});
		// Reserving room for many grows the table.
		ASSERT_TRUE(Hash.Reserve(100000));
	}
	Adder.Join();
	EXPECT_TRUE(bCopied) << "the reservation did not grow the table";
	EXPECT_EQ(Hash.Find(Added.Key, [&](const void* Record) { return Record == &Added; }), &Added)
		<< "an entry added while the table grew is lost";
}
