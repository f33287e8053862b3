// Resolves each property's written type to the property kind the registry builds, and says what to write when it cannot.
#include "TypeResolver.h"

#include "EnumConstants.h"
#include "FileUtils.h"
#include "PropertyKinds.h"

#include <cctype>

namespace
{
	struct FBuiltinType
	{
		std::string_view Name;
		EPropertyKind Kind;
	};

	// Names are compared letter for letter with the type's parsed name, so each accepted spelling
	// needs its own row: 'int' and 'int32' both give Int, 'uint32' and 'unsigned int' both give
	// UInt32.
	constexpr FBuiltinType BuiltinTypes[] = {
		{"int8", EPropertyKind::Int8},
		{"int16", EPropertyKind::Int16},
		{"int32", EPropertyKind::Int},
		{"int", EPropertyKind::Int},
		{"int64", EPropertyKind::Int64},
		{"uint8", EPropertyKind::Byte},
		{"uint16", EPropertyKind::UInt16},
		{"uint32", EPropertyKind::UInt32},
		{"unsigned int", EPropertyKind::UInt32},
		{"uint64", EPropertyKind::UInt64},
		{"float", EPropertyKind::Float},
		{"double", EPropertyKind::Double},
		{"bool", EPropertyKind::Bool},
		{"FName", EPropertyKind::Name},
		{"FString", EPropertyKind::Str},
		{"FText", EPropertyKind::Text},
	};

	// None doubles as "not a builtin". Resolve goes on to templates and declared types on it, and
	// ResolvePointer uses it to tell an unknown name from a known one.
	EPropertyKind BuiltinKind(std::string_view Name)
	{
		for (const FBuiltinType& Builtin : BuiltinTypes)
		{
			if (Builtin.Name == Name) { return Builtin.Kind; }
		}
		return EPropertyKind::None;
	}

	// ResolveContainer refuses an element whose name is listed here, so TOptional inside TArray
	// counts as nesting just as TArray inside TArray does.
	bool IsContainerName(std::string_view Name)
	{
		return Name == "TArray" || Name == "TMap" || Name == "TSet" || Name == "TOptional";
	}

	// A name added here must also get a branch in ResolveTemplate: one that matches none of the
	// names tested there falls through to its last lines and is registered as a soft object.
	bool IsTemplateName(std::string_view Name)
	{
		return IsContainerName(Name) || Name == "TWeakObjectPtr" || Name == "TSoftObjectPtr" || Name == "TSubclassOf" || Name == "TSoftClassPtr" ||
			Name == "TScriptInterface" || Name == "TEnumAsByte";
	}

	// What to write instead of a type that the stand-in engine does not declare,
	// or that the registry holds no property of; empty for any other type.
	std::string InsteadOf(const FTypeExpr& Type)
	{
		// The written arguments are joined so that the advice can be pasted back: std::map<int32,
		// FString> leads to 'TMap<int32, FString>'. With no arguments the placeholder T stands in.
		std::string Arguments;
		for (const FTypeExpr& Argument : Type.Arguments) Arguments += (Arguments.empty() ? "" : ", ") + Argument.ToString();
		const std::string Held = Arguments.empty() ? "T" : Arguments;
		if (Type.Name == "TObjectPtr") { return "the stand-in engine has no TObjectPtr: write '" + Held + "*', which registers as the same object property"; }
		if (Type.Name == "TLazyObjectPtr") { return "the stand-in engine has no TLazyObjectPtr: write 'TSoftObjectPtr<" + Held + ">' or '" + Held + "*'"; }
		if (Type.Name == "TSharedPtr" || Type.Name == "TSharedRef" || Type.Name == "TWeakPtr" || Type.Name == "TUniquePtr")
		{
			return "the registry holds no property of a smart pointer (nor does the stand-in engine declare one): hold the value itself "
				   "('" + Held + "'), or an object by pointer ('UObject*', TWeakObjectPtr<>, TSoftObjectPtr<>)";
		}
		// An empty result tells Resolve that there is no advice to give and that it should carry
		// on with the type.
		if (!Type.Name.starts_with("std::")) { return {}; }
		static constexpr std::pair<std::string_view, std::string_view> Standard[] = {{"std::vector", "TArray"}, {"std::map", "TMap"},
			{"std::unordered_map", "TMap"}, {"std::set", "TSet"}, {"std::unordered_set", "TSet"}, {"std::optional", "TOptional"},
			{"std::string", "FString"}};
		for (const auto& [Name, Engine] : Standard)
		{
			if (Type.Name != Name) continue;
			// FString is the one replacement in the table that is not a template, so it gets no
			// argument list.
			return "the registry holds no property of a standard library type: write '" + std::string(Engine) +
				(Engine == "FString" ? "" : "<" + Held + ">") + "'";
		}
		return "the registry holds no property of a standard library type: write one of the property types it holds";
	}

	// The registry holds a fixed array's dimension in 16 bits.
	constexpr uint64_t MaxArrayDim = 65535;

	// A token of the dimension's text, relexed on its own, where it is in the header.
	FSourceLocation InHeader(FSourceLocation Base, FSourceLocation Relative)
	{
		return Relative.Line == 1 ? FSourceLocation{Base.Line, Base.Column + Relative.Column - 1}
								  : FSourceLocation{Base.Line + Relative.Line - 1, Relative.Column};
	}
} // namespace

FTypeResolver::FTypeResolver(
	FSymbolTable& InSymbols, FDiagnostics& InDiagnostics, const std::vector<std::pair<std::string, std::string>>* InElsewhere)
	: Symbols(InSymbols), Diagnostics(InDiagnostics), Elsewhere(InElsewhere)
{
}

// Needs CurrentOwner, which ResolveProperty sets, so nothing that reports may run before it.
// Lookup reports nothing and can be called on its own.
void FTypeResolver::Error(FSourceLocation Location, std::string Message)
{
	ReportError(Diagnostics, *CurrentOwner, Location, std::move(Message));
}

// The result is false on each call, so that a resolving method can report and fail in one return
// statement. Unknown works the same way.
bool FTypeResolver::Unsupported(const FTypeExpr& Type, const std::string& Reason)
{
	Error(Type.NameLocation, "unsupported type '" + Type.ToString() + "'" + (Reason.empty() ? "" : ": " + Reason));
	return false;
}

bool FTypeResolver::Unknown(const FTypeExpr& Type)
{
	Error(Type.NameLocation, "unknown type '" + Type.Name + "'" + DeclaredElsewhere(Type.Name));
	return false;
}

// A header that the owner's header includes from a module it does not depend
// on, and that names the type: the module the author forgot in DEPENDS.
std::string FTypeResolver::DeclaredElsewhere(const std::string& Name) const
{
	// Without the folder list, or an owner with a header, there is nothing to search, and the
	// plain "unknown type" message stands alone.
	if (!Elsewhere || !CurrentOwner || !CurrentOwner->Header) return {};
	for (const FHeaderInclude& Include : CurrentOwner->Header->ModuleIncludes)
	{
		if (Include.Header || Include.Path.empty()) continue;
		for (const auto& [Module, Folder] : *Elsewhere)
		{
			std::string Text;
			// The include is tried under each folder in turn; a folder that does not hold the file
			// is passed over without an error.
			if (!ReadFileText(Folder + "/" + Include.Path, Text)) continue;
			for (size_t At = Text.find(Name); At != std::string::npos; At = Text.find(Name, At + 1))
			{
				// Accepts the name as a whole word: a search for FItem passes over FItemList and
				// UFItem and goes on from the next character. The match is on raw text, since the
				// file is not parsed here.
				const auto IsWordChar = [](char Char) { return std::isalnum(static_cast<unsigned char>(Char)) || Char == '_'; };
				if ((At > 0 && IsWordChar(Text[At - 1])) || (At + Name.size() < Text.size() && IsWordChar(Text[At + Name.size()])))
					continue;
				return ": \"" + Include.Path + "\", which this header includes, is module " + Module +
					"'s, and the DEPENDS of this module's velmora_module line does not name " + Module;
			}
		}
	}
	return {};
}

// Returns null without reporting, so callers choose the error. A null Scope skips the class walk
// and finds the global name alone, which is how a type written with a leading '::' is looked up.
const FTypeDecl* FTypeResolver::Lookup(const std::string& Name, const FClassDecl* Scope)
{
	const size_t Separator = Name.rfind("::");
	if (Separator != std::string::npos)
	{
		// The full name goes first, which finds class-owned declarations such as
		// "UOwner::FOnChanged". Failing that, "EFoo::Type" is split into "EFoo" and "Type", and
		// matches if EFoo is a namespaced enum whose inner name is Type. A qualified name is not
		// retried inside Scope.
		if (const FTypeDecl* Decl = Symbols.FindAndRead(Name)) { return Decl; }
		const FTypeDecl* Outer = Symbols.FindAndRead(Name.substr(0, Separator));
		if (Outer && Outer->Kind == ETypeKind::Enum)
		{
			const FEnumDecl* Enum = static_cast<const FEnumDecl*>(Outer);
			if (Enum->Form == EEnumForm::Namespaced && Enum->InnerName == Name.substr(Separator + 2)) { return Enum; }
		}
		return nullptr;
	}
	// The nearest class wins, as in C++ name hiding. For FOnChanged in UDerived, whose super is
	// UBase, the order is "UDerived::FOnChanged", "UBase::FOnChanged", then plain "FOnChanged".
	for (const FClassDecl* Class = Scope; Class; Class = Class->Super)
	{
		ScopedName.assign(Class->Name).append("::").append(Name);
		if (const FTypeDecl* Decl = Symbols.FindAndRead(ScopedName)) { return Decl; }
	}
	return Symbols.FindAndRead(Name);
}

// A name that the owner's body or a base's declares as a plain type: the
// compiler takes that type where the registry would take the reflected one.
bool FTypeResolver::NamesNestedType(const FTypeExpr& Type)
{
	for (const FTypeExpr& Argument : Type.Arguments)
	{
		if (NamesNestedType(Argument)) { return true; }
	}
	// A leading '::' or a qualifier already says which type is meant. The error below recommends
	// the '::' spelling, so it has to pass here.
	if (Type.bGlobal || Type.bValueArgument || Type.Name.find("::") != std::string::npos) { return false; }
	// An interface's implementers derive from its native side: what its UINTERFACE side declares they do not see.
	const auto Declares = [this, &Type](const FTypeDecl* Decl) {
		const FInterfaceDecl* Interface = Decl->Kind == ETypeKind::Interface ? static_cast<const FInterfaceDecl*>(Decl) : nullptr;
		// When the interface is itself the owner, the property sits in its own body and the
		// native-side rule does not apply.
		const bool bImplemented = Interface && Decl != CurrentOwner;
		for (const auto& [Name, Location] : Decl->NestedTypes)
		{
			// A nested name that no registered type shares is no clash. It is left for Resolve,
			// which reports it as unknown if nothing else matches.
			if (Name != Type.Name || !Symbols.FindAndRead(Name)) { continue; }
			// Line numbers tell the two sides apart: a type declared above the line where the
			// native side starts belongs to the UINTERFACE side.
			if (bImplemented && Location.Line < Interface->NativeLocation.Line) { continue; }
			const std::string Owner = bImplemented ? Interface->NativeName : Decl->Name;
			// A base's of another header, perhaps of another module, is shown where it is.
			std::vector<FNote> Notes;
			// When both are in one header the line number in the message is enough, so the note is
			// added for another header alone.
			if (Decl->Header && Decl->Header != CurrentOwner->Header)
			{
				Notes.push_back({Decl->Header->Path, Location, "'" + Name + "' is declared here, in the body of '" + Owner + "'"});
			}
			ReportError(Diagnostics, *CurrentOwner, Type.NameLocation,
				"'" + Name + "' here is the type that '" + Owner + "' declares on line " + std::to_string(Location.Line) +
					", which the registry does not know, not the reflected '" + Name + "': write '::" + Name +
					"' for the reflected one, or rename the other",
				std::move(Notes));
			return true;
		}
		return false;
	};
	// The search goes from the owner to its struct bases, then the scope class and its bases, then
	// interfaces. It stops at the first clash, so one property yields at most one such error.
	if (Declares(CurrentOwner)) { return true; }
	if (CurrentOwner->Kind == ETypeKind::Struct)
	{
		for (const FStructDecl* Base = static_cast<const FStructDecl*>(CurrentOwner)->Super; Base; Base = Base->Super)
		{
			if (Declares(Base)) { return true; }
		}
	}
	for (const FClassDecl* Class = CurrentScope; Class; Class = Class->Super)
	{
		// The scope class may be the owner, which was searched above.
		if (Class != CurrentOwner && Declares(Class)) { return true; }
	}
	// The interfaces that the class and its bases implement, and theirs.
	for (const FClassDecl* Class = CurrentScope; Class; Class = Class->Super)
	{
		for (const FClassDecl* Interface : Class->Interfaces)
		{
			for (const FClassDecl* Side = Interface; Side; Side = Side->Super)
			{
				if (Side->Kind == ETypeKind::Interface && Declares(Side)) { return true; }
			}
		}
	}
	return false;
}

// The entry point: it sets the owner and scope that the other methods read, so they hold for one
// property at a time. Then come the const check, the nested-name check, the kind, the bitfield
// rule and the array dimension, in that order, since each step relies on the ones before it.
void FTypeResolver::ResolveProperty(FProperty& Property, const FTypeDecl& Owner, const FClassDecl* Scope)
{
	CurrentOwner = &Owner;
	CurrentScope = Scope;
	const FTypeExpr& Type = Property.Type;
	// The rule is for members; parameters and return values may be const.
	if (Property.Pass == EParamPass::Member && Type.IsConstValue())
	{
		Error(Type.Location, "property '" + Property.Name + "' cannot be const");
		return;
	}
	if (NamesNestedType(Type) || !Resolve(Property, Type, false))
	{
		// A failed Resolve can leave a kind behind, since ResolveContainer sets its own before it
		// looks at the elements. Resetting it keeps a half-resolved container from passing for a
		// resolved one.
		Property.Kind = EPropertyKind::None;
		return;
	}
	if (Property.bBitfield)
	{
		// The written type is checked before it is replaced: 'uint8 bFlag : 1' resolves to Byte,
		// is accepted, and ends up as Bool like a 'bool' bitfield.
		const EPropertyKind Kind = Property.Kind;
		if (Kind != EPropertyKind::Bool && Kind != EPropertyKind::Byte && Kind != EPropertyKind::UInt16 && Kind != EPropertyKind::UInt32)
		{
			Error(Type.NameLocation, "bitfield '" + Property.Name + "' must be bool, uint8, uint16 or uint32");
			return;
		}
		Property.Kind = EPropertyKind::Bool;
	}
	if (!Property.ArrayDimText.empty()) { ResolveArrayDim(Property); }
}

// What the compiler takes as the number of elements, which the registry must
// agree with: literals of every base, enumerators, casts and arithmetic.
void FTypeResolver::ResolveArrayDim(FProperty& Property)
{
	// Cleared first, so that after an error the dimension is empty and not left from an earlier
	// value.
	Property.ArrayDim.reset();
	const FLexResult Lexed = LexHeader(Property.ArrayDimText);
	const std::string Subject = "the dimension '" + Property.ArrayDimText + "' of '" + Property.Name + "'";
	// The last token is kept out of the range evaluated below, so fewer than two tokens means
	// there is no expression.
	if (Lexed.Error || Lexed.Tokens.size() < 2)
	{
		Error(Property.ArrayDimLocation, "cannot evaluate " + Subject);
		return;
	}
	// Called for each name in the expression. For "EFoo::Type::Count" the qualifier is
	// "EFoo::Type", the enum is looked up by its outermost part "EFoo", and the enumerator is
	// "Count". A name without a qualifier is refused with a reason, because no enum can be found
	// from it.
	const FConstantLookup Lookup = [this](const std::string& Name, std::string& OutReason) -> std::optional<FIntegerConstant> {
		const size_t Separator = Name.rfind("::");
		const std::string Qualifier = Separator == std::string::npos ? std::string() : Name.substr(0, Separator);
		const FTypeDecl* Decl = Qualifier.empty() ? nullptr : Symbols.FindAndRead(Qualifier.substr(0, Qualifier.find("::")));
		if (!Decl || Decl->Kind != ETypeKind::Enum)
		{
			OutReason = "'" + Name + "' is no enumerator that HeaderTool knows (it evaluates no macro or constant)";
			return std::nullopt;
		}
		return QualifiedEnumeratorConstant(static_cast<const FEnumDecl&>(*Decl), Qualifier, Name.substr(Separator + 2), OutReason);
	};
	FConstantError Failure;
	const std::optional<FIntegerConstant> Value = EvaluateConstant(Lexed.Tokens, 0, Lexed.Tokens.size() - 1, Lookup, Failure);
	const FSourceLocation At = InHeader(Property.ArrayDimLocation, Failure.Location);
	if (!Value)
	{
		// A failure is shown at the token that caused it, while the range errors below point at
		// the start of the dimension. An expression nested too deeply is not quoted back in the
		// message.
		Error(At,
			Failure.bTooDeep ? "the dimension of '" + Property.Name + "' " + Failure.Reason
							 : "cannot evaluate " + Subject + ": " + Failure.Reason);
	}
	else if (Value->IsNegative() || Value->Bits == 0)
	{
		Error(Property.ArrayDimLocation, "the dimension of '" + Property.Name + "' must be positive");
	}
	else if (Value->Bits > MaxArrayDim)
	{
		// 65535 passes and 65536 is refused. What reaches the last branch is between 1 and 65535,
		// so the cast to int64_t cannot change it.
		Error(Property.ArrayDimLocation,
			"the dimension " + Value->ToString() + " of '" + Property.Name + "' is more than the registry holds (" +
				std::to_string(MaxArrayDim) + ")");
	}
	else { Property.ArrayDim = static_cast<int64_t>(Value->Bits); }
}

// Fills Target's kind and references, or reports one error and returns false. It calls itself
// through ResolveContainer with bElement set, which applies the stricter rules for elements. The
// order of the tests matters: shapes that no kind can hold go first, then advice, pointers,
// builtins, templates and declared names.
bool FTypeResolver::Resolve(FProperty& Target, const FTypeExpr& Type, bool bElement)
{
	if (Type.bRValueReference || Type.bValueArgument || Type.PointerDepth > 1 || Type.bPointerConst) { return Unsupported(Type); }
	if (Type.bReference && (bElement || Target.Pass == EParamPass::Member))
	{
		return Unsupported(Type, "only parameters can be references");
	}
	if (bElement && Type.bConst) { return Unsupported(Type, "container elements cannot be const"); }
	// Comes before any lookup, so that TObjectPtr or std::vector gets advice on what to write and
	// not a bare "unknown type".
	if (const std::string Instead = InsteadOf(Type); !Instead.empty()) { return Unsupported(Type, Instead); }
	// Must come before the builtin test, which looks at the name alone: 'int32*' would otherwise
	// be registered as a plain Int.
	if (Type.IsPointer()) { return ResolvePointer(Target, Type); }
	if (const EPropertyKind Kind = BuiltinKind(Type.Name); Kind != EPropertyKind::None)
	{
		if (!Type.Arguments.empty()) { return Unsupported(Type); }
		Target.Kind = Kind;
		return true;
	}
	if (IsTemplateName(Type.Name)) { return ResolveTemplate(Target, Type); }

	const FTypeDecl* Decl = Lookup(Type.Name, Type.bGlobal ? nullptr : CurrentScope);
	// An undeclared name is reported as unknown even when it has arguments; a declared one with
	// arguments is refused on the next line, since no declared type is handled as a template.
	if (!Decl) { return Unknown(Type); }
	if (!Type.Arguments.empty()) { return Unsupported(Type); }
	switch (Decl->Kind)
	{
	case ETypeKind::Struct: Target.Kind = EPropertyKind::Struct; break;
	case ETypeKind::Enum:
	{
		const FEnumDecl* Enum = static_cast<const FEnumDecl*>(Decl);
		if (Enum->Form != EEnumForm::EnumClass)
		{
			// A parameter may take a plain or namespaced enumeration by value: it travels
			// as the byte that TEnumAsByte holds. Stored values need the wrapper.
			const bool bByValueParameter =
				!bElement && !Type.bReference && Target.Pass != EParamPass::Member && Target.Pass != EParamPass::Return;
			if (!bByValueParameter) { return Unsupported(Type, "wrap it in TEnumAsByte<> or declare it as an enum class"); }
			Target.Kind = EPropertyKind::Byte;
			break;
		}
		Target.Kind = EPropertyKind::Enum;
		// C++ gives an enum class with no written underlying type the type int, so int32 is
		// recorded for it.
		Target.EnumUnderlying = Enum->Underlying.empty() ? "int32" : Enum->Underlying;
		break;
	}
	case ETypeKind::Delegate:
		Target.Kind = static_cast<const FDelegateDecl*>(Decl)->bMulticast ? EPropertyKind::MulticastDelegate : EPropertyKind::Delegate;
		break;
	// A class or interface written by value ends here, as pointers left this method earlier.
	case ETypeKind::Class:
	case ETypeKind::Interface: return Unsupported(Type, "objects are referenced through a pointer");
	}
	// Reached by declared types alone: builtins return without a TypeRef, and pointers and
	// templates set their own.
	Target.TypeRef = Decl;
	return true;
}

bool FTypeResolver::ResolvePointer(FProperty& Target, const FTypeExpr& Type)
{
	// A name with arguments is not looked up, so 'TArray<int32>*' goes to the refusal below with a
	// null Decl.
	const FTypeDecl* Decl = Type.Arguments.empty() ? Lookup(Type.Name, Type.bGlobal ? nullptr : CurrentScope) : nullptr;
	// Unknown is kept for names that mean nothing at all. A pointer to a builtin or a template is
	// a known type in the wrong form, and gets the advice below.
	if (!Decl && Type.Arguments.empty() && BuiltinKind(Type.Name) == EPropertyKind::None && !IsTemplateName(Type.Name))
	{
		return Unknown(Type);
	}
	if (!Decl || Decl->Kind != ETypeKind::Class)
	{
		const bool bValue = !Decl || Decl->Kind != ETypeKind::Interface;
		// The copy drops the pointer so that the advice names the value: for 'FString*' it
		// suggests holding the 'FString'.
		FTypeExpr Pointee = Type;
		Pointee.PointerDepth = 0;
		Pointee.bPointerConst = false;
		return Unsupported(Type, bValue ? "the registry holds a pointer to an object alone: hold the '" + Pointee.ValueTypeString() +
										 "' by value, or point to an object class (a UCLASS)"
										: "interfaces are referenced through TScriptInterface");
	}
	// 'UClass*' is a class reference and not an object one. It names no base class, so UObject
	// becomes the MetaClass, where TSubclassOf<T> records T.
	if (Decl->Name == "UClass")
	{
		Target.Kind = EPropertyKind::Class;
		Target.MetaClass = AsClass(Lookup("UObject", nullptr));
	}
	else { Target.Kind = EPropertyKind::Object; }
	Target.TypeRef = Decl;
	return true;
}

// The class argument of an object wrapper: a plain class or interface name.
const FClassDecl* FTypeResolver::ClassArgument(const FTypeExpr& Type)
{
	if (Type.Arguments.size() != 1)
	{
		Unsupported(Type, Type.Name + " takes one class");
		return nullptr;
	}
	const FTypeExpr& Argument = Type.Arguments.front();
	// The wrapper already stands for the reference: TWeakObjectPtr<UItem> is accepted,
	// TWeakObjectPtr<UItem*> is not.
	if (Argument.IsPointer() || Argument.bReference || !Argument.Arguments.empty() || Argument.bValueArgument)
	{
		Unsupported(Type, Type.Name + " takes a class name");
		return nullptr;
	}
	const FTypeDecl* Decl = Lookup(Argument.Name, Argument.bGlobal ? nullptr : CurrentScope);
	if (!Decl)
	{
		// Reported on the argument, so the error points at the name inside the brackets and not at
		// the wrapper.
		Unknown(Argument);
		return nullptr;
	}
	if (!AsClass(Decl))
	{
		Unsupported(Type, "'" + Argument.Name + "' is not a UCLASS");
		return nullptr;
	}
	return AsClass(Decl);
}

bool FTypeResolver::ResolveTemplate(FProperty& Target, const FTypeExpr& Type)
{
	const std::string& Name = Type.Name;
	if (Name == "TArray" || Name == "TSet" || Name == "TOptional") { return ResolveContainer(Target, Type, 1); }
	if (Name == "TMap") { return ResolveContainer(Target, Type, 2); }
	if (Name == "TEnumAsByte")
	{
		if (Type.Arguments.size() == 1)
		{
			// What the wrapper holds is the enumeration's value itself: nothing else is registered.
			const FTypeExpr& Argument = Type.Arguments[0];
			if (Argument.IsPointer() || Argument.bReference || Argument.bConst || !Argument.Arguments.empty() || Argument.bValueArgument)
			{
				return Unsupported(Type, "TEnumAsByte takes an enumeration's name alone");
			}
		}
		// Decl stays null when the number of arguments is not one, so that case shares the "takes
		// an enum" refusal with names that are no enum.
		const FTypeDecl* Decl =
			Type.Arguments.size() == 1 ? Lookup(Type.Arguments[0].Name, Type.Arguments[0].bGlobal ? nullptr : CurrentScope) : nullptr;
		if (Type.Arguments.size() == 1 && !Decl) { return Unknown(Type.Arguments[0]); }
		if (!Decl || Decl->Kind != ETypeKind::Enum) { return Unsupported(Type, "TEnumAsByte takes an enum"); }
		// Byte is also the kind of a plain uint8; the TypeRef to the enum is what tells the two
		// apart.
		Target.Kind = EPropertyKind::Byte;
		Target.TypeRef = Decl;
		return true;
	}

	const FClassDecl* Class = ClassArgument(Type);
	if (!Class) { return false; }
	if (Name == "TScriptInterface")
	{
		if (Class->Kind != ETypeKind::Interface) { return Unsupported(Type, "TScriptInterface takes an interface"); }
		Target.Kind = EPropertyKind::Interface;
		Target.TypeRef = Class;
		return true;
	}
	if (Name == "TSubclassOf" || Name == "TSoftClassPtr")
	{
		Target.Kind = Name == "TSubclassOf" ? EPropertyKind::Class : EPropertyKind::SoftClass;
		// TypeRef is the type of the stored value, UClass, and MetaClass is the class in the
		// brackets. For TSubclassOf<UItem> they are UClass and UItem.
		Target.TypeRef = Lookup("UClass", nullptr);
		Target.MetaClass = Class;
		return true;
	}
	// TWeakObjectPtr and TSoftObjectPtr are what remains here, and both need an object class.
	if (Class->Kind == ETypeKind::Interface) { return Unsupported(Type, "interfaces are referenced through TScriptInterface"); }
	Target.Kind = Name == "TWeakObjectPtr" ? EPropertyKind::WeakObject : EPropertyKind::SoftObject;
	Target.TypeRef = Class;
	return true;
}

bool FTypeResolver::ResolveContainer(FProperty& Target, const FTypeExpr& Type, size_t Arity)
{
	if (Type.Arguments.size() != Arity)
	{
		return Unsupported(Type, Type.Name + " takes " + (Arity == 1 ? "one type argument" : "two type arguments"));
	}
	// Set before the loop because the hash rule below reads it.
	Target.Kind = Type.Name == "TArray" ? EPropertyKind::Array
		: Type.Name == "TSet"           ? EPropertyKind::Set
		: Type.Name == "TMap"           ? EPropertyKind::Map
										: EPropertyKind::Optional;
	for (size_t Index = 0; Index < Arity; ++Index)
	{
		const FTypeExpr& Argument = Type.Arguments[Index];
		// Tested by name before resolving, so the error can quote the whole type and the inner
		// one. Other wrappers, as in TArray<TWeakObjectPtr<UItem>>, are allowed.
		if (IsContainerName(Argument.Name))
		{
			Error(Argument.NameLocation, "nested containers are not supported: '" + Type.ToString() + "': wrap the inner '" + Argument.ToString() +
					"' in a USTRUCT, and hold that structure in the container");
			return false;
		}
		// The element is a property in its own right and takes the container's name, so errors
		// about it name the property the user wrote.
		FProperty Element;
		Element.Name = Target.Name;
		Element.Type = Argument;
		Element.Location = Argument.Location;
		if (!Resolve(Element, Argument, true)) { return false; }
		// A set's element and a map's key are hashed; a map's value, at index 1, is not and needs
		// no type hash.
		const bool bHashed = Target.Kind == EPropertyKind::Set || (Target.Kind == EPropertyKind::Map && Index == 0);
		if (bHashed && !ValueTypeTraits(Element.Kind).Has(EPropertyFlag::HasGetValueTypeHash))
		{
			Error(Argument.NameLocation,
				"'" + Argument.ToString() + "' cannot be a " + (Target.Kind == EPropertyKind::Set ? "TSet element" : "TMap key") +
					": it has no type hash");
			return false;
		}
		// Appended in written order, so for TMap<FName, int32> the key's Name comes before the
		// value's Int.
		Target.Inners.push_back(std::move(Element));
	}
	return true;
}
