#include "SymbolTable.h"

#include "ModuleModel.h"
#include "ModuleSummary.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

void FSymbolTable::Register(std::string_view Name, FTypeDecl& Decl, FDiagnostics& Diagnostics)
{
	Add(Name, FSymbol{&Decl}, Diagnostics);
}

void FSymbolTable::Register(std::string_view Name, FSummaryEntry& Entry, int32_t Delegate, FDiagnostics& Diagnostics)
{
	Add(Name, FSymbol{nullptr, &Entry, Delegate}, Diagnostics);
}

FTypeDecl* FSymbolTable::FindAndRead(std::string_view Name)
{
	if (Slots.empty()) { return nullptr; }
	FSymbol& Symbol = SlotFor(Name, std::hash<std::string_view>()(Name)).Symbol;
	if (Symbol.Unread)
	{
		// Cleared first: what the declaration refers to may refer back to it.
		FSummaryEntry& Entry = *std::exchange(Symbol.Unread, nullptr);
		Symbol.Decl = &SummaryDecl(Entry, Symbol.Delegate);
		ReadSummaryEntry(Entry, *this);
	}
	return Symbol.Decl;
}

void FSymbolTable::Add(std::string_view Name, FSymbol Symbol, FDiagnostics& Diagnostics)
{
	if (2 * (Used + 1) > Slots.size()) { Grow(); }
	const size_t Hash = std::hash<std::string_view>()(Name);
	FSlot& Slot = SlotFor(Name, Hash);
	if (Slot.IsEmpty())
	{
		Slot = FSlot{Keep(Name), Hash, Symbol};
		++Used;
		return;
	}
	FTypeDecl& Existing = Made(Slot.Symbol);
	FTypeDecl& Added = Made(Symbol);
	if (&Existing == &Added) { return; }
	if (Existing.bIntrinsic)
	{
		// A header that declares an intrinsic class takes its place.
		Slot.Symbol = Symbol;
		return;
	}
	if (!Added.Header) return;
	Diagnostics.Error(Added.Header->Path, Added.Header->Order, Added.Location, "duplicate type '" + std::string(Name) + "'",
		{{Existing.Header->Path, Existing.Location, "'" + std::string(Name) + "' is first declared here"}});
}

FSymbolTable::FSlot& FSymbolTable::SlotFor(std::string_view Name, size_t Hash)
{
	const size_t Mask = Slots.size() - 1;
	for (size_t Index = Hash & Mask;; Index = (Index + 1) & Mask)
	{
		FSlot& Slot = Slots[Index];
		if (Slot.IsEmpty() || (Slot.Hash == Hash && Slot.Name == Name)) { return Slot; }
	}
}

// Most modules' runs register a few hundred names.
void FSymbolTable::Grow()
{
	std::vector<FSlot> Old = std::exchange(Slots, std::vector<FSlot>(std::max<size_t>(512, 2 * Slots.size())));
	for (FSlot& Slot : Old)
	{
		if (!Slot.IsEmpty()) { SlotFor(Slot.Name, Slot.Hash) = Slot; }
	}
}

// A clash names both declarations, so a summary's is made for it.
FTypeDecl& FSymbolTable::Made(FSymbol& Symbol)
{
	if (!Symbol.Decl) { Symbol.Decl = &SummaryDecl(*Symbol.Unread, Symbol.Delegate); }
	return *Symbol.Decl;
}

// Names go into blocks the table owns: one allocation for many names.
std::string_view FSymbolTable::Keep(std::string_view Name)
{
	if (Name.size() > NameRoom)
	{
		NameRoom = std::max<size_t>(Name.size(), 16384);
		NameBlocks.emplace_back(new char[NameRoom]);
		NameCursor = NameBlocks.back().get();
	}
	std::memcpy(NameCursor, Name.data(), Name.size());
	const std::string_view Kept(NameCursor, Name.size());
	NameCursor += Name.size();
	NameRoom -= Name.size();
	return Kept;
}
