#pragma once

#include "Model.h"

#include <memory>
#include <string_view>
#include <vector>

struct FSummaryEntry;

// Type names as C++ code outside the declaring class spells them: "FFoo",
// "UOwner::FOnChanged" for a class-owned delegate, both "UFoo" and "IFoo" for an
// interface. A dependency's declaration is registered with where its summary
// holds it, and made and read from there when first found: a module reads
// only what it uses of its dependencies.
class FSymbolTable
{
public:
	// Registers the declaration under the name, which the table keeps a copy
	// of. A declaration from a header takes the place of an intrinsic class;
	// any other clash is an error at the later declaration.
	void Register(std::string_view Name, FTypeDecl& Decl, FDiagnostics& Diagnostics);
	// The same for a summary's declaration, or with a Delegate index, one of its class-owned delegates.
	void Register(std::string_view Name, FSummaryEntry& Entry, int32_t Delegate, FDiagnostics& Diagnostics);

	// The declaration registered under the name. A summary's declaration is
	// made and read from the summary, with what it refers to, when first
	// found: call it from one thread at a time.
	FTypeDecl* FindAndRead(std::string_view Name);

private:
	struct FSymbol
	{
		FTypeDecl* Decl = nullptr; // null for a summary's declaration not made yet
		FSummaryEntry* Unread = nullptr; // the summary's entry until the declaration is read
		int32_t Delegate = -1;
	};

	// Open addressing in a table of a power of two slots, at most half full:
	// a lookup is a hash and, mostly, one comparison.
	struct FSlot
	{
		std::string_view Name;
		size_t Hash = 0;
		FSymbol Symbol;

		// Every symbol has its declaration or the summary entry to make it from.
		bool IsEmpty() const { return !Symbol.Decl && !Symbol.Unread; }
	};

	void Add(std::string_view Name, FSymbol Symbol, FDiagnostics& Diagnostics);
	static FTypeDecl& Made(FSymbol& Symbol);
	std::string_view Keep(std::string_view Name);
	// The name's slot, or the empty one where it would go.
	FSlot& SlotFor(std::string_view Name, size_t Hash);
	void Grow();

	std::vector<FSlot> Slots;
	size_t Used = 0;
	std::vector<std::unique_ptr<char[]>> NameBlocks;
	char* NameCursor = nullptr;
	size_t NameRoom = 0;
};
