/*
 * Small queries on the parsed model: specifiers as text, downcasts by kind, the names under which
 * types are registered, and the words for enum values. They read the declarations passed in and
 * change none of them. Kind decides both which cast is valid and how a name is formed, so it has
 * to match the object's real type.
 */
#include "Model.h"

#include <algorithm>

// Returns a reference, so the case without values needs an object that outlives the call: the
// shared static string.
const std::string& FSpecifier::Value() const
{
	static const std::string Empty;
	return Values.empty() ? Empty : Values.front();
}

// Gives "Name", "Name=A" or "Name=(A, B)". The flags choose the form, not the number of values, so
// a list of one keeps its parentheses and an empty list gives "Name=()".
std::string FSpecifier::ToString() const
{
	if (!bHasValue) { return Name; }
	if (!bIsList) { return Name + '=' + Value(); }
	std::string Text = Name + "=(";
	for (size_t Index = 0; Index < Values.size(); ++Index) { Text += (Index ? ", " : "") + Values[Index]; }
	return Text + ')';
}

bool FTypeDecl::HasSpecifier(std::string_view SpecifierName) const
{
	for (const FSpecifier& Specifier : Specifiers)
	{
		if (EqualsIgnoreCase(Specifier.Name, SpecifierName)) { return true; }
	}
	return false;
}

// Null in, null out. Interfaces pass as well, since FInterfaceDecl derives from FClassDecl; any
// other kind gives null.
const FClassDecl* AsClass(const FTypeDecl* Decl)
{
	return Decl && (Decl->Kind == ETypeKind::Class || Decl->Kind == ETypeKind::Interface) ? static_cast<const FClassDecl*>(Decl) : nullptr;
}

bool IsNativeInterfaceName(std::string_view Name)
{
	return Name.size() > 1 && Name[0] == 'I' && Name[1] >= 'A' && Name[1] <= 'Z';
}

FClassDecl* AsClass(FTypeDecl* Decl)
{
	// Adds const to reach the overload above instead of calling itself. Taking it off again is
	// valid because the caller's pointer was not const.
	return const_cast<FClassDecl*>(AsClass(static_cast<const FTypeDecl*>(Decl)));
}

std::string NativeClassName(const FClassDecl& Class)
{
	return Class.Kind == ETypeKind::Interface ? static_cast<const FInterfaceDecl&>(Class).NativeName : Class.Name;
}

// Dropping the prefix turns a delegate "FOnHit" into "OnHit__DelegateSignature". Except for enums
// the name must not be empty, or substr(1) throws.
std::string RegisteredName(const FTypeDecl& Decl)
{
	switch (Decl.Kind)
	{
	case ETypeKind::Enum: return Decl.Name;
	case ETypeKind::Delegate: return Decl.Name.substr(1) + "__DelegateSignature";
	default: return Decl.Name.substr(1);
	}
}

// Writes types and names only; default values are left out.
std::string ParameterList(const std::vector<FProperty>& Params)
{
	std::string List;
	for (const FProperty& Param : Params) List += (List.empty() ? "" : ", ") + Param.Type.ToString() + " " + Param.Name;
	return List;
}

const char* AccessName(EAccess Access)
{
	// No default label, so compilers that check switches over enums can point out an enumerator
	// without a case. The return after it serves values outside the enum.
	switch (Access)
	{
	case EAccess::Public: return "public";
	case EAccess::Protected: return "protected";
	case EAccess::Private: return "private";
	}
	return "";
}

// The words match the enumerators' spelling, unlike the lower-case C++ words of AccessName and
// TypeKindName.
const char* KindName(EPropertyKind Kind)
{
	switch (Kind)
	{
	case EPropertyKind::None: return "None";
	case EPropertyKind::Int8: return "Int8";
	case EPropertyKind::Int16: return "Int16";
	case EPropertyKind::Int: return "Int";
	case EPropertyKind::Int64: return "Int64";
	case EPropertyKind::Byte: return "Byte";
	case EPropertyKind::UInt16: return "UInt16";
	case EPropertyKind::UInt32: return "UInt32";
	case EPropertyKind::UInt64: return "UInt64";
	case EPropertyKind::Float: return "Float";
	case EPropertyKind::Double: return "Double";
	case EPropertyKind::Bool: return "Bool";
	case EPropertyKind::Name: return "Name";
	case EPropertyKind::Str: return "Str";
	case EPropertyKind::Text: return "Text";
	case EPropertyKind::Enum: return "Enum";
	case EPropertyKind::Struct: return "Struct";
	case EPropertyKind::Object: return "Object";
	case EPropertyKind::WeakObject: return "WeakObject";
	case EPropertyKind::LazyObject: return "LazyObject";
	case EPropertyKind::SoftObject: return "SoftObject";
	case EPropertyKind::Class: return "Class";
	case EPropertyKind::SoftClass: return "SoftClass";
	case EPropertyKind::Interface: return "Interface";
	case EPropertyKind::Array: return "Array";
	case EPropertyKind::Map: return "Map";
	case EPropertyKind::Set: return "Set";
	case EPropertyKind::Optional: return "Optional";
	case EPropertyKind::Delegate: return "Delegate";
	case EPropertyKind::MulticastDelegate: return "MulticastDelegate";
	}
	return "";
}

const char* TypeKindName(ETypeKind Kind)
{
	switch (Kind)
	{
	case ETypeKind::Class: return "class";
	case ETypeKind::Interface: return "interface";
	case ETypeKind::Struct: return "struct";
	case ETypeKind::Enum: return "enum";
	case ETypeKind::Delegate: return "delegate";
	}
	return "";
}

// Sorts copies of the names and leaves Class.Functions in declaration order. Functions that share
// a name each keep their entry.
std::vector<std::string> SortedFunctionNames(const FClassDecl& Class)
{
	std::vector<std::string> Names;
	for (const FFunction& Function : Class.Functions) { Names.push_back(Function.Name); }
	// Lowers ASCII letters only, so the order does not depend on the locale.
	const auto Lowered = [](std::string Text) {
		std::transform(
			Text.begin(), Text.end(), Text.begin(), [](char Char) { return Char >= 'A' && Char <= 'Z' ? char(Char - 'A' + 'a') : Char; });
		return Text;
	};
	std::sort(Names.begin(), Names.end(), [&Lowered](const std::string& A, const std::string& B) {
		const std::string LowerA = Lowered(A);
		const std::string LowerB = Lowered(B);
		// "apply" sorts before "BeginPlay", although 'B' has the lower code. Names that differ
		// only in case fall back to an exact comparison, "Apply" before "apply"; std::sort is not
		// stable, so without it their order would be unspecified.
		return LowerA != LowerB ? LowerA < LowerB : A < B;
	});
	return Names;
}
