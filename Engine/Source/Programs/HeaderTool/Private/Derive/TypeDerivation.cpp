#include "ModelDeriver.h"
#include "SpecifierRules.h"

#include <algorithm>

namespace
{
using enum EClassFlag;

struct FClassRule
{
	constexpr FClassRule(std::string_view InName, EValueRule InValue, FClassFlags InAdd = {}, FClassFlags InRemove = {},
						 bool bInOnInterface = false)
		: Name(InName), Value(InValue), Add(InAdd), Remove(InRemove), bOnInterface(bInOnInterface)
	{
	}

	std::string_view Name;
	EValueRule Value;
	FClassFlags Add;
	FClassFlags Remove;
	bool bOnInterface; // also valid on UINTERFACE
};

// Specifiers that only add metadata have no flags here; DeriveClass reads them by name.
constexpr FClassRule ClassRules[] = {
	{"Abstract", EValueRule::None, {Abstract}},
	{"Transient", EValueRule::None, {Transient}},
	{"NonTransient", EValueRule::None, {}, {Transient}},
	{"Optional", EValueRule::None, {Optional}},
	{"Config", EValueRule::Required, {Config}},
	{"DefaultConfig", EValueRule::None, {DefaultConfig}},
	{"PerObjectConfig", EValueRule::None, {PerObjectConfig}},
	{"GlobalUserConfig", EValueRule::None, {GlobalUserConfig}},
	{"ProjectUserConfig", EValueRule::None, {ProjectUserConfig}},
	{"EditInlineNew", EValueRule::None, {EditInlineNew}},
	{"NotEditInlineNew", EValueRule::None, {}, {EditInlineNew}},
	{"Placeable", EValueRule::None, {}, {NotPlaceable}},
	{"NotPlaceable", EValueRule::None, {NotPlaceable}},
	{"DefaultToInstanced", EValueRule::None, {DefaultToInstanced}},
	{"CollapseCategories", EValueRule::None, {CollapseCategories}},
	{"DontCollapseCategories", EValueRule::None, {}, {CollapseCategories}},
	{"Const", EValueRule::None, {Const}},
	{"MinimalAPI", EValueRule::None, {MinimalAPI}, {}, true},
	{"Hidden", EValueRule::None, {Hidden}},
	{"HideDropdown", EValueRule::None, {HideDropDown}},
	{"Deprecated", EValueRule::None, {Deprecated}},
	{"NeedsDeferredDependencyLoading", EValueRule::None, {NeedsDeferredDependencyLoading}},
	{"Blueprintable", EValueRule::None, {}, {}, true},
	{"NotBlueprintable", EValueRule::None, {}, {}, true},
	{"BlueprintType", EValueRule::None, {}, {}, true},
	{"NotBlueprintType", EValueRule::None, {}, {}, true},
	{"HideCategories", EValueRule::Required},
	{"ShowCategories", EValueRule::Required},
	{"AutoExpandCategories", EValueRule::Required},
	{"AutoCollapseCategories", EValueRule::Required},
	{"ClassGroup", EValueRule::Required},
	{"HideFunctions", EValueRule::Required},
	{"Within", EValueRule::Required},
	{"ConversionRoot", EValueRule::None, {}, {}, true},
	{"Experimental", EValueRule::None},
	{"EarlyAccessPreview", EValueRule::None},
	{"AdvancedClassDisplay", EValueRule::None},
	{"ComponentWrapperClass", EValueRule::None},
	{"CustomConstructor", EValueRule::None},
};

// What a class takes over from its super before its own specifiers apply.
constexpr FClassFlags InheritedClassFlags = {
	Transient,	   Optional,		  DefaultConfig,	 Config,		   PerObjectConfig,
	NotPlaceable,  Const,			  Deprecated,		 DefaultToInstanced, GlobalUserConfig,
	ProjectUserConfig, NeedsDeferredDependencyLoading, EditInlineNew, CollapseCategories,
};

struct FStructRule
{
	std::string_view Name;
	FStructFlags Add;
};

constexpr FStructRule StructRules[] = {
	{"BlueprintType", {}},
	{"BlueprintInternalUseOnly", {}},
	{"NoExport", {EStructFlag::NoExport}},
	{"Atomic", {EStructFlag::Atomic}},
	{"Immutable", {EStructFlag::Atomic, EStructFlag::Immutable}},
};

void AppendUnique(std::vector<std::string>& List, const std::vector<std::string>& Items)
{
	for (const std::string& Item : Items)
	{
		if (std::find(List.begin(), List.end(), Item) == List.end())
		{
			List.push_back(Item);
		}
	}
}

void AddLocationMetadata(FTypeDecl& Decl, bool bIncludePath)
{
	if (Decl.Header)
	{
		if (bIncludePath)
		{
			Decl.Metadata["IncludePath"] = Decl.Header->IncludePath;
		}
		Decl.Metadata["ModuleRelativePath"] = Decl.Header->ModuleRelativePath;
	}
}
} // namespace

void FModelDeriver::DeriveClass(FClassDecl& Class)
{
	if (Class.bDerived)
	{
		return;
	}
	Class.bDerived = true;
	const bool bInterface = Class.Kind == ETypeKind::Interface;
	if (FClassDecl* Super = Class.Super)
	{
		DeriveClass(*Super);
		Class.Flags = Super->Flags.Intersect(InheritedClassFlags);
		Class.ConfigName = Super->ConfigName;
		Class.Within = Super->Within;
		Class.HideCategories.Effective = Super->HideCategories.Effective;
		Class.AutoExpandCategories.Effective = Super->AutoExpandCategories.Effective;
	}
	else
	{
		Class.ConfigName = "Engine"; // the root's configuration
	}
	Class.Flags.Add({Native, MatchedSerializers});
	if (!Class.Api.empty())
	{
		Class.Flags.Add(RequiredAPI);
	}
	if (bInterface || Class.Name == "UInterface")
	{
		Class.Flags.Add({Interface, Abstract});
	}

	FMetadata Derived;
	std::vector<std::string> Shown;
	for (const FSpecifier& Specifier : Class.Specifiers)
	{
		const FClassRule* Rule = FindRule(ClassRules, Specifier.Name);
		if (!Rule || (bInterface && !Rule->bOnInterface))
		{
			Error(Class, Specifier.Location,
				  "unknown " + std::string(bInterface ? "UINTERFACE" : "UCLASS") + " specifier '" + Specifier.Name + "'");
			continue;
		}
		if (!CheckSpecifier(Class, Specifier, Rule->Value))
		{
			continue;
		}
		Class.Flags.Add(Rule->Add);
		Class.Flags.Remove(Rule->Remove);
		const std::string_view Name = Rule->Name;
		const std::string Joined = JoinWords(Specifier.Values);
		if (Name == "Config")
		{
			Class.ConfigName = Specifier.Value();
		}
		else if (Name == "Within")
		{
			Class.Within = Specifier.Value();
		}
		else if (Name == "Blueprintable")
		{
			Derived["IsBlueprintBase"] = "true";
			Derived["BlueprintType"] = "true";
		}
		else if (Name == "NotBlueprintable")
		{
			Derived["IsBlueprintBase"] = "false";
			if (bInterface)
			{
				Derived["CannotImplementInterfaceInBlueprint"] = "";
			}
		}
		else if (Name == "BlueprintType")
		{
			Derived["BlueprintType"] = "true";
		}
		else if (Name == "NotBlueprintType")
		{
			Derived["NotBlueprintType"] = "true";
			Derived.Remove("BlueprintType");
		}
		else if (Name == "HideCategories")
		{
			Class.HideCategories.Own.insert(Class.HideCategories.Own.end(), Specifier.Values.begin(), Specifier.Values.end());
		}
		else if (Name == "ShowCategories")
		{
			AppendUnique(Shown, Specifier.Values);
		}
		else if (Name == "AutoExpandCategories")
		{
			AppendUnique(Class.AutoExpandCategories.Own, Specifier.Values);
		}
		else if (Name == "AutoCollapseCategories")
		{
			Derived["AutoCollapseCategories"] = Joined;
		}
		else if (Name == "ClassGroup")
		{
			Derived["ClassGroupNames"] = Joined;
		}
		else if (Name == "HideFunctions")
		{
			Derived["HideFunctions"] = Joined;
		}
		else if (Name == "ConversionRoot")
		{
			Derived["IsConversionRoot"] = "true";
		}
		else if (Name == "Experimental" || Name == "EarlyAccessPreview")
		{
			Derived["DevelopmentStatus"] = Name == "Experimental" ? "Experimental" : "EarlyAccess";
		}
		else if (Name == "AdvancedClassDisplay")
		{
			Derived["AdvancedClassDisplay"] = "true";
		}
		else if (Name == "ComponentWrapperClass")
		{
			Derived["IgnoreCategoryKeywordsInSubclasses"] = "true";
		}
	}

	// A class's own hidden categories come first, then what its bases hide, repeats
	// and all: the editor reads the joined list as it stands.
	std::vector<std::string>& Hidden = Class.HideCategories.Effective;
	std::erase_if(Hidden, [&Shown](const std::string& Category) {
		return std::find(Shown.begin(), Shown.end(), Category) != Shown.end();
	});
	Hidden.insert(Hidden.begin(), Class.HideCategories.Own.begin(), Class.HideCategories.Own.end());
	AppendUnique(Class.AutoExpandCategories.Effective, Class.AutoExpandCategories.Own);
	if (!Hidden.empty())
	{
		Derived["HideCategories"] = JoinWords(Hidden);
	}
	if (!Class.AutoExpandCategories.Effective.empty())
	{
		Derived["AutoExpandCategories"] = JoinWords(Class.AutoExpandCategories.Effective);
	}
	AddLocationMetadata(Class, true);
	MergeMetadata(Class.Metadata, Derived);
}

void FModelDeriver::DeriveStruct(FStructDecl& Struct)
{
	Struct.Flags.Add(EStructFlag::Native);
	FMetadata Derived;
	for (const FSpecifier& Specifier : Struct.Specifiers)
	{
		const FStructRule* Rule = FindRule(StructRules, Specifier.Name);
		if (!Rule)
		{
			Error(Struct, Specifier.Location, "unknown USTRUCT specifier '" + Specifier.Name + "'");
			continue;
		}
		if (!CheckSpecifier(Struct, Specifier, EValueRule::None))
		{
			continue;
		}
		Struct.Flags.Add(Rule->Add);
		if (Rule->Name == "BlueprintType")
		{
			Derived["BlueprintType"] = "true";
		}
	}
	AddLocationMetadata(Struct, false);
	MergeMetadata(Struct.Metadata, Derived);
}

void FModelDeriver::DeriveEnum(FEnumDecl& Enum)
{
	FMetadata Derived;
	for (const FSpecifier& Specifier : Enum.Specifiers)
	{
		const bool bBlueprintType = EqualsIgnoreCase(Specifier.Name, "BlueprintType");
		if (!bBlueprintType && !EqualsIgnoreCase(Specifier.Name, "Flags"))
		{
			Error(Enum, Specifier.Location, "unknown UENUM specifier '" + Specifier.Name + "'");
			continue;
		}
		if (!CheckSpecifier(Enum, Specifier, EValueRule::None))
		{
			continue;
		}
		if (bBlueprintType)
		{
			Derived["BlueprintType"] = "true";
		}
		else
		{
			Enum.Flags.Add(EEnumFlag::Flags);
		}
	}
	AddLocationMetadata(Enum, false);
	MergeMetadata(Enum.Metadata, Derived);
}

bool FModelDeriver::StructHasInstancedReference(FStructDecl& Struct)
{
	if (const auto Known = StructInstancing.find(&Struct); Known != StructInstancing.end())
	{
		return Known->second;
	}
	StructInstancing[&Struct] = false; // a struct reached again through itself adds nothing
	bool bInstanced = Struct.Super && StructHasInstancedReference(*Struct.Super);
	for (const FProperty& Property : Struct.Properties)
	{
		bInstanced = bInstanced || TypeHasInstancedReference(Property);
	}
	StructInstancing[&Struct] = bInstanced;
	return bInstanced;
}

void FModelDeriver::DeriveClassInstancing(FClassDecl& Class)
{
	if (!ClassesInstancingDone.insert(&Class).second)
	{
		return;
	}
	if (Class.Super)
	{
		DeriveClassInstancing(*Class.Super);
		if (Class.Super->Flags.Has(HasInstancedReference))
		{
			Class.Flags.Add(HasInstancedReference);
		}
	}
	for (const FProperty& Property : Class.Properties)
	{
		if (Property.Flags.HasAny({EPropertyFlag::InstancedReference, EPropertyFlag::ContainsInstancedReference}))
		{
			Class.Flags.Add(HasInstancedReference);
		}
	}
}
