#include "ModelValidator.h"

#include "ModuleSummary.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <mutex>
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
	// The includes of files outside the module come with the headers that name them.
	struct FReach
	{
		std::unordered_set<const FHeader*> Headers;
		std::vector<const FHeaderInclude*> Outside;
		bool bUnfollowed = false;
	};

	FReach ReachThrough(const std::vector<FHeaderInclude>& Includes, const FHeader* Reading)
	{
		FReach Reach;
		std::vector<const FHeader*> Pending;
		const auto Follow = [&](const FHeaderInclude& Include) {
			if (!Include.Condition.empty()) return;
			if (Include.bOutsideModule) Reach.Outside.push_back(&Include);
			else if (!Include.Header) Reach.bUnfollowed = true;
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

	// Reads the module's headers as the preprocessor does from an entry header,
	// each once: whether, at a use in Reading, the header that declares the used
	// type has been read whole. A header still being read (one that includes
	// Reading, directly or not) declares its types after its includes.
	class FIncludeOrder
	{
	public:
		FIncludeOrder(const FHeader& InReading, FSourceLocation InUse, const FHeader& InDeclaring)
			: Reading(InReading), Use(InUse), Declaring(InDeclaring)
		{
		}

		// Whether the use meets its type undeclared when the compiler starts from Entry.
		bool FailsFrom(const FHeader& Entry)
		{
			Read(Entry);
			return bFails;
		}

	private:
		const FHeader& Reading;
		FSourceLocation Use;
		const FHeader& Declaring;
		std::unordered_set<const FHeader*> Seen;
		std::unordered_set<const FHeader*> Done;
		bool bStop = false;
		bool bFails = false;

		void Read(const FHeader& Header)
		{
			Seen.insert(&Header);
			for (const FHeaderInclude& Include : Header.ModuleIncludes)
			{
				if (bStop) return;
				if (&Header == &Reading && !Before(Include.Location, Use)) break;
				if (Include.Header && Include.Condition.empty() && !Seen.contains(Include.Header)) Read(*Include.Header);
			}
			if (bStop) return;
			if (&Header == &Reading)
			{
				bFails = !Done.contains(&Declaring);
				bStop = true;
				return;
			}
			Done.insert(&Header);
		}
	};
} // namespace

// What the include check shares across the module's headers: which headers
// include each other round, what each reaches through the includes the compiler
// always reads, and the folders of the dependencies' headers.
struct FIncludeContext
{
	std::unordered_map<const FHeader*, size_t> Index; // of each module header
	// Headers that reach each other through their includes share a number.
	std::unordered_map<const FHeader*, size_t> Cycle;
	std::unordered_map<size_t, std::vector<const FHeader*>> CycleMembers;
	// Each header's closure, itself included, a bit per header; and whether it
	// reaches an include that HeaderTool cannot follow.
	std::vector<std::vector<uint64_t>> Closure;
	std::vector<bool> ReachesUnfollowed;
	// A dependency's include folders, with the module's place in dependency order.
	std::vector<std::pair<std::string, size_t>> DependencyFolders;
	std::unordered_map<std::string, size_t> DependencyOrder;
	// The latest place in dependency order of the dependencies that hold a file, by its include path.
	mutable std::mutex FolderMutex;
	mutable std::unordered_map<std::string, std::optional<size_t>> HolderOrder;

	bool Reaches(size_t From, const FHeader* To) const
	{
		const auto Found = Index.find(To);
		return Found != Index.end() && (Closure[From][Found->second / 64] >> (Found->second % 64) & 1);
	}

	std::optional<size_t> LatestHolder(const std::string& IncludePath) const
	{
		std::lock_guard Lock(FolderMutex);
		const auto [Found, bNew] = HolderOrder.try_emplace(IncludePath);
		if (!bNew) return Found->second;
		for (const auto& [Folder, Order] : DependencyFolders)
		{
			std::error_code Ignored;
			if ((!Found->second || Order > *Found->second) && std::filesystem::is_regular_file(Folder + IncludePath, Ignored)) Found->second = Order;
		}
		return Found->second;
	}
};

namespace
{
	bool Followed(const FHeaderInclude& Include)
	{
		return Include.Header && Include.Condition.empty();
	}

	// Tarjan's strongly connected components over the includes the compiler
	// always reads, which come out after every one they reach: each one's
	// closure is its members and the closures of what they include.
	void FindCycles(const FModuleModel& Model, FIncludeContext& Context)
	{
		std::vector<const FHeader*> Headers;
		for (const std::unique_ptr<FHeader>& Header : Model.Headers)
		{
			if (!Header->bModuleHeader) continue;
			Context.Index.emplace(Header.get(), Headers.size());
			Headers.push_back(Header.get());
		}
		const size_t Words = (Headers.size() + 63) / 64;
		Context.Closure.assign(Headers.size(), std::vector<uint64_t>(Words, 0));
		Context.ReachesUnfollowed.assign(Headers.size(), false);
		std::vector<size_t> Order(Headers.size(), SIZE_MAX), Low(Headers.size(), 0);
		std::vector<size_t> Stack;
		std::vector<bool> OnStack(Headers.size(), false);
		size_t Next = 0;
		const std::function<void(size_t)> Visit = [&](size_t At) {
			Order[At] = Low[At] = Next++;
			Stack.push_back(At);
			OnStack[At] = true;
			for (const FHeaderInclude& Include : Headers[At]->ModuleIncludes)
			{
				if (!Followed(Include)) continue;
				const size_t To = Context.Index.at(Include.Header);
				if (Order[To] == SIZE_MAX)
				{
					Visit(To);
					Low[At] = std::min(Low[At], Low[To]);
				}
				else if (OnStack[To]) Low[At] = std::min(Low[At], Order[To]);
			}
			if (Low[At] != Order[At]) return;
			std::vector<size_t> Members;
			size_t Member = 0;
			do {
				Member = Stack.back();
				Stack.pop_back();
				OnStack[Member] = false;
				Members.push_back(Member);
			} while (Member != At);
			std::vector<uint64_t> Reach(Words, 0);
			bool bUnfollowed = false;
			for (const size_t Each : Members)
			{
				Reach[Each / 64] |= uint64_t(1) << (Each % 64);
				for (const FHeaderInclude& Include : Headers[Each]->ModuleIncludes)
				{
					if (!Include.Condition.empty()) continue;
					if (!Include.Header)
					{
						bUnfollowed = bUnfollowed || !Include.bOutsideModule;
						continue;
					}
					const size_t To = Context.Index.at(Include.Header);
					for (size_t Word = 0; Word < Words; ++Word) Reach[Word] |= Context.Closure[To][Word];
					bUnfollowed = bUnfollowed || Context.ReachesUnfollowed[To];
				}
			}
			for (const size_t Each : Members)
			{
				Context.Closure[Each] = Reach;
				Context.ReachesUnfollowed[Each] = bUnfollowed;
			}
			if (Members.size() < 2) return;
			for (const size_t Each : Members)
			{
				Context.Cycle[Headers[Each]] = At;
				Context.CycleMembers[At].push_back(Headers[Each]);
			}
		};
		for (size_t At = 0; At < Headers.size(); ++At)
		{
			if (Order[At] == SIZE_MAX) Visit(At);
		}
	}
} // namespace

std::shared_ptr<const FIncludeContext> MakeIncludeContext(const FModuleModel& Model)
{
	auto Context = std::make_shared<FIncludeContext>();
	FindCycles(Model, *Context);
	for (size_t Order = 0; Order < Model.Summaries.size(); ++Order)
	{
		const FSummaryFile& Summary = *Model.Summaries[Order];
		Context->DependencyOrder[Summary.Module] = Order;
		std::unordered_set<std::string> Folders;
		for (const FSummaryHeaderPaths& Paths : SummaryHeaders(Summary))
		{
			if (Paths.Path.ends_with(Paths.IncludePath)) Folders.insert(Paths.Path.substr(0, Paths.Path.size() - Paths.IncludePath.size()));
		}
		for (const std::string& Folder : Folders) Context->DependencyFolders.emplace_back(Folder, Order);
	}
	return Context;
}

namespace
{
	// A structure or enumeration that a header's members hold by value, or a
	// type it derives from, where the compiler meets the use before the type:
	// no include before the use reaches the type's header, the type is declared
	// further down the same header, or the type's header includes this one back,
	// directly or through another, so that whichever the compiler reads first
	// fails. The compiler would fail in the header, and again in the generated
	// source with a message about something else. Each type is reported once, at
	// its first use. A dependency's structure needs its header included as a
	// module's does, unless an include that HeaderTool does not follow may bring it.
	class FIncludedTypesCheck
	{
	public:
		FIncludedTypesCheck(const FHeader& InHeader, const FIncludeContext& InContext, FDiagnostics& InDiagnostics)
			: Header(InHeader), Context(InContext), Diagnostics(InDiagnostics)
		{
		}

		void Check(const std::vector<FProperty>& Properties, const std::optional<FProperty>& Return = std::nullopt)
		{
			for (const FProperty& Property : Properties) Check(Property);
			if (Return) Check(*Return);
		}

		// A type's base, which the compiler needs whole, whatever its kind.
		void CheckBase(const FTypeDecl* Base, const FNameRef& Written)
		{
			if (Base && NeedsCheck(*Base, true)) CheckUse(*Base, Written.Location);
		}

	private:
		const FHeader& Header;
		const FIncludeContext& Context;
		FDiagnostics& Diagnostics;
		std::unordered_set<const FTypeDecl*> Reported;

		void Check(const FProperty& Property)
		{
			const FTypeDecl* Type = Property.TypeRef;
			if (Type && NeedsCheck(*Type, false))
			{
				// TEnumAsByte<EKind> names the enumeration in its argument.
				const FTypeExpr& Written = Property.Type.Name == "TEnumAsByte" ? Property.Type.Arguments.at(0) : Property.Type;
				if (!Written.bElaborated) CheckUse(*Type, Written.NameLocation);
			}
			for (const FProperty& Inner : Property.Inners) Check(Inner);
		}

		void CheckUse(const FTypeDecl& Type, FSourceLocation Use)
		{
			if (Reported.contains(&Type)) return;
			std::optional<std::string> Fault = Type.Header->bModuleHeader ? FaultOfUse(Type, Use) : FaultOfDependencyUse(Type, Use);
			if (!Fault) return;
			Reported.insert(&Type);
			Diagnostics.Error(Header.Path, Header.Order, Use, std::move(*Fault));
		}

		bool NeedsCheck(const FTypeDecl& Type, bool bBase) const
		{
			if (!bBase && Type.Kind != ETypeKind::Struct && Type.Kind != ETypeKind::Enum) return false;
			const FHeader* Declaring = Type.Header;
			if (!Declaring || Type.bIntrinsic) return false;
			// A noexport structure, and every type of a header that does not include
			// its generated header, is declared for the compiler somewhere else; a
			// dependency's enumeration may be declared ahead of its header.
			const bool bNoExport = Type.Kind == ETypeKind::Struct && static_cast<const FStructDecl&>(Type).Flags.Has(EStructFlag::NoExport);
			if (bNoExport || Type.bHeaderToolOnly) return false;
			if (Declaring->bModuleHeader && !Declaring->bIncludesOwnGeneratedHeader) return false;
			if (!Declaring->bModuleHeader && (!Declaring->bFromSummary || Type.Kind == ETypeKind::Enum)) return false;
			const std::vector<std::string>& Declared = Header.ForwardDeclarations;
			return bBase || std::find(Declared.begin(), Declared.end(), Type.Name) == Declared.end();
		}

		std::vector<FHeaderInclude> IncludesBefore(FSourceLocation Use) const
		{
			const auto FirstAfterUse = std::find_if(Header.ModuleIncludes.begin(), Header.ModuleIncludes.end(),
				[&](const FHeaderInclude& Include) { return !Before(Include.Location, Use); });
			return std::vector<FHeaderInclude>(Header.ModuleIncludes.begin(), FirstAfterUse);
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
			const std::vector<FHeaderInclude> BeforeUse = IncludesBefore(Use);
			// Outside a cycle no include leads back here: the closures tell what the compiler has read.
			if (!Context.Cycle.contains(&Header))
			{
				for (const FHeaderInclude& Include : BeforeUse)
				{
					if (!Include.Condition.empty()) continue;
					if (!Include.Header ? !Include.bOutsideModule : Context.ReachesUnfollowed[Context.Index.at(Include.Header)])
						return std::nullopt;
					if (Include.Header && Context.Reaches(Context.Index.at(Include.Header), Declaring)) return std::nullopt;
				}
			}
			const FReach Reach = ReachThrough(BeforeUse, &Header);
			if (Reach.Headers.contains(Declaring))
			{
				if (ReachThrough(Declaring->ModuleIncludes, Declaring).Headers.contains(&Header))
				{
					return Declared + "includes, and which includes this header in turn: whichever of the two the compiler reads first, " +
						"it meets one's use before the other's declaration; remove one of the includes";
				}
				return FaultThroughCycle(*Declaring, Use, Declared);
			}
			// An include HeaderTool cannot follow may declare anything.
			if (Reach.bUnfollowed) return std::nullopt;
			if (const FHeaderInclude* Conditional = ConditionalPathTo(BeforeUse, &Header, Declaring))
			{
				return Declared + "includes only under '" + Conditional->Condition + "' (line " + std::to_string(Conditional->ConditionLine) +
					"), a condition HeaderTool cannot decide: include it where the compiler always reads it";
			}
			const FReach All = ReachThrough(Header.ModuleIncludes, &Header);
			if (All.Headers.contains(Declaring) && BeforeUse.size() < Header.ModuleIncludes.size())
			{
				return Declared + "includes only after this use, at line " + std::to_string(Header.ModuleIncludes[BeforeUse.size()].Location.Line) +
					": include it before";
			}
			return Declared + "does not include";
		}

		// Reached, but through a header that includes this one before the type's:
		// a source that reads that header first meets the use before the declaration.
		std::optional<std::string> FaultThroughCycle(const FHeader& Declaring, FSourceLocation Use, const std::string& Declared)
		{
			const auto Cycle = Context.Cycle.find(&Header);
			if (Cycle == Context.Cycle.end()) return std::nullopt;
			for (const FHeader* Entry : Context.CycleMembers.at(Cycle->second))
			{
				if (Entry == &Header || !FIncludeOrder(Header, Use, Declaring).FailsFrom(*Entry)) continue;
				return Declared + "reaches through \"" + Entry->IncludePath + "\", which includes this header before it: a source " +
					"that reads \"" + Entry->IncludePath + "\" first meets this use before the declaration; include \"" +
					Declaring.IncludePath + "\" here, before the use";
			}
			return std::nullopt;
		}

		// A dependency's structure: its header, as the dependency's summary names
		// it, included before the use, through the module's headers or directly.
		std::optional<std::string> FaultOfDependencyUse(const FTypeDecl& Type, FSourceLocation Use)
		{
			const std::string& Wanted = Type.Header->IncludePath;
			const std::vector<FHeaderInclude> BeforeUse = IncludesBefore(Use);
			const FReach Reach = ReachThrough(BeforeUse, &Header);
			if (Reach.bUnfollowed) return std::nullopt;
			const auto Order = Context.DependencyOrder.find(Type.Module);
			if (Order == Context.DependencyOrder.end()) return std::nullopt;
			for (const FHeaderInclude* Include : Reach.Outside)
			{
				if (Include->Path.empty() || Include->Path == Wanted || Include->Path.ends_with("/" + Wanted)) return std::nullopt;
				// A header of a module that may depend on the type's may include its header.
				const std::optional<size_t> Holder = Context.LatestHolder(Include->Path);
				if (Holder && *Holder >= Order->second) return std::nullopt;
			}
			return "'" + Type.Name + "' is declared in \"" + Wanted + "\" of module " + Type.Module +
				", which this header does not include: include it before the use";
		}
	};

	// A header with reflected types that the compiler reads includes its
	// generated header before them, as its last include: what GENERATED_BODY()
	// and the delegate declarations expand to is defined there, and a header
	// included after it would redefine the current file's identifier that those
	// expansions name. Else the compiler blames another header's generated file.
	bool NeedsGeneratedCode(const std::unique_ptr<FTypeDecl>& Type)
	{
		// What only HeaderTool reads the compiler takes from elsewhere; a noexport
		// structure's USTRUCT() still names its line's macro there.
		return !Type->bHeaderToolOnly;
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
			Error(*Header.IncludeAfterGenerated, "#include after " + Generated + ": the generated header must be the header's last include, as HeaderTool " +
				"requires; move this include above it");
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
		if (!Header.GeneratedIncludeCondition.Condition.empty())
		{
			Error(Header.GeneratedInclude, Generated + " is included only under '" + Header.GeneratedIncludeCondition.Condition + "' (line " +
					std::to_string(Header.GeneratedIncludeCondition.ConditionLine) +
					"), a condition HeaderTool cannot decide: include it where the compiler always reads it");
			return;
		}
		const auto Expands = std::find_if(First, Header.Types.end(),
			[](const std::unique_ptr<FTypeDecl>& Each) { return Each->Kind != ETypeKind::Enum && NeedsGeneratedCode(Each); });
		if (Expands != Header.Types.end() && Before((*Expands)->Location, Header.GeneratedInclude))
		{
			Error(Header.GeneratedInclude, Generated + " is included after '" + (*Expands)->Name + "' (line " +
					std::to_string((*Expands)->Location.Line) + "), whose generated code it declares: include it before the reflected types");
		}
		// UENUM() means nothing to the compiler before the generated header includes what defines it.
		else if (Type.Kind == ETypeKind::Enum && Before(Type.Location, Header.GeneratedInclude))
		{
			Error(Type.Location, "UENUM() of '" + Type.Name + "' stands before " + Generated + " (line " + std::to_string(Header.GeneratedInclude.Line) +
					"), which defines it for the compiler: include the generated header before the reflected types");
		}
	}
} // namespace

void CheckIncludedTypes(const FHeader& Header, const FIncludeContext& Context, FDiagnostics& Diagnostics)
{
	if (!Header.bModuleHeader) return;
	CheckGeneratedInclude(Header, Diagnostics);
	FIncludedTypesCheck Check(Header, Context, Diagnostics);
	ForEachTypeIn(Header, [&](FTypeDecl& Decl) {
		switch (Decl.Kind)
		{
		case ETypeKind::Class:
		case ETypeKind::Interface:
		{
			const FClassDecl& Class = static_cast<const FClassDecl&>(Decl);
			Check.CheckBase(Class.Super, Class.SuperName);
			Check.Check(Class.Properties);
			for (const FFunction& Function : Class.Functions) Check.Check(Function.Params, Function.Return);
			break;
		}
		case ETypeKind::Struct:
		{
			const FStructDecl& Struct = static_cast<const FStructDecl&>(Decl);
			Check.CheckBase(Struct.Super, Struct.SuperName);
			Check.Check(Struct.Properties);
			break;
		}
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
