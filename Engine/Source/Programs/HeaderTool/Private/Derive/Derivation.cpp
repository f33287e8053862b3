/*
 * Runs the derivation passes over a module and holds shared helpers that check specifier values
 * and turn them into metadata text. Run derives the types, marks structs that hold instanced
 * references, derives members header by header and finally settles class instancing. Each member
 * pass gets its own deriver and report, so it shares no memo with the deriver that started it.
 */
#include "Derivation.h"

#include "ModelDeriver.h"
#include "SpecifierRules.h"

void DeriveModel(FModuleModel& Model, FDiagnostics& Diagnostics)
{
	FModelDeriver(Model, Diagnostics).Run();
}

// Order matters: a property's flags read the inherited flags of the classes it
// refers to, and a class's instancing reads its properties' flags.
void FModelDeriver::Run()
{
	Model.ForEachType([&](FTypeDecl& Decl) {
		if (FClassDecl* Class = AsClass(&Decl)) { DeriveClass(*Class); }
		else if (Decl.Kind == ETypeKind::Struct) { DeriveStruct(static_cast<FStructDecl&>(Decl)); }
		else if (Decl.Kind == ETypeKind::Enum) { DeriveEnum(static_cast<FEnumDecl&>(Decl)); }
	});
	// This needs its own walk: a struct may refer to a class that the walk above reaches later,
	// and ApplyTypeFlags reads the flag set here.
	Model.ForEachType([&](FTypeDecl& Decl) {
		if (Decl.Kind == ETypeKind::Struct)
		{
			FStructDecl& Struct = static_cast<FStructDecl&>(Decl);
			if (StructHasInstancedReference(Struct)) { Struct.Flags.Add(EStructFlag::HasInstancedReference); }
		}
	});
	// Members read only the flags derived above: each header can go its own way.
	Model.ForEachHeader(Diagnostics, [&](FHeader& Header, FDiagnostics& Report) { FModelDeriver(Model, Report).DeriveMembers(Header); });
	Model.ForEachType([&](FTypeDecl& Decl) {
		if (FClassDecl* Class = AsClass(&Decl)) { DeriveClassInstancing(*Class); }
	});
}

// Delegates wait until this pass because their parameters, like those of functions, read class and
// struct flags.
void FModelDeriver::DeriveMembers(const FHeader& Header)
{
	ForEachTypeIn(Header, [&](FTypeDecl& Decl) {
		if (FClassDecl* Class = AsClass(&Decl))
		{
			for (FProperty& Property : Class->Properties) { DeriveMember(Property, *Class); }
			for (FFunction& Function : Class->Functions) { DeriveFunction(Function, *Class); }
		}
		else if (Decl.Kind == ETypeKind::Struct)
		{
			for (FProperty& Property : static_cast<FStructDecl&>(Decl).Properties) { DeriveMember(Property, Decl); }
		}
		else if (Decl.Kind == ETypeKind::Delegate) { DeriveDelegate(static_cast<FDelegateDecl&>(Decl)); }
	});
}

void FModelDeriver::Error(const FTypeDecl& Owner, FSourceLocation Location, std::string Message)
{
	ReportError(Diagnostics, Owner, Location, std::move(Message));
}

bool FModelDeriver::CheckSpecifier(const FTypeDecl& Owner, const FSpecifier& Specifier, EValueRule Rule)
{
	std::string Message = CheckSpecifierValue(Specifier, Rule);
	if (!Message.empty()) { Error(Owner, Specifier.Location, std::move(Message)); }
	return Message.empty();
}

// An empty result means the value fits the rule. Required also refuses a value list that is
// present but empty.
std::string CheckSpecifierValue(const FSpecifier& Specifier, EValueRule Rule)
{
	if (Rule == EValueRule::None && Specifier.bHasValue) { return "specifier '" + Specifier.Name + "' takes no value"; }
	if (Rule == EValueRule::Required && (!Specifier.bHasValue || Specifier.Values.empty()))
	{
		return "specifier '" + Specifier.Name + "' needs a value";
	}
	return {};
}

// Fixed ignores the specifier's own values. For CategoryPath, the values Combat and Ammo give
// "Combat|Ammo".
std::string FSpecifierMeta::ValueFor(const FSpecifier& Specifier) const
{
	switch (Source)
	{
	case EMetaSource::Fixed: return std::string(Value);
	case EMetaSource::Words: return JoinWords(Specifier.Values);
	case EMetaSource::CategoryPath: return JoinWords(Specifier.Values, "|");
	case EMetaSource::FirstValue: return Specifier.Value();
	}
	return {};
}

std::string JoinWords(const std::vector<std::string>& Words, std::string_view Separator)
{
	std::string Text;
	for (const std::string& Word : Words)
	{
		// Leading empty words add no separator: with "|", an empty word and A give "A", but A, an
		// empty word and B give "A||B".
		if (!Text.empty()) { Text += Separator; }
		Text += Word;
	}
	return Text;
}

// Metadata written in meta=(...) wins over what specifiers imply.
void MergeMetadata(FMetadata& Metadata, const FMetadata& Derived)
{
	for (const auto& [Key, Value] : Derived) { Metadata.TryAdd(Key, Value); }
}
