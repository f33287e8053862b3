#include "ModelValidator.h"

#include <algorithm>
#include <limits>

namespace
{
struct FIntegerRange
{
	std::string_view Type;
	int64_t Min;
	uint64_t Max;
};

constexpr FIntegerRange UnderlyingRanges[] = {
	{"uint8", 0, 255},
	{"int8", -128, 127},
	{"uint16", 0, 65535},
	{"int16", -32768, 32767},
	{"uint32", 0, 4294967295u},
	{"int32", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
	{"int64", std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()},
};
} // namespace

void ValidateModel(const FModuleModel& Model, FDiagnostics& Diagnostics)
{
	Model.ForEachHeader(Diagnostics, [&](FHeader& Header, FDiagnostics& Report) {
		FModelValidator(Model, Report).CheckHeader(Header);
	});
}

const FSpecifier* FindSpecifier(const std::vector<FSpecifier>& Specifiers, std::string_view Name)
{
	for (const FSpecifier& Specifier : Specifiers)
	{
		if (EqualsIgnoreCase(Specifier.Name, Name))
		{
			return &Specifier;
		}
	}
	return nullptr;
}

void FModelValidator::CheckHeader(const FHeader& Header)
{
	ForEachTypeIn(Header, [&](FTypeDecl& Decl) {
		if (Decl.bIntrinsic)
		{
			return;
		}
		Owner = &Decl;
		switch (Decl.Kind)
		{
		case ETypeKind::Class:
		case ETypeKind::Interface:
			CheckClass(static_cast<const FClassDecl&>(Decl));
			break;
		case ETypeKind::Struct:
			CheckStruct(static_cast<const FStructDecl&>(Decl));
			break;
		case ETypeKind::Enum:
			CheckEnum(static_cast<const FEnumDecl&>(Decl));
			break;
		case ETypeKind::Delegate:
			CheckPrefix(Decl, "F", "delegate");
			break;
		}
	});
}

void FModelValidator::Error(FSourceLocation Location, std::string Message)
{
	ReportError(Diagnostics, *Owner, Location, std::move(Message));
}

void FModelValidator::CheckPrefix(const FTypeDecl& Decl, std::string_view Prefixes, std::string_view What)
{
	const bool bUpperAfterPrefix = Decl.Name.size() > 1 && Decl.Name[1] >= 'A' && Decl.Name[1] <= 'Z';
	if (Decl.Name.empty() || Prefixes.find(Decl.Name[0]) == std::string_view::npos || !bUpperAfterPrefix)
	{
		std::string Expected = "'" + std::string(1, Prefixes[0]) + "'";
		if (Prefixes.size() > 1)
		{
			Expected += " or '" + std::string(1, Prefixes[1]) + "'";
		}
		Error(Decl.Location, std::string(What) + " name '" + Decl.Name + "' must start with " + Expected +
								 " followed by an upper-case letter");
	}
}

// A type has few members: a list searched from end to end does.
bool FModelValidator::SeenBefore(std::string_view Name)
{
	if (std::find(SeenNames.begin(), SeenNames.end(), Name) != SeenNames.end()) return true;
	SeenNames.push_back(Name);
	return false;
}

void FModelValidator::CheckUniqueMembers(const std::vector<FProperty>& Properties, const std::vector<FFunction>* Functions)
{
	SeenNames.clear();
	for (const FProperty& Property : Properties)
	{
		if (SeenBefore(Property.Name))
		{
			Error(Property.Location, "duplicate member '" + Property.Name + "' in '" + Owner->Name + "'");
		}
	}
	for (size_t Index = 0; Functions && Index < Functions->size(); ++Index)
	{
		const FFunction& Function = (*Functions)[Index];
		if (SeenBefore(Function.Name))
		{
			Error(Function.Location, "duplicate member '" + Function.Name + "' in '" + Owner->Name + "'");
		}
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
	else
	{
		CheckPrefix(Class, "UA", "class");
	}
	if (Class.GeneratedBodyLine == 0)
	{
		Error(Class.Location, "'" + Class.Name + "' has no GENERATED_BODY()");
	}
	CheckUniqueMembers(Class.Properties, &Class.Functions);
	for (const FProperty& Property : Class.Properties)
	{
		CheckProperty(Property, &Class);
	}
	for (const FFunction& Function : Class.Functions)
	{
		CheckFunction(Function);
	}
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
	CheckUniqueMembers(Struct.Properties, nullptr);
	for (const FProperty& Property : Struct.Properties)
	{
		CheckProperty(Property, nullptr);
	}
}

void FModelValidator::CheckEnum(const FEnumDecl& Enum)
{
	CheckPrefix(Enum, "E", "enum");
	const FIntegerRange* Range = nullptr;
	for (const FIntegerRange& Candidate : UnderlyingRanges)
	{
		Range = Candidate.Type == Enum.Underlying ? &Candidate : Range;
	}
	SeenNames.clear();
	for (const FEnumerator& Enumerator : Enum.Enumerators)
	{
		if (SeenBefore(Enumerator.Name))
		{
			Error(Enumerator.Location, "duplicate enumerator '" + Enumerator.Name + "' in '" + Enum.Name + "'");
		}
		const bool bFits = !Range || (Enumerator.Value >= Range->Min && (Enumerator.Value < 0 ||
																		 static_cast<uint64_t>(Enumerator.Value) <= Range->Max));
		if (!bFits)
		{
			Error(Enumerator.Location, "value " + std::to_string(Enumerator.Value) + " of enumerator '" + Enumerator.Name +
										   "' does not fit in '" + Enum.Underlying + "'");
		}
	}
}
