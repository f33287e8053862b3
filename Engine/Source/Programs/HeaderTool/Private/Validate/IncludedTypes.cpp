#include "ModelValidator.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace
{
	bool Before(FSourceLocation A, FSourceLocation B)
	{
		return A.Line < B.Line || (A.Line == B.Line && A.Column < B.Column);
	}

	// The module's headers that the compiler reads through the given includes,
	// and whether one of them includes what HeaderTool cannot follow. Conditional
	// includes, which the compiler may skip, are left out, and so are the includes
	// of Reading, the header being read, which the compiler does not read twice.
	struct FReach
	{
		std::unordered_set<const FHeader*> Headers;
		bool bUnfollowed = false;
	};

	FReach ReachThrough(const std::vector<FHeaderInclude>& Includes, const FHeader* Reading)
	{
		FReach Reach;
		std::vector<const FHeader*> Pending;
		const auto Follow = [&](const FHeaderInclude& Include) {
			if (!Include.Condition.empty()) return;
			if (!Include.Header) Reach.bUnfollowed = true;
			else if (Reach.Headers.insert(Include.Header).second && Include.Header != Reading) Pending.push_back(Include.Header);
		};
		for (const FHeaderInclude& Include : Includes) Follow(Include);
		while (!Pending.empty())
		{
			const FHeader* Next = Pending.back();
			Pending.pop_back();
			for (const FHeaderInclude& Include : Next->ModuleIncludes) Follow(Include);
		}
		return Reach;
	}

	// The first include on a path from Includes to Target that the compiler may
	// skip, when Target is reached only through one.
	const FHeaderInclude* ConditionalPathTo(const std::vector<FHeaderInclude>& Includes, const FHeader* Reading, const FHeader* Target)
	{
		std::unordered_set<const FHeader*> Seen;
		std::vector<std::pair<const FHeader*, const FHeaderInclude*>> Pending;
		for (const FHeaderInclude& Include : Includes)
		{
			if (Include.Header && Seen.insert(Include.Header).second)
			{
				Pending.emplace_back(Include.Header, Include.Condition.empty() ? nullptr : &Include);
			}
		}
		while (!Pending.empty())
		{
			const auto [Next, Conditional] = Pending.back();
			Pending.pop_back();
			if (Next == Target) return Conditional;
			if (Next == Reading) continue;
			for (const FHeaderInclude& Include : Next->ModuleIncludes)
			{
				if (Include.Header && Seen.insert(Include.Header).second)
				{
					Pending.emplace_back(Include.Header, Conditional ? Conditional : Include.Condition.empty() ? nullptr : &Include);
				}
			}
		}
		return nullptr;
	}

	// A structure or enumeration of the module that a header's members hold by
	// value, where the compiler meets the use before the type: no include before
	// the use reaches the type's header, the type is declared further down the
	// same header, or the type's header includes this one back, so that whichever
	// the compiler reads first fails. The compiler would fail in the header, and
	// again in the generated source with a message about something else. Each
	// type is reported once, at its first use.
	class FIncludedTypesCheck
	{
	public:
		FIncludedTypesCheck(const FHeader& InHeader, FDiagnostics& InDiagnostics) : Header(InHeader), Diagnostics(InDiagnostics) {}

		void Check(const std::vector<FProperty>& Properties, const std::optional<FProperty>& Return = std::nullopt)
		{
			for (const FProperty& Property : Properties) Check(Property);
			if (Return) Check(*Return);
		}

	private:
		const FHeader& Header;
		FDiagnostics& Diagnostics;
		std::unordered_set<const FTypeDecl*> Reported;
		std::unordered_map<const FHeader*, FReach> Closures; // of each header, through all its includes

		const FReach& ClosureOf(const FHeader* Of)
		{
			auto Found = Closures.find(Of);
			if (Found == Closures.end()) Found = Closures.emplace(Of, ReachThrough(Of->ModuleIncludes, Of)).first;
			return Found->second;
		}

		void Check(const FProperty& Property)
		{
			const FTypeDecl* Type = Property.TypeRef;
			if (Type && NeedsCheck(*Type))
			{
				// TEnumAsByte<EKind> names the enumeration in its argument.
				const FTypeExpr& Written = Property.Type.Name == "TEnumAsByte" ? Property.Type.Arguments.at(0) : Property.Type;
				if (!Written.bElaborated && !Reported.contains(Type))
				{
					if (std::optional<std::string> Fault = FaultOfUse(*Type, Written.NameLocation))
					{
						Reported.insert(Type);
						Diagnostics.Error(Header.Path, Header.Order, Written.NameLocation, std::move(*Fault));
					}
				}
			}
			for (const FProperty& Inner : Property.Inners) Check(Inner);
		}

		bool NeedsCheck(const FTypeDecl& Type) const
		{
			if (Type.Kind != ETypeKind::Struct && Type.Kind != ETypeKind::Enum) return false;
			const FHeader* Declaring = Type.Header;
			// Only the module's own types: a dependency's may come through its own headers,
			// whose includes HeaderTool does not read. A noexport structure, and every
			// type of a header that does not include its generated header, is declared
			// for the compiler somewhere else.
			const bool bNoExport = Type.Kind == ETypeKind::Struct && static_cast<const FStructDecl&>(Type).Flags.Has(EStructFlag::NoExport);
			if (!Declaring || !Declaring->bModuleHeader || !Declaring->bIncludesOwnGeneratedHeader || bNoExport) return false;
			const std::vector<std::string>& Declared = Header.ForwardDeclarations;
			return std::find(Declared.begin(), Declared.end(), Type.Name) == Declared.end();
		}

		std::optional<std::string> FaultOfUse(const FTypeDecl& Type, FSourceLocation Use)
		{
			const FHeader* Declaring = Type.Header;
			const std::string Name = "'" + Type.Name + "'";
			if (Declaring == &Header)
			{
				if (Before(Type.Location, Use)) return std::nullopt;
				return Name + " is declared further down this header, at line " + std::to_string(Type.Location.Line) +
					": declare it before its use";
			}
			const std::string Declared = Name + " is declared in \"" + Declaring->IncludePath + "\", which this header ";
			const auto FirstAfterUse = std::find_if(Header.ModuleIncludes.begin(), Header.ModuleIncludes.end(),
				[&](const FHeaderInclude& Include) { return !Before(Include.Location, Use); });
			const std::vector<FHeaderInclude> BeforeUse(Header.ModuleIncludes.begin(), FirstAfterUse);
			const FReach Reach = ReachThrough(BeforeUse, &Header);
			if (Reach.Headers.contains(Declaring))
			{
				if (!ClosureOf(Declaring).Headers.contains(&Header)) return std::nullopt;
				return Declared + "includes, and which includes this header in turn: whichever of the two the compiler reads first, " +
					"it meets one's use before the other's declaration; remove one of the includes";
			}
			// An include HeaderTool cannot follow may declare anything.
			if (Reach.bUnfollowed) return std::nullopt;
			if (const FHeaderInclude* Conditional = ConditionalPathTo(BeforeUse, &Header, Declaring))
			{
				return Declared + "includes only under '" + Conditional->Condition + "' (line " + std::to_string(Conditional->ConditionLine) +
					"), a condition HeaderTool cannot decide: include it where the compiler always reads it";
			}
			const FReach All = ReachThrough(Header.ModuleIncludes, &Header);
			if (All.Headers.contains(Declaring) && FirstAfterUse != Header.ModuleIncludes.end())
			{
				return Declared + "includes only after this use, at line " + std::to_string(FirstAfterUse->Location.Line) +
					": include it before";
			}
			return Declared + "does not include";
		}
	};

	// A header with reflected types that the compiler reads includes its
	// generated header before them, as its last include: what GENERATED_BODY()
	// and the delegate declarations expand to is defined there, and a header
	// included after it would redefine the current file's identifier that those
	// expansions name. Else the compiler blames another header's generated file.
	bool NeedsGeneratedCode(const std::unique_ptr<FTypeDecl>& Type)
	{
		// A noexport structure, and what only HeaderTool reads, the compiler takes from elsewhere.
		return !Type->bHeaderToolOnly && !(Type->Kind == ETypeKind::Struct && Type->HasSpecifier("noexport"));
	}

	void CheckGeneratedInclude(const FHeader& Header, FDiagnostics& Diagnostics)
	{
		std::string Stem = Header.IncludePath.substr(Header.IncludePath.rfind('/') + 1);
		Stem = Stem.substr(0, Stem.rfind('.'));
		const std::string Generated = "\"" + Stem + ".generated.h\"";
		const auto Error = [&](FSourceLocation Location, std::string Message) {
			Diagnostics.Error(Header.Path, Header.Order, Location, std::move(Message));
		};
		if (Header.IncludeAfterGenerated)
		{
			Error(*Header.IncludeAfterGenerated, "#include after " + Generated + ": the generated header must be the header's last include");
		}
		const auto First = std::find_if(Header.Types.begin(), Header.Types.end(), NeedsGeneratedCode);
		if (First == Header.Types.end()) return;
		const FTypeDecl& Type = **First;
		if (!Header.bIncludesOwnGeneratedHeader)
		{
			Error(Type.Location, "'" + Type.Name + "' is reflected, but this header does not include " + Generated +
					": include it after the header's other includes");
			return;
		}
		// An enumeration's generated declarations declare it themselves.
		const auto Expands = std::find_if(First, Header.Types.end(),
			[](const std::unique_ptr<FTypeDecl>& Each) { return Each->Kind != ETypeKind::Enum && NeedsGeneratedCode(Each); });
		if (Expands != Header.Types.end() && Before((*Expands)->Location, Header.GeneratedInclude))
		{
			Error(Header.GeneratedInclude, Generated + " is included after '" + (*Expands)->Name + "' (line " +
					std::to_string((*Expands)->Location.Line) + "), whose generated code it declares: include it before the reflected types");
		}
	}
} // namespace

void CheckIncludedTypes(const FHeader& Header, FDiagnostics& Diagnostics)
{
	if (!Header.bModuleHeader) return;
	CheckGeneratedInclude(Header, Diagnostics);
	FIncludedTypesCheck Check(Header, Diagnostics);
	ForEachTypeIn(Header, [&](FTypeDecl& Decl) {
		switch (Decl.Kind)
		{
		case ETypeKind::Class:
		case ETypeKind::Interface:
		{
			const FClassDecl& Class = static_cast<const FClassDecl&>(Decl);
			Check.Check(Class.Properties);
			for (const FFunction& Function : Class.Functions) Check.Check(Function.Params, Function.Return);
			break;
		}
		case ETypeKind::Struct: Check.Check(static_cast<const FStructDecl&>(Decl).Properties); break;
		case ETypeKind::Delegate:
		{
			const FDelegateDecl& Delegate = static_cast<const FDelegateDecl&>(Decl);
			Check.Check(Delegate.Params, Delegate.Return);
			break;
		}
		case ETypeKind::Enum: break;
		}
	});
}
