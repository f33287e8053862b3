#include "ModelValidator.h"

#include <algorithm>
#include <unordered_set>

namespace
{
	// The module's headers that Header reaches through its includes, itself
	// among them; nothing when one of them includes what HeaderTool cannot follow.
	std::optional<std::unordered_set<const FHeader*>> ReachedHeaders(const FHeader& Header)
	{
		std::unordered_set<const FHeader*> Reached{&Header};
		std::vector<const FHeader*> Pending{&Header};
		while (!Pending.empty())
		{
			const FHeader* Next = Pending.back();
			Pending.pop_back();
			if (Next->bHasUnfollowedInclude) return std::nullopt;
			for (const FHeader* Included : Next->IncludedModuleHeaders)
			{
				if (Reached.insert(Included).second) Pending.push_back(Included);
			}
		}
		return Reached;
	}

	// A structure or enumeration of the module that a header's members hold by
	// value, where neither an include nor a declaration of the header gives the
	// compiler its name: the compiler would fail in the header, and again in the
	// generated source with a message about something else. Each type is
	// reported once, at its first use.
	class FIncludedTypesCheck
	{
	public:
		FIncludedTypesCheck(const FHeader& InHeader, std::unordered_set<const FHeader*> InReached, FDiagnostics& InDiagnostics)
			: Header(InHeader), Reached(std::move(InReached)), Diagnostics(InDiagnostics)
		{
		}

		void Check(const std::vector<FProperty>& Properties, const std::optional<FProperty>& Return = std::nullopt)
		{
			for (const FProperty& Property : Properties) Check(Property);
			if (Return) Check(*Return);
		}

	private:
		const FHeader& Header;
		const std::unordered_set<const FHeader*> Reached;
		FDiagnostics& Diagnostics;
		std::unordered_set<const FTypeDecl*> Reported;

		void Check(const FProperty& Property)
		{
			const FTypeDecl* Type = Property.TypeRef;
			if (Type && NeedsInclude(*Type))
			{
				// TEnumAsByte<EKind> names the enumeration in its argument.
				const FTypeExpr& Written = Property.Type.Name == "TEnumAsByte" ? Property.Type.Arguments.at(0) : Property.Type;
				if (!Written.bElaborated && Reported.insert(Type).second)
				{
					Diagnostics.Error(Header.Path, Header.Order, Written.NameLocation,
						"'" + Type->Name + "' is declared in \"" + Type->Header->IncludePath + "\", which this header does not include");
				}
			}
			for (const FProperty& Inner : Property.Inners) Check(Inner);
		}

		bool NeedsInclude(const FTypeDecl& Type) const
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
			return !Reached.contains(Declaring) && std::find(Declared.begin(), Declared.end(), Type.Name) == Declared.end();
		}
	};
} // namespace

void CheckIncludedTypes(const FHeader& Header, FDiagnostics& Diagnostics)
{
	if (!Header.bModuleHeader) return;
	std::optional<std::unordered_set<const FHeader*>> Reached = ReachedHeaders(Header);
	if (!Reached) return;
	FIncludedTypesCheck Check(Header, std::move(*Reached), Diagnostics);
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
