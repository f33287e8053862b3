/*
 * Drives the validation of a module and checks what concerns a whole type. ValidateModel gives
 * each header a fresh FModelValidator, then runs the checks that compare headers with one another.
 * CheckHeader sets Owner to each type in turn and dispatches on its kind; Error and
 * ReportDuplicates read Owner to attribute their reports. Names to compare are collected in
 * SeenNames, which ReportDuplicates empties for the next type. The member checks defined elsewhere
 * are called from CheckClass and CheckStruct.
 */
#include "ModelValidator.h"

#include "EnumConstants.h"
#include "PropertyKinds.h"

#include <algorithm>
#include <map>
#include <type_traits>
#include <unordered_set>

namespace
{
	// Its own row and its inner properties'.
	size_t CountRows(const FProperty& Property)
	{
		// A property with two plain inner properties counts 3: one for itself and one for each of
		// them.
		size_t Rows = 1;
		for (const FProperty& Inner : Property.Inners) Rows += CountRows(Inner);
		return Rows;
	}

	// The set holds bare addresses because two sorts of things share it: bit fields, entered as
	// properties, and type declarations.
	void GatherRowTypes(const FProperty& Property, std::unordered_set<const void*>& Types)
	{
		// A bit field enters under its own address, so two of them count twice. Other properties
		// enter under their type's declaration, so ten members of one structure add a single
		// entry; a property without such a type adds nothing.
		if (HasBitSetter(Property)) Types.insert(&Property);
		else if (const FTypeDecl* Type = RowTypeOf(Property)) Types.insert(Type);
		for (const FProperty& Inner : Property.Inners) GatherRowTypes(Inner, Types);
	}
}


void ValidateModel(const FModuleModel& Model, FDiagnostics& Diagnostics)
{
	// Built once from the whole model, ahead of the loop, because each header's include check
	// reads it.
	const std::shared_ptr<const FIncludeContext> Includes = MakeIncludeContext(Model);
	// Inside the loop, errors go to Report, which ForEachHeader hands over, not to the outer
	// Diagnostics. A validator per header keeps Owner and SeenNames from being shared between
	// headers.
	Model.ForEachHeader(Diagnostics, [&](FHeader& Header, FDiagnostics& Report) {
		FModelValidator(Model, Report).CheckHeader(Header);
		CheckIncludedTypes(Header, *Includes, Report);
		CheckMisspeltMacros(Header, Report);
	});
	// These take the whole model, since two names that clash may stand in different headers, and
	// so run once, after the loop.
	CheckRegistryNames(Model, Diagnostics);
	CheckHeaderNames(Model, Diagnostics);
	CheckModuleSources(Model, Diagnostics);
}

// A word a letter away from a reflection macro is the author's own when the
// header, or a header it includes, defines it, or may: a vendor's header that
// HeaderTool does not read may define anything. (Before a body that holds
// GENERATED_BODY() it is a misspelling whatever defines it: the parser says so.)
void CheckMisspeltMacros(const FHeader& Header, FDiagnostics& Diagnostics)
{
	// One include that was not read is enough to give up on the header, because the missing
	// definition could be in it.
	if (Header.MisspeltMacros.empty() || !Header.UnreadInclude.empty()) return;
	std::unordered_set<std::string_view> Defined;
	// The header counts as seen from the start, so headers that include each other in a circle
	// still end the walk.
	std::unordered_set<const FHeader*> Seen = {&Header};
	std::vector<const FHeader*> Pending = {&Header};
	while (!Pending.empty())
	{
		const FHeader* Each = Pending.back();
		Pending.pop_back();
		Defined.insert(Each->DefinedMacros.begin(), Each->DefinedMacros.end());
		for (const FHeaderInclude& Include : Each->ModuleIncludes)
		{
			// An include without a resolved header is passed over. Marking a header when it is
			// queued, not when it is taken out, keeps it from being queued twice.
			if (Include.Header && Seen.insert(Include.Header).second) Pending.push_back(Include.Header);
		}
	}
	for (const FHeader::FMisspeltMacro& Misspelt : Header.MisspeltMacros)
	{
		if (Defined.contains(Misspelt.Word)) continue;
		Diagnostics.Error(Header.Path, Header.Order, Misspelt.Location,
			"'" + Misspelt.Word + "' is not a reflection macro: did you mean " + std::string(Misspelt.Macro) + "?");
	}
}

// Specifiers match without case, and the first match wins. The pointer refers into the given
// vector, so it holds only while that vector is unchanged; null means absent.
const FSpecifier* FindSpecifier(const std::vector<FSpecifier>& Specifiers, std::string_view Name)
{
	for (const FSpecifier& Specifier : Specifiers)
	{
		if (EqualsIgnoreCase(Specifier.Name, Name)) { return &Specifier; }
	}
	return nullptr;
}

void FModelValidator::CheckHeader(const FHeader& Header)
{
	ForEachTypeIn(Header, [&](FTypeDecl& Decl) {
		if (Decl.bIntrinsic) { return; }
		// Must come before any check, since Error dereferences Owner.
		Owner = &Decl;
		switch (Decl.Kind)
		{
		case ETypeKind::Class:
		// The casts are unchecked and rest on Kind alone. Interfaces take the class path, and
		// CheckClass tells the two apart again.
		case ETypeKind::Interface: CheckClass(static_cast<const FClassDecl&>(Decl)); break;
		case ETypeKind::Struct: CheckStruct(static_cast<const FStructDecl&>(Decl)); break;
		case ETypeKind::Enum: CheckEnum(static_cast<const FEnumDecl&>(Decl)); break;
		// A delegate has parameters and a result but no members, so three of the shared checks
		// cover it here.
		case ETypeKind::Delegate:
		{
			const FDelegateDecl& Delegate = static_cast<const FDelegateDecl&>(Decl);
			CheckPrefix(Delegate, "F", "delegate");
			CheckRowTypes(Delegate.Location, "the parameters of '" + Delegate.Name + "'", Delegate.Params, Delegate.Return);
			CheckResultName(Delegate.Name, Delegate.Params, Delegate.Return);
			break;
		}
		}
	});
}

void FModelValidator::Error(FSourceLocation Location, std::string Message)
{
	ReportError(Diagnostics, *Owner, Location, std::move(Message));
}

// Each character of Prefixes is an allowed first letter, not part of a longer prefix: "UA" accepts
// UDoor and ADoor. Udoor fails for its second letter, and U alone for its length.
void FModelValidator::CheckPrefix(const FTypeDecl& Decl, std::string_view Prefixes, std::string_view What)
{
	const bool bUpperAfterPrefix = Decl.Name.size() > 1 && Decl.Name[1] >= 'A' && Decl.Name[1] <= 'Z';
	// The empty name is tested first, so that Decl.Name[0] is read only when there is a character.
	if (Decl.Name.empty() || Prefixes.find(Decl.Name[0]) == std::string_view::npos || !bUpperAfterPrefix)
	{
		std::string Expected = "'" + std::string(1, Prefixes[0]) + "'";
		if (Prefixes.size() > 1) { Expected += " or '" + std::string(1, Prefixes[1]) + "'"; }
		Error(Decl.Location,
			std::string(What) + " name '" + Decl.Name + "' must start with " + Expected + " followed by an upper-case letter");
	}
}

// Sorted rather than compared pairwise: a generated header may give one type
// a hundred thousand members. The registry compares names without case.
void FModelValidator::ReportDuplicates(std::string_view What)
{
	// The index beside each name breaks ties in the sort, so equal names stay in the order they
	// were collected. Health, health and HEALTH become ("health", 0), ("health", 1) and ("health",
	// 2).
	std::vector<std::pair<std::string, size_t>> Keys;
	Keys.reserve(SeenNames.size());
	for (size_t Index = 0; Index < SeenNames.size(); ++Index) Keys.emplace_back(LowerAscii(SeenNames[Index].Name), Index);
	std::sort(Keys.begin(), Keys.end());
	for (size_t Index = 1; Index < Keys.size(); ++Index)
	{
		// Equal keys are neighbours after the sort, so one pass is enough. Three equal names give
		// two errors, each paired with the name just before it.
		if (Keys[Index].first != Keys[Index - 1].first) continue;
		const FSeenName& Earlier = SeenNames[Keys[Index - 1].second];
		const FSeenName& Later = SeenNames[Keys[Index].second];
		// The remark about case is added only if the spellings differ; for an exact repeat it
		// would explain nothing.
		const std::string Also = Earlier.Name == Later.Name ? "" : " (the registry compares names without case)";
		ReportError(Diagnostics, *Owner, Later.Location,
			"duplicate " + std::string(What) + " '" + std::string(Later.Name) + "' in '" + Owner->Name + "'" + Also,
			{{Owner->Header ? Owner->Header->Path : "", Earlier.Location, "'" + std::string(Earlier.Name) + "' is first declared here"}});
	}
	SeenNames.clear();
}

void FModelValidator::CheckUniqueMembers(const std::vector<FProperty>& Properties, const std::vector<FFunction>* Functions)
{
	// Properties are collected before functions, so when a property and a function share a name,
	// the function is the one reported, wherever it stands in the header. The entries hold views
	// of the members' names, which must outlive the call to ReportDuplicates.
	for (const FProperty& Property : Properties) { SeenNames.push_back({Property.Name, Property.Location}); }
	// A null Functions, as CheckStruct passes, ends the loop before its size is read.
	for (size_t Index = 0; Functions && Index < Functions->size(); ++Index)
	{
		const FFunction& Function = (*Functions)[Index];
		SeenNames.push_back({Function.Name, Function.Location});
	}
	ReportDuplicates("member");
}

// The registry finds a member along the type's bases by its name without case,
// and saves each by name: a member named as a base's hides it there, and one of
// the two is lost. A function of the base's exact name overrides it, as in C++.
template <typename TDecl>
void FModelValidator::CheckBaseMembers(const std::vector<FProperty>& Properties, const std::vector<FFunction>* Functions, const TDecl* Base)
{
	if (!Base) return;
	struct FBaseMember
	{
		const TDecl* Owner;
		FSeenName Seen;
		bool bFunction;
	};
	std::map<std::string, FBaseMember> BaseNames; // the nearest base's, by the name as the registry compares it
	// Bases are visited from the nearest outward, and try_emplace keeps the first entry. If both
	// parent and grandparent declare Speed, the parent's is the one compared and named.
	for (const TDecl* Each = Base; Each; Each = Each->Super)
	{
		for (const FProperty& Property : Each->Properties)
		{
			BaseNames.try_emplace(LowerAscii(Property.Name), FBaseMember{Each, {Property.Name, Property.Location}, false});
		}
		// Left out of the instantiation for structures, so their declaration type needs no
		// Functions.
		if constexpr (std::is_same_v<TDecl, FClassDecl>)
		{
			for (const FFunction& Function : Each->Functions)
			{
				BaseNames.try_emplace(LowerAscii(Function.Name), FBaseMember{Each, {Function.Name, Function.Location}, true});
			}
		}
	}
	const auto Check = [&](const std::string& Name, FSourceLocation Location, bool bFunction) {
		const auto Found = BaseNames.find(LowerAscii(Name));
		if (Found == BaseNames.end()) return;
		const FBaseMember& Member = Found->second;
		// With a base function Tick, a function Tick passes as an override. A function tick is
		// reported, and so is a property Tick, because an override needs functions on both sides.
		if (bFunction && Member.bFunction && Member.Seen.Name == Name) return;
		const std::string Quoted = "'" + std::string(Member.Seen.Name) + "' of '" + Member.Owner->Name + "'";
		ReportError(Diagnostics, *Owner, Location,
			"member '" + Name + "' of '" + Owner->Name + "' meets " + Quoted +
				", a base, which the registry cannot tell from it (it finds members along the bases and compares names without case): "
				"rename it",
			{{Member.Owner->Header ? Member.Owner->Header->Path : "", Member.Seen.Location, Quoted + " is declared here"}});
	};
	for (const FProperty& Property : Properties) Check(Property.Name, Property.Location, false);
	for (size_t Index = 0; Functions && Index < Functions->size(); ++Index)
		Check((*Functions)[Index].Name, (*Functions)[Index].Location, true);
}

// A result registers as the parameter "ReturnValue"; names compare without case.
void FModelValidator::CheckResultName(const std::string& Owner, const std::vector<FProperty>& Params, const std::optional<FProperty>& Return)
{
	// Without a result nothing registers under that name, so a parameter may use it. The Owner
	// parameter here is a name for the message and hides the member Owner, which Error still uses.
	if (!Return) return;
	for (const FProperty& Param : Params)
	{
		if (EqualsIgnoreCase(Param.Name, "ReturnValue"))
		{
			Error(Param.Location, "parameter '" + Param.Name + "' of '" + Owner + "' has the name that its result registers under: rename it");
		}
	}
}

// Past the last index that the registry can give a row's type, the index would read as "no type".
void FModelValidator::CheckRowTypes(
	FSourceLocation Location, const std::string& Subject, const std::vector<FProperty>& Properties, const std::optional<FProperty>& Return)
{
	// A cheap upper bound: each row adds at most one entry to the set built below, so a row count
	// within the limit proves the type count is too. The set is built only for the rare owner
	// beyond it.
	size_t Rows = Return ? CountRows(*Return) : 0;
	for (const FProperty& Property : Properties) Rows += CountRows(Property);
	if (Rows <= MaxRowTypes) return;
	std::unordered_set<const void*> Types;
	for (const FProperty& Property : Properties) GatherRowTypes(Property, Types);
	if (Return) GatherRowTypes(*Return, Types);
	// Many rows may still be few types: a long list of members of one structure exceeds the row
	// count but gathers a single type, and is accepted.
	if (Types.size() > MaxRowTypes)
	{
		Error(Location,
			Subject + " refer to " + std::to_string(Types.size()) + " distinct types and bit fields, more than the registry indexes " +
				"for one owner (" + std::to_string(MaxRowTypes) + ")");
	}
}

void FModelValidator::CheckClass(const FClassDecl& Class)
{
	if (Class.Kind == ETypeKind::Interface)
	{
		const FInterfaceDecl& Interface = static_cast<const FInterfaceDecl&>(Class);
		CheckPrefix(Class, "U", "interface");
		if (Interface.bHasNativeSide && Interface.NativeGeneratedBodyLine == 0)
		{
			Error(Interface.NativeLocation, "'" + Interface.NativeName + "' has no GENERATED_BODY()");
		}
	}
	else { CheckPrefix(Class, "UA", "class"); }
	if (Class.GeneratedBodyLine == 0) { Error(Class.Location, "'" + Class.Name + "' has no GENERATED_BODY()"); }
	if (Class.bHeaderToolOnly) { RefuseHeaderToolOnly(Class); }
	CheckUniqueMembers(Class.Properties, &Class.Functions);
	CheckBaseMembers(Class.Properties, &Class.Functions, Class.Super);
	// Interfaces are left out, as the clash arises in a class that brings functions together.
	if (Class.Kind == ETypeKind::Class) { CheckInterfaceFunctions(Class); }
	CheckRowTypes(Class.Location, "the properties of '" + Class.Name + "'", Class.Properties);
	for (const FProperty& Property : Class.Properties) { CheckProperty(Property, &Class); }
	for (const FFunction& Function : Class.Functions) { CheckFunction(Function); }
	// Runs once per class, after the member checks, and may add a second error to a FieldNotify
	// function whose shape CheckFunction has already refused.
	CheckFieldNotify(Class);
	CheckNativeDeclarations(Class);
}

void FModelValidator::CheckStruct(const FStructDecl& Struct)
{
	CheckPrefix(Struct, "F", "struct");
	// A noexport struct describes a native type that is declared elsewhere.
	if (Struct.GeneratedBodyLine == 0 && !Struct.Flags.Has(EStructFlag::NoExport))
	{
		Error(Struct.Location, "'" + Struct.Name + "' has no GENERATED_BODY()");
	}
	if (Struct.bHeaderToolOnly && !Struct.Flags.Has(EStructFlag::NoExport)) { RefuseHeaderToolOnly(Struct); }
	CheckUniqueMembers(Struct.Properties, nullptr);
	CheckBaseMembers(Struct.Properties, nullptr, Struct.Super);
	CheckRowTypes(Struct.Location, "the properties of '" + Struct.Name + "'", Struct.Properties);
	// The null class tells CheckProperty that this is a structure's member, for which replication
	// and FieldNotify are refused.
	for (const FProperty& Property : Struct.Properties) { CheckProperty(Property, nullptr); }
}

// Only a noexport structure describes a type that the compiler takes from elsewhere.
void FModelValidator::RefuseHeaderToolOnly(const FTypeDecl& Decl)
{
	Error(Decl.Location,
		"'" + Decl.Name + "' is declared under a branch that only HeaderTool reads (the build defines CPP for the compiler), " +
			"and generated code names it: declare it outside the condition, or describe a type declared elsewhere with USTRUCT(noexport)");
}

void FModelValidator::CheckEnum(const FEnumDecl& Enum)
{
	CheckPrefix(Enum, "E", "enum");
	for (const FEnumerator& Enumerator : Enum.Enumerators)
	{
		SeenNames.push_back({Enumerator.Name, Enumerator.Location});
	}
	// Must run before this function returns, as it empties SeenNames; names left over would be
	// compared with the next type's.
	ReportDuplicates("enumerator");
	const std::string MaxName = Enum.Name + "_MAX";
	for (size_t Index = 0; Index < Enum.Enumerators.size(); ++Index)
	{
		const FEnumerator& Enumerator = Enum.Enumerators[Index];
		// For an enum EColor, a last enumerator EColor_MAX is the author's own entry and passes.
		// EColor_Max is refused even in last place, and so is EColor_MAX anywhere before it.
		const bool bDeclaredMax = Index + 1 == Enum.Enumerators.size() && Enumerator.Name == MaxName;
		if (bDeclaredMax || !EqualsIgnoreCase(Enumerator.Name, MaxName)) continue;
		Error(Enumerator.Location,
			"enumerator '" + Enumerator.Name + "' of '" + Enum.Name + "' meets the generated '" + MaxName +
				"', which the registry cannot tell from it (it compares names without case): rename it, or name the last enumerator '" +
				MaxName + "' to declare that entry yourself");
	}
	// Without an entry of the author's own, one is generated after the largest value, which must
	// still fit: a uint8 enum that uses 255 leaves no room for it. An enum with no written
	// underlying type is reported as int64.
	if (!DeclaresMaxEntry(Enum) && !GeneratedMaxValue(Enum))
	{
		Error(Enum.Location,
			"the generated enumerator '" + Enum.Name + "_MAX' would follow the largest value of '" +
				(Enum.Underlying.empty() ? "int64" : Enum.Underlying) + "'");
	}
}
