/*
 * Turns a module's directives and declarations into one binary string and reads such strings back
 * piece by piece. WriteModuleSummary writes directives, index and fields; LoadModuleSummary keeps
 * the bytes and scans the index, registering names with their entries. SummaryDecl later makes a
 * declaration from its index entry, and ReadSummaryEntry fills in its fields through the Visit
 * functions that also wrote them, so the order of calls in those functions is the file format.
 * References travel as names and are looked up in the model's symbol table. Read failures are kept
 * as text, first one first.
 */
#include "ModuleSummary.h"

#include "FileUtils.h"

#include <algorithm>
#include <type_traits>

// A summary is binary: numbers as variable-length integers, texts as their
// length and bytes. First the directives of every header of the module (the
// lines that decide macros and includes), then an index of every header with
// declarations and the names it declares,
// with where each declaration is written, so that a declaration can refer to
// one that comes after it and a dependent reads only those it uses; then each
// declaration, in the same order. One set of Visit functions describes the
// fields for both directions.
//
// A summary holds what the stages of a dependent's run read of a declaration
// it does not own: names, kinds, references, derived flags and settings, and
// members with their types, flags and lines (a dependent's error may note one).
// Specifiers and metadata serve only the module's own run and stay out.
namespace
{
	// Changes whenever the layout below changes, so that a stale summary is refused, not misread.
	constexpr std::string_view Magic = "HeaderTool summary 7\n";

	// The name a reference is written under: what the symbol table knows it by.
	std::string SymbolKey(const FTypeDecl& Decl)
	{
		if (Decl.Kind == ETypeKind::Delegate)
		{
			// A class-owned delegate is known by its owner too: FOnHit in AThing gives
			// "AThing::FOnHit". ScanIndex registers the same spelling, so the two must change
			// together.
			if (const FClassDecl* Owner = static_cast<const FDelegateDecl&>(Decl).Owner) { return Owner->Name + "::" + Decl.Name; }
		}
		return Decl.Name;
	}

	// Appends to one string. Its overloads mirror those of FSummaryReader, which lets a Visit
	// function take either class as its archive.
	class FSummaryWriter
	{
	public:
		std::string Out;

		void Number(uint64_t Value)
		{
			// Seven bits go out at a time, lowest first, with the top bit set while more follow.
			// 300 becomes 0xAC (its low bits 0x2C with 0x80), then 0x02; the cast to char drops
			// the higher bits.
			for (; Value >= 0x80; Value >>= 7) { Out += char(Value | 0x80); }
			Out += char(Value);
		}
		void operator()(const std::string& Text)
		{
			Number(Text.size());
			Out += Text;
		}
		// One byte of 0 or 1, which is also how Number would write it, so the reader can take it
		// back with Number.
		void operator()(bool bValue) { Out += char(bValue); }
		void operator()(uint8_t Value) { Number(Value); }
		void operator()(uint32_t Value) { Number(Value); }
		// Moves the sign into the lowest bit so that small negative values stay short: 1 becomes
		// 2, -1 becomes 1 and -2 becomes 3. Written directly, -1 would take ten bytes.
		void operator()(int64_t Value) { Number((uint64_t(Value) << 1) ^ uint64_t(Value >> 63)); }
		template <typename TEnum>
		requires std::is_enum_v<TEnum>
		void operator()(TEnum Value) { Number(uint64_t(Value)); }
		template <typename TFlag>
		void operator()(TFlagSet<TFlag> Flags)
		{
			Number(Flags.GetBits());
		}
		void operator()(FSourceLocation Location)
		{
			Number(Location.Line);
			Number(Location.Column);
		}
		template <typename TItem, typename FVisit>
		void List(std::vector<TItem>& Items, FVisit&& Visit)
		{
			Number(Items.size());
			for (TItem& Item : Items) { Visit(Item); }
		}
		template <typename TItem, typename FVisit>
		void Optional(std::optional<TItem>& Item, FVisit&& Visit)
		{
			(*this)(Item.has_value());
			if (Item) { Visit(*Item); }
		}
		// Writes the target's key rather than its contents, so declarations may refer to each
		// other in circles. Null becomes an empty text, which the reader turns back into null.
		template <typename TDecl>
		void Reference(TDecl* Decl)
		{
			(*this)(Decl ? SymbolKey(*Decl) : std::string());
		}
	};

	// Bad input does not stop this reader at once: Fail moves Pos to the end, after which numbers
	// read as 0 and texts as empty, so a caller can read several fields and check Problem
	// afterwards. It views the data without owning it, so the data must outlive the reader and the
	// views that Text returns.
	class FSummaryReader
	{
	public:
		// Reads Data from Start on.
		FSummaryReader(std::string_view InData, size_t Start, FSymbolTable& InSymbols) : Data(InData), Pos(Start), Symbols(InSymbols) {}

		std::string Problem; // the first thing that did not read; the rest reads as zeroes
		bool AtEnd() const { return Pos == Data.size(); }
		size_t Position() const { return Pos; }

		// Most numbers (sizes, flags, kinds) take one byte.
		uint64_t Number()
		{
			// The end of the data also falls through to LongNumber, which reports it.
			if (Pos < Data.size() && !(uint8_t(Data[Pos]) & 0x80)) { return uint8_t(Data[Pos++]); }
			return LongNumber();
		}
		uint64_t LongNumber()
		{
			uint64_t Value = 0;
			// Ten rounds at most, with shifts from 0 to 63, which is what 64 bits need at seven
			// bits a byte. The bytes 0xAC 0x02 give 0x2C + (2 << 7) = 300. If the tenth byte still
			// announces another, the number is refused.
			for (unsigned Shift = 0; Shift < 64; Shift += 7)
			{
				if (Pos >= Data.size())
				{
					Fail("it ends too early");
					return 0;
				}
				const uint8_t Byte = uint8_t(Data[Pos++]);
				Value |= uint64_t(Byte & 0x7F) << Shift;
				if (!(Byte & 0x80)) { return Value; }
			}
			Fail("a number is too long");
			return 0;
		}
		// A count of items that each take at least one byte, so a damaged count cannot ask for more.
		size_t Count()
		{
			const uint64_t Value = Number();
			// Number has already moved Pos past the count, so this compares with what is left
			// after it: with 5 bytes left, a count of 6 fails. Pos does not pass the end, so the
			// subtraction cannot wrap.
			if (Value > Data.size() - Pos)
			{
				Fail("it ends too early");
				return 0;
			}
			return size_t(Value);
		}
		std::string_view Text()
		{
			const size_t Size = Count();
			// A view into Data, not a copy; Count has made sure that Size bytes are there.
			const std::string_view Result = Data.substr(Pos, Size);
			Pos += Size;
			return Result;
		}
		void operator()(std::string& Text) { Text.assign(this->Text()); }
		void operator()(bool& bValue) { bValue = Number() != 0; }
		void operator()(uint8_t& Value) { Value = uint8_t(Number()); }
		void operator()(uint32_t& Value) { Value = uint32_t(Number()); }
		void operator()(int64_t& Value)
		{
			const uint64_t Bits = Number();
			// Undoes the writer's sign folding: 3 gives 1 ^ -1 = -2, and 2 gives 1 ^ 0 = 1.
			Value = int64_t(Bits >> 1) ^ -int64_t(Bits & 1);
		}
		template <typename TEnum>
		requires std::is_enum_v<TEnum>
		void operator()(TEnum& Value) { Value = TEnum(Number()); }
		template <typename TFlag>
		void operator()(TFlagSet<TFlag>& Flags)
		{
			Flags = TFlagSet<TFlag>::FromBits(Number());
		}
		void operator()(FSourceLocation& Location)
		{
			Location.Line = uint32_t(Number());
			Location.Column = uint32_t(Number());
		}
		template <typename TItem, typename FVisit>
		void List(std::vector<TItem>& Items, FVisit&& Visit)
		{
			// Items are made with their defaults first and then filled in place. After a failure
			// the count is 0 and the list comes out empty.
			Items.resize(Count());
			for (TItem& Item : Items) { Visit(Item); }
		}
		template <typename TItem, typename FVisit>
		void Optional(std::optional<TItem>& Item, FVisit&& Visit)
		{
			bool bHas = false;
			(*this)(bHas);
			Item.reset();
			if (bHas) { Visit(Item.emplace()); }
		}
		template <typename TDecl>
		void Reference(TDecl*& Decl)
		{
			const std::string_view Key = Text();
			Decl = nullptr;
			if (Key.empty()) { return; }
			FTypeDecl* Found = Symbols.FindAndRead(Key);
			// The name may belong to a declaration of another kind than the field needs, so the
			// kind is checked before the cast. Const is stripped because some fields, such as a
			// class's interfaces, point to const declarations.
			if constexpr (std::is_same_v<std::remove_const_t<TDecl>, FStructDecl>)
			{
				Decl = Found && Found->Kind == ETypeKind::Struct ? static_cast<FStructDecl*>(Found) : nullptr;
			}
			else if constexpr (std::is_same_v<std::remove_const_t<TDecl>, FClassDecl>) { Decl = AsClass(Found); }
			else { Decl = Found; }
			// An empty key has returned above, so null here means that the name is unknown or of
			// the wrong kind.
			if (!Decl) { Fail("it refers to '" + std::string(Key) + "', which no module it depends on declares as such"); }
		}

		void Fail(std::string Message)
		{
			// The first message is kept, as later ones may just follow from the zeroes read after
			// it.
			if (Problem.empty()) { Problem = std::move(Message); }
			Pos = Data.size();
		}

	private:
		std::string_view Data;
		size_t Pos;
		FSymbolTable& Symbols;
	};

	template <typename FArchive>
	void VisitText(FArchive& Ar, std::string& Text)
	{
		Ar(Text);
	}

	template <typename FArchive>
	void VisitTexts(FArchive& Ar, std::vector<std::string>& Texts)
	{
		Ar.List(Texts, [&](std::string& Text) { Ar(Text); });
	}

	template <typename FArchive>
	void VisitTypeExpr(FArchive& Ar, FTypeExpr& Type)
	{
		Ar(Type.Name);
		// Arguments nest: for TArray<int32> the count 1 is followed by all of int32, with its own
		// count 0 and its flags, and only then by the outer type's flags.
		Ar.List(Type.Arguments, [&](FTypeExpr& Argument) { VisitTypeExpr(Ar, Argument); });
		Ar(Type.bConst);
		Ar(Type.bPointerConst);
		Ar(Type.bReference);
		Ar(Type.bRValueReference);
		Ar(Type.bValueArgument);
		Ar(Type.PointerDepth);
	}

	// Shared by members, parameters, return values and the inner properties of other properties.
	// Adding, dropping or moving a line here changes the layout for all of them.
	template <typename FArchive>
	void VisitProperty(FArchive& Ar, FProperty& Property)
	{
		Ar(Property.Name);
		Ar(Property.Location);
		VisitTypeExpr(Ar, Property.Type);
		Ar(Property.Access);
		Ar(Property.Pass);
		Ar(Property.bBitfield);
		Ar.Optional(Property.DefaultValue, [&](std::string& Text) { Ar(Text); });
		Ar(Property.Kind);
		// Reading this looks the type up by name, so the summary that declares it must have been
		// registered by then.
		Ar.Reference(Property.TypeRef);
		Ar.Reference(Property.MetaClass);
		Ar(Property.EnumUnderlying);
		Ar.List(Property.Inners, [&](FProperty& Inner) { VisitProperty(Ar, Inner); });
		Ar.Optional(Property.ArrayDim, [&](int64_t& Dim) { Ar(Dim); });
		Ar(Property.Flags);
		Ar(Property.RepNotify);
		Ar(Property.bFieldNotify);
		Ar(Property.bInstancedSpecifier);
	}

	template <typename FArchive>
	void VisitProperties(FArchive& Ar, std::vector<FProperty>& Properties)
	{
		Ar.List(Properties, [&](FProperty& Property) { VisitProperty(Ar, Property); });
	}

	template <typename FArchive>
	void VisitFunction(FArchive& Ar, FFunction& Function)
	{
		Ar(Function.Name);
		Ar(Function.Location);
		VisitProperties(Ar, Function.Params);
		Ar.Optional(Function.Return, [&](FProperty& Return) { VisitProperty(Ar, Return); });
		Ar(Function.Access);
		// The order of this list is part of the layout: nine bytes, one for each flag. Pointers
		// let the same loop read into the fields and write from them.
		for (bool* Bit : {&Function.bConst, &Function.bStatic, &Function.bVirtual, &Function.bPureVirtual, &Function.bOverride,
				 &Function.bFinal, &Function.bExported, &Function.bFieldNotify, &Function.bNeedsWrapper})
		{
			Ar(*Bit);
		}
		Ar(Function.Flags);
		Ar(Function.ImplementationName);
		Ar(Function.ValidationName);
	}

	// Declared ahead because VisitClass calls it for a class's delegates, and it in turn calls
	// VisitClass.
	template <typename FArchive>
	void VisitDecl(FArchive& Ar, FTypeDecl& Decl);

	// What a dependent's member may name by mistake for a reflected type.
	template <typename FArchive>
	void VisitNestedTypes(FArchive& Ar, FTypeDecl& Decl)
	{
		Ar.List(Decl.NestedTypes, [&](std::pair<std::string, FSourceLocation>& Nested) {
			Ar(Nested.first);
			Ar(Nested.second);
		});
	}

	template <typename FArchive>
	void VisitDelegate(FArchive& Ar, FDelegateDecl& Delegate)
	{
		Ar(Delegate.MacroName);
		Ar(Delegate.MacroLine);
		Ar(Delegate.MacroEndLine);
		Ar(Delegate.bMulticast);
		VisitProperties(Ar, Delegate.Params);
		Ar.Optional(Delegate.Return, [&](FProperty& Return) { VisitProperty(Ar, Return); });
		Ar(Delegate.Flags);
	}

	template <typename FArchive>
	void VisitClass(FArchive& Ar, FClassDecl& Class)
	{
		Ar(Class.Api);
		Ar(Class.bFinal);
		Ar(Class.GeneratedBodyLine);
		VisitProperties(Ar, Class.Properties);
		Ar.List(Class.Functions, [&](FFunction& Function) { VisitFunction(Ar, Function); });
		// No count is written here, since the index holds it. When reading, MakeDecl has already
		// created the delegates, and this loop fills them in the same order.
		for (const std::unique_ptr<FDelegateDecl>& Delegate : Class.Delegates) { VisitDecl(Ar, *Delegate); }
		Ar(Class.DeclaredConstructor);
		Ar.Reference(Class.Super);
		Ar.List(Class.Interfaces, [&](const FClassDecl*& Interface) { Ar.Reference(Interface); });
		Ar(Class.Flags);
		Ar(Class.ConfigName);
		Ar(Class.Within);
		VisitTexts(Ar, Class.HideCategories.Effective);
		VisitTexts(Ar, Class.AutoExpandCategories.Effective);
		Ar(Class.bDerived);
		VisitNestedTypes(Ar, Class);
		// The native side's fields come last and exist only for interfaces; the native name is in
		// the index, because it has to be registered before any fields are read.
		if (Class.Kind == ETypeKind::Interface)
		{
			FInterfaceDecl& Interface = static_cast<FInterfaceDecl&>(Class);
			Ar(Interface.NativeApi);
			Ar(Interface.NativeLocation);
			Ar(Interface.NativeGeneratedBodyLine);
			Ar(Interface.bHasNativeSide);
		}
	}

	template <typename FArchive>
	void VisitStruct(FArchive& Ar, FStructDecl& Struct)
	{
		Ar(Struct.Api);
		Ar(Struct.GeneratedBodyLine);
		VisitProperties(Ar, Struct.Properties);
		Ar.Reference(Struct.Super);
		Ar(Struct.Flags);
		VisitNestedTypes(Ar, Struct);
	}

	template <typename FArchive>
	void VisitEnum(FArchive& Ar, FEnumDecl& Enum)
	{
		Ar(Enum.Form);
		Ar(Enum.Underlying);
		Ar(Enum.InnerName);
		Ar.List(Enum.Enumerators, [&](FEnumerator& Enumerator) {
			Ar(Enumerator.Name);
			Ar(Enumerator.Value);
		});
		Ar(Enum.Flags);
	}

	// Kind, name, location, module and header come from the index.
	template <typename FArchive>
	void VisitDecl(FArchive& Ar, FTypeDecl& Decl)
	{
		// Kind selects the cast, so it must be right before the first field is visited. When
		// reading, the object is the one that NewDecl chose for the kind in the index.
		switch (Decl.Kind)
		{
		case ETypeKind::Class:
		case ETypeKind::Interface: VisitClass(Ar, static_cast<FClassDecl&>(Decl)); break;
		case ETypeKind::Struct: VisitStruct(Ar, static_cast<FStructDecl&>(Decl)); break;
		case ETypeKind::Enum: VisitEnum(Ar, static_cast<FEnumDecl&>(Decl)); break;
		case ETypeKind::Delegate: VisitDelegate(Ar, static_cast<FDelegateDecl&>(Decl)); break;
		}
	}

	// Each declaration's entry: kind, name and location, the names it declares
	// with it, and the size of what VisitDecl writes of it.
	void WriteIndex(FSummaryWriter& Out, const FHeader& Header, const std::vector<size_t>& Sizes, size_t& NextSize)
	{
		// ScanIndex, MadeHeader and SummaryHeaders each step through these three paths in this
		// order.
		Out(Header.Path);
		Out(Header.ModuleRelativePath);
		Out(Header.IncludePath);
		Out.Number(Header.Types.size());
		for (const std::unique_ptr<FTypeDecl>& Decl : Header.Types)
		{
			Out(Decl->Kind);
			Out(Decl->Name);
			Out(Decl->Location);
			if (Decl->Kind == ETypeKind::Interface) { Out(static_cast<const FInterfaceDecl&>(*Decl).NativeName); }
			if (const FClassDecl* Class = AsClass(Decl.get()))
			{
				Out.Number(Class->Delegates.size());
				for (const std::unique_ptr<FDelegateDecl>& Delegate : Class->Delegates)
				{
					Out(Delegate->Name);
					Out(Delegate->Location);
				}
			}
			// NextSize runs on from header to header, as Sizes is one list for the whole module:
			// after a first header with two types, the second starts at Sizes[2]. A class's size
			// includes its delegates' fields.
			Out.Number(Sizes[NextSize++]);
		}
	}

	// Reads one header's part of the index and registers the names it declares.
	void ScanIndex(FSummaryReader& In, FSummaryFile& File, uint32_t Order, FSymbolTable& Symbols, FDiagnostics& Diagnostics)
	{
		// Entries note their header by position, as File.Headers is a vector and may move its
		// items while it grows.
		const size_t Header = File.Headers.size();
		File.Headers.push_back({In.Position(), Order, nullptr});
		// Skips the paths; MadeHeader reads them from the position just noted, if the header is
		// needed.
		for (int Path = 0; Path < 3; ++Path) { In.Text(); }
		for (size_t Count = In.Count(); Count > 0 && In.Problem.empty(); --Count)
		{
			// Entries is a deque, so adding one leaves the references already handed to Register
			// valid.
			FSummaryEntry& Entry = File.Entries.emplace_back(FSummaryEntry{&File, Header, In.Position()});
			const ETypeKind Kind = ETypeKind(In.Number());
			// Checked here so that MakeDecl can rely on NewDecl giving it an object. The test
			// takes Delegate to be the last kind.
			if (Kind > ETypeKind::Delegate)
			{
				In.Fail("it holds a declaration of an unknown kind");
				break;
			}
			const std::string_view Name = In.Text();
			// -1 stands for the declaration itself; numbers from 0 pick one of its class-owned
			// delegates, as in SummaryDecl.
			Symbols.Register(Name, Entry, -1, Diagnostics);
			// Steps over the line and column, which MakeDecl reads later.
			In.Number();
			In.Number();
			// The native name leads to the same entry, so looking up either name reaches the one
			// interface declaration.
			if (Kind == ETypeKind::Interface) { Symbols.Register(In.Text(), Entry, -1, Diagnostics); }
			if (Kind == ETypeKind::Class || Kind == ETypeKind::Interface)
			{
				const size_t Delegates = In.Count();
				for (size_t Delegate = 0; Delegate < Delegates; ++Delegate)
				{
					// The key is spelled as in SymbolKey, and the number is the delegate's place
					// in Class->Delegates, which MakeDecl fills in index order.
					Symbols.Register(std::string(Name) + "::" + std::string(In.Text()), Entry, int32_t(Delegate), Diagnostics);
					In.Number();
					In.Number();
				}
			}
			// Read as a count, because the fields lie after the index and so cannot be larger than
			// what is left.
			Entry.Size = In.Count();
		}
	}

	// Places the entries' fields one after the other from where the index ends;
	// their sizes must add up to the rest of the file.
	void PlaceEntries(FSummaryReader& In, FSummaryFile& File)
	{
		// With the index ending at 200 and sizes of 30 and 12, the entries start at 200 and 230
		// and the file must be 242 bytes long. A shorter or longer file is refused as a whole.
		size_t Offset = In.Position();
		for (FSummaryEntry& Entry : File.Entries)
		{
			Entry.Offset = Offset;
			Offset += Entry.Size;
		}
		if (Offset > File.Data.size()) { In.Fail("it ends too early"); }
		else if (Offset < File.Data.size()) { In.Fail("it has more than its declarations"); }
	}

	FHeader& MadeHeader(FSummaryFile& File, size_t Index)
	{
		FSummaryHeader& Entry = File.Headers[Index];
		// Made on first use, so a header whose declarations nobody asks for costs no more than its
		// index. It is held by pointer, and the returned reference outlasts growth of the list.
		if (!Entry.Made)
		{
			Entry.Made = std::make_unique<FHeader>();
			FSummaryReader In(File.Data, Entry.IndexOffset, *File.Symbols);
			In(Entry.Made->Path);
			In(Entry.Made->ModuleRelativePath);
			In(Entry.Made->IncludePath);
			Entry.Made->Module = File.Module;
			Entry.Made->bFromSummary = true;
			// The order was given at load, so it does not depend on which header happens to be
			// used first.
			Entry.Made->Order = Entry.Order;
		}
		return *Entry.Made;
	}

	std::unique_ptr<FTypeDecl> NewDecl(ETypeKind Kind)
	{
		switch (Kind)
		{
		case ETypeKind::Class: return std::make_unique<FClassDecl>();
		case ETypeKind::Interface: return std::make_unique<FInterfaceDecl>();
		case ETypeKind::Struct: return std::make_unique<FStructDecl>();
		case ETypeKind::Enum: return std::make_unique<FEnumDecl>();
		case ETypeKind::Delegate: return std::make_unique<FDelegateDecl>();
		}
		// Reached only for a value outside the kinds, which ScanIndex has refused.
		return nullptr;
	}

	// Makes the entry's declaration and delegates from its index entry, which has read once already.
	FTypeDecl& MakeDecl(FSummaryEntry& Entry)
	{
		FHeader& Header = MadeHeader(*Entry.File, Entry.Header);
		FSummaryReader In(Entry.File->Data, Entry.IndexOffset, *Entry.File->Symbols);
		ETypeKind Kind = ETypeKind::Class;
		In(Kind);
		std::unique_ptr<FTypeDecl> Decl = NewDecl(Kind);
		In(Decl->Name);
		In(Decl->Location);
		Decl->Header = &Header;
		Decl->Module = Header.Module;
		if (Kind == ETypeKind::Interface) { In(static_cast<FInterfaceDecl&>(*Decl).NativeName); }
		// Delegates are created together with their class, so that a reference to one has an
		// object to point to before its fields are read.
		if (FClassDecl* Class = AsClass(Decl.get()))
		{
			for (size_t Count = In.Count(); Count > 0; --Count)
			{
				auto Delegate = std::make_unique<FDelegateDecl>();
				In(Delegate->Name);
				In(Delegate->Location);
				Delegate->Header = &Header;
				Delegate->Module = Header.Module;
				Delegate->Owner = Class;
				Class->Delegates.push_back(std::move(Delegate));
			}
		}
		// The header owns the declaration and the entry just points to it. Types fills up in order
		// of first use, not in the order of the index.
		Entry.Decl = Decl.get();
		Header.Types.push_back(std::move(Decl));
		return *Entry.Decl;
	}
} // namespace

std::string WriteModuleSummary(const FModuleModel& Model)
{
	std::vector<const FHeader*> Headers;
	for (const std::unique_ptr<FHeader>& Header : Model.Headers)
	{
		// Headers without types stay out of the index, but their directives are still written
		// further down.
		if (Header->bModuleHeader && !Header->Types.empty()) { Headers.push_back(Header.get()); }
	}
	// Declarations first, as the index gives their sizes. Visiting is shared
	// with reading; the writer only reads what it visits.
	FSummaryWriter Declarations;
	std::vector<size_t> Sizes;
	for (const FHeader* Header : Headers)
	{
		for (const std::unique_ptr<FTypeDecl>& Decl : Header->Types)
		{
			// The growth of the string around the call is the size that the index records.
			// WriteIndex must walk headers and types in this same order for the sizes to match.
			const size_t Start = Declarations.Out.size();
			VisitDecl(Declarations, *Decl);
			Sizes.push_back(Declarations.Out.size() - Start);
		}
	}
	FSummaryWriter Out;
	Out.Out = Magic;
	Out(Model.Module);
	// Each header's path is a folder that it is included from, written once, and its include path.
	std::vector<const FHeader*> WithDirectives;
	std::vector<std::string> Folders;
	for (const std::unique_ptr<FHeader>& Header : Model.Headers)
	{
		if (!Header->bModuleHeader || Header->Directives.empty()) { continue; }
		WithDirectives.push_back(Header.get());
		// Relies on Path ending in IncludePath: "Foo/Public/Bar/Baz.h" with "Bar/Baz.h" leaves
		// "Foo/Public/", trailing slash included, so that the reader can simply join the two
		// again.
		const std::string Folder = Header->Path.substr(0, Header->Path.size() - Header->IncludePath.size());
		if (std::find(Folders.begin(), Folders.end(), Folder) == Folders.end()) { Folders.push_back(Folder); }
	}
	Out.List(Folders, [&](std::string& Folder) { Out(Folder); });
	Out.Number(WithDirectives.size());
	for (const FHeader* Header : WithDirectives)
	{
		const std::string Folder = Header->Path.substr(0, Header->Path.size() - Header->IncludePath.size());
		// The loop above has added the folder of each of these headers, so the search finds it.
		// Its position stands for the folder.
		Out.Number(size_t(std::find(Folders.begin(), Folders.end(), Folder) - Folders.begin()));
		Out(Header->IncludePath);
		Out(Header->Directives);
		Out(Header->Guard);
		Out.Number(Header->GuardLine);
	}
	Out.Number(Headers.size());
	size_t NextSize = 0;
	for (const FHeader* Header : Headers) { WriteIndex(Out, *Header, Sizes, NextSize); }
	// The fields follow the index without a gap, as PlaceEntries counts from where the index ends.
	return Out.Out + Declarations.Out;
}

void LoadModuleSummary(const std::string& Path, FModuleModel& Model, FDiagnostics& Diagnostics)
{
	// On the heap from the start, since entries and views point into it; moving the pointer into
	// Summaries leaves them valid.
	auto File = std::make_unique<FSummaryFile>();
	if (!ReadFileText(Path, File->Data))
	{
		Diagnostics.FileError(Path, "cannot read summary");
		return;
	}
	File->Symbols = &Model.Symbols;
	File->Path = Path;
	// Checked before anything is registered, so a file with another layout leaves no trace in the
	// model.
	if (!File->Data.starts_with(Magic))
	{
		Diagnostics.FileError(Path, "not a summary of this HeaderTool; build the module it describes again");
		return;
	}
	FSummaryReader In(File->Data, Magic.size(), Model.Symbols);
	In(File->Module);
	std::vector<std::string_view> Folders(In.Count());
	for (std::string_view& Folder : Folders) { Folder = In.Text(); }
	const size_t DirectiveHeaders = In.Count();
	File->Directives.reserve(DirectiveHeaders);
	for (size_t Count = DirectiveHeaders; Count > 0 && In.Problem.empty(); --Count)
	{
		FSummaryDirectives& Directives = File->Directives.emplace_back();
		const size_t Folder = size_t(In.Number());
		Directives.IncludePath = In.Text();
		Directives.Text = In.Text();
		Directives.Guard = In.Text();
		Directives.GuardLine = uint32_t(In.Number());
		// Checked before the index is used. If an earlier read failed, Fail keeps that first
		// message.
		if (Folder >= Folders.size()) { In.Fail("a header's folder is not among its folders"); }
		else { Directives.Path = std::string(Folders[Folder]) + std::string(Directives.IncludePath); }
	}
	for (size_t Count = In.Count(); Count > 0 && In.Problem.empty(); --Count)
	{
		// The index is scanned in full, header by header, so that names are known to the symbol
		// table before any fields are read.
		ScanIndex(In, *File, Model.NewHeaderOrder(), Model.Symbols, Diagnostics);
	}
	// Offsets mean something only when all the sizes were read.
	if (In.Problem.empty()) { PlaceEntries(In, *File); }
	if (!In.Problem.empty())
	{
		// Nothing is read from a summary that does not read.
		for (FSummaryEntry& Entry : File->Entries) { Entry.bRead = true; }
		// Directives read before the failure are dropped too, so none of a half-read summary is
		// used.
		File->Directives.clear();
		// Reported at once and not stored in File->Problem, so ReportSummaryProblems does not
		// report it a second time.
		Diagnostics.FileError(Path, "cannot use summary: " + In.Problem);
	}
	// A refused summary is kept as well, because names registered before the failure still lead to
	// its entries.
	Model.Summaries.push_back(std::move(File));
}

FTypeDecl& SummaryDecl(FSummaryEntry& Entry, int32_t Delegate)
{
	FTypeDecl& Decl = Entry.Decl ? *Entry.Decl : MakeDecl(Entry);
	// The cast holds because ScanIndex registers delegate numbers only for classes and interfaces.
	return Delegate < 0 ? Decl : *static_cast<FClassDecl&>(Decl).Delegates[size_t(Delegate)];
}

void ReadSummaryEntry(FSummaryEntry& Entry, FSymbolTable& Symbols)
{
	if (Entry.bRead) { return; }
	// Marked first: a declaration may refer back to itself.
	Entry.bRead = true;
	FSummaryFile& File = *Entry.File;
	// The view is cut where this entry's fields end, so a damaged count cannot run into the next
	// declaration. With offset 200 and size 30 the reader starts at 200 and its data ends at 230;
	// positions stay those of the whole file.
	FSummaryReader In(std::string_view(File.Data).substr(0, Entry.Offset + Entry.Size), Entry.Offset, Symbols);
	// Reads the whole declaration, class-owned delegates included, whichever of them was asked
	// for.
	VisitDecl(In, SummaryDecl(Entry, -1));
	// Leftover bytes mean that the fields were not written as they are read here.
	if (In.Problem.empty() && !In.AtEnd()) { In.Fail("its declaration of '" + Entry.Decl->Name + "' has more than its fields"); }
	// One problem per file is enough; ReportSummaryProblems turns it into an error at the end.
	if (File.Problem.empty() && !In.Problem.empty()) { File.Problem = std::move(In.Problem); }
}

const std::vector<FSummaryHeaderPaths>& SummaryHeaders(const FSummaryFile& File)
{
	// Fills the mutable cache behind a const file once, even when several threads ask at the same
	// time. What the first call finds, an empty list included, is what later calls get.
	std::call_once(File.HeaderPathsRead, [&File] {
		std::vector<FSummaryHeaderPaths>& Headers = File.HeaderPaths;
		if (!File.Problem.empty()) return;
		Headers.reserve(File.Headers.size());
		for (const FSummaryHeader& Header : File.Headers)
		{
			FSummaryHeaderPaths& Paths = Headers.emplace_back();
			FSummaryReader In(File.Data, Header.IndexOffset, *File.Symbols);
			In(Paths.Path);
			// Skips the module-relative path, which lies between the two that are wanted.
			In.Text();
			In(Paths.IncludePath);
			if (!In.Problem.empty())
			{
				// Drops the half-read header and stops; those before it stay, and their positions
				// still match File.Headers.
				Headers.pop_back();
				break;
			}
		}
	});
	return File.HeaderPaths;
}

std::vector<FSummaryDeclaration> SummaryModuleNamedDeclarations(const FSummaryFile& File)
{
	std::vector<FSummaryDeclaration> Declarations;
	if (!File.Problem.empty()) return Declarations;
	for (const FSummaryEntry& Entry : File.Entries)
	{
		FSummaryReader In(File.Data, Entry.IndexOffset, *File.Symbols);
		ETypeKind Kind = ETypeKind::Class;
		In(Kind);
		// Class-owned delegates do not turn up here, as they have no entry of their own.
		if (Kind != ETypeKind::Enum && Kind != ETypeKind::Delegate) continue;
		FSummaryDeclaration& Declaration = Declarations.emplace_back();
		Declaration.Kind = Kind;
		Declaration.Header = Entry.Header;
		In(Declaration.Name);
		In(Declaration.Location);
		if (!In.Problem.empty())
		{
			Declarations.pop_back();
			break;
		}
	}
	return Declarations;
}

void ReportSummaryProblems(const FModuleModel& Model, FDiagnostics& Diagnostics)
{
	for (const std::unique_ptr<FSummaryFile>& File : Model.Summaries)
	{
		if (!File->Problem.empty()) { Diagnostics.FileError(File->Path, "cannot use summary: " + File->Problem); }
	}
}
