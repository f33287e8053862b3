#include "UObjectRegistry.h"
#include "UObject/NameHash.h"
#include <strings.h>

FUObjectRegistry& FUObjectRegistry::Get()
{
	// Never destroyed: objects live until the process ends.
	static FUObjectRegistry& Registry = *new FUObjectRegistry();
	return Registry;
}

void FUObjectRegistry::Add(UObjectBase* Object)
{
	int32 Index;
	if (FreeSlots.Num() > 0)
	{
		Index = FreeSlots.Last();
		FreeSlots.RemoveAt(FreeSlots.Num() - 1);
	}
	else
	{
		Index = Items.AddDefaulted();
	}
	Items[Index].Object = Object;
	// Serial numbers start at 1 so that a zero weak reference never matches.
	++Items[Index].SerialNumber;
	Object->InternalIndex = Index;

	const UObject* Outer = Object->GetOuter();
	const FName Name = Object->GetFName();
	const uint32 Key = FObjectHash::KeyOf(FObjectHash::KeyOf(Outer), Name.GetTextHash());
	checkf(!ByPath.Find(Key, [Outer, Name](UObjectBase* Candidate) { return Candidate->GetOuter() == Outer && Candidate->GetFName() == Name; }),
		"An object named '%s' already exists in '%s'", Name.GetChars(), Outer ? *Outer->GetPathName() : "(no outer)");
	ByPath.Add(Object, Key);
	// The pointer is only stored here; it is read once the object is whole.
	Children.FindOrAdd(Object->GetOuter()).Add(reinterpret_cast<UObject*>(Object));
}

void FUObjectRegistry::Remove(UObjectBase* Object)
{
	const int32 Index = Object->InternalIndex;
	if (Index < 0 || Items[Index].Object != Object) return;
	Items[Index].Object = nullptr;
	FreeSlots.Add(Index);
	ByPath.Remove(Object);
	if (TArray<UObject*>* Siblings = Children.Find(Object->GetOuter())) Siblings->Remove(reinterpret_cast<UObject*>(Object));
	Children.Remove(reinterpret_cast<UObject*>(Object));
	Object->InternalIndex = -1;
}

void FUObjectRegistry::Reserve(int32 Count)
{
	// Geometric, as adding is: each module's registration reserves its own objects.
	const int32 Wanted = Items.Num() + Count;
	if (Wanted > Items.Max()) Items.Reserve(Wanted > Items.Max() + Items.Max() / 2 ? Wanted : Items.Max() + Items.Max() / 2);
	ByPath.Reserve(Count);
}

void FUObjectRegistry::ReserveChildren(const UObject* Outer, int32 Count)
{
	TArray<UObject*>& Siblings = Children.FindOrAdd(Outer);
	Siblings.Reserve(Siblings.Num() + Count);
}

namespace
{
	// Names are short: compared a word at a time in place, the last word ending
	// at the end (overlapping the one before), not by a call.
	bool SameText(std::string_view A, std::string_view B)
	{
		const size_t Size = A.size();
		if (Size != B.size()) return false;
		bool bSame = true;
		if (Size >= 8)
		{
			for (size_t Offset = 0; bSame && Offset + 8 < Size; Offset += 8)
			{
				bSame = NameHash::LoadWord(A.data() + Offset) == NameHash::LoadWord(B.data() + Offset);
			}
			bSame = bSame && NameHash::LoadWord(A.data() + Size - 8) == NameHash::LoadWord(B.data() + Size - 8);
		}
		else
		{
			for (size_t Offset = 0; bSame && Offset < Size; ++Offset) bSame = A[Offset] == B[Offset];
		}
		return bSame || strncasecmp(A.data(), B.data(), Size) == 0;
	}

	// Splits a path into its names ('.' or ':' between them) and hashes each as
	// names are hashed, in one pass: eight bytes a step, each step's separators
	// found at once by setting apart the bytes equal to either.
	class FPathParts
	{
	public:
		// Left uninitialised: a lookup fills only as many as its path has.
		struct FPart
		{
			const char* Text;
			size_t Size;
			std::string_view View() const { return std::string_view(Text, Size); }
		};
		static constexpr int32 MaxParts = 8;
		FPart Parts[MaxParts];
		int32 Num = 0;
		uint32 Key;

		FPathParts(uint32 OuterKey, std::string_view Path) : Key(OuterKey)
		{
			const char* Cursor = Path.data();
			const char* const End = Cursor + Path.size();
			for (;;)
			{
				const char* const Start = Cursor;
				uint64 State = NameHash::Seed;
				uint64 Tail;
				for (;;)
				{
					const size_t Left = size_t(End - Cursor);
					const uint64 Word = Left >= 8 ? NameHash::LoadWord(Cursor) : LastBytes(Path, Left);
					if (const uint64 Separators = SeparatorBytes(Word))
					{
						const int32 Bytes = __builtin_ctzll(Separators) / 8;
						Tail = Bytes ? Word & (~uint64(0) >> (64 - 8 * Bytes)) : 0;
						Cursor += Bytes;
						break;
					}
					if (Left < 8)
					{
						Tail = Word;
						Cursor = End;
						break;
					}
					State = NameHash::Mix(State, Word);
					Cursor += 8;
				}
				const FPart Part{Start, size_t(Cursor - Start)};
				Key = FObjectHash::KeyOf(Key, NameHash::Finish(State, Tail, Part.Size));
				if (Num < MaxParts) Parts[Num] = Part;
				++Num;
				if (Cursor == End) return;
				++Cursor;
			}
		}

		bool IsWhole() const { return Num <= MaxParts; }

	private:
		// The last Count (0 to 7) bytes of Path as a word, the rest zero: one load
		// ending at the path's end where the path is long enough.
		static uint64 LastBytes(std::string_view Path, size_t Count)
		{
			if (Count == 0) return 0;
			if (Path.size() >= 8) return NameHash::LoadWord(Path.data() + Path.size() - 8) >> (8 * (8 - Count));
			uint64 Word = 0;
			for (size_t Index = 0; Index < Count; ++Index) Word |= uint64(uint8(Path[Path.size() - Count + Index])) << (8 * Index);
			return Word;
		}

		// The high bit of every byte of Word that is '.' or ':' (and perhaps of
		// bytes after the first such byte, which the caller never looks at).
		static uint64 SeparatorBytes(uint64 Word)
		{
			constexpr uint64 Ones = 0x0101010101010101ull, Highs = 0x8080808080808080ull;
			const uint64 Dots = Word ^ (Ones * '.'), Colons = Word ^ (Ones * ':');
			return (((Dots - Ones) & ~Dots) | ((Colons - Ones) & ~Colons)) & Highs;
		}
	};
}

UObject* FUObjectRegistry::Find(const UObject* Outer, FName Name) const
{
	const uint32 Key = FObjectHash::KeyOf(FObjectHash::KeyOf(Outer), Name.GetTextHash());
	return static_cast<UObject*>(ByPath.Find(Key, [Outer, Name](UObjectBase* Candidate) { return Candidate->GetOuter() == Outer && Candidate->GetFName() == Name; }));
}

UObject* FUObjectRegistry::Find(const UObject* Outer, std::string_view Name) const
{
	const uint32 Key = FObjectHash::KeyOf(FObjectHash::KeyOf(Outer), FName::HashText(Name));
	return static_cast<UObject*>(ByPath.Find(Key, [Outer, Name](UObjectBase* Candidate) { return Candidate->GetOuter() == Outer && SameText(Candidate->GetFName().View(), Name); }));
}

UObject* FUObjectRegistry::FindByPath(const UObject* Outer, std::string_view Path) const
{
	const FPathParts Parts(FObjectHash::KeyOf(Outer), Path);
	if (!Parts.IsWhole())
	{
		// Deeper than any path the engine makes: name by name.
		const UObject* Current = Outer;
		for (size_t Start = 0;;)
		{
			const size_t Separator = Path.find_first_of(".:", Start);
			Current = Find(Current, Path.substr(Start, Separator == std::string_view::npos ? Separator : Separator - Start));
			if (!Current || Separator == std::string_view::npos) return const_cast<UObject*>(Current);
			Start = Separator + 1;
		}
	}
	// One probe: the key covers every name of the path; the names themselves are checked from the last.
	return static_cast<UObject*>(ByPath.Find(Parts.Key, [&Parts, Outer](UObjectBase* Candidate) {
		const UObjectBase* Current = Candidate;
		for (int32 Index = Parts.Num - 1; Index >= 0; --Index)
		{
			if (!Current || !SameText(Current->GetFName().View(), Parts.Parts[Index].View())) return false;
			Current = Current->GetOuter();
		}
		return Current == Outer;
	}));
}

UObject* FUObjectRegistry::GetObject(int32 Index, int32 SerialNumber) const
{
	if (Index < 0 || Index >= Items.Num() || SerialNumber == 0) return nullptr;
	const FItem& Item = Items[Index];
	return Item.SerialNumber == SerialNumber ? static_cast<UObject*>(Item.Object) : nullptr;
}
