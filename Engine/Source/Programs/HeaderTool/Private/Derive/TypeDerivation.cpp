/*
 * Turns the specifiers written on classes, structs and enums into flags, metadata and class state
 * by looking each one up in a constant rule table. A class first derives its super and takes over
 * part of the result, then applies its own specifiers in written order and joins its category
 * lists. What specifiers imply gathers in a local map that is merged into the declaration's
 * metadata at the end. A separate pass works out which classes and structs hold instanced
 * references; for classes it reads property flags, so those must be set before it runs.
 */
#include "ModelDeriver.h"
#include "SpecifierRules.h"

#include <algorithm>

namespace
{
	using enum EClassFlag;

	// The class state that a specifier's value sets.
	enum class EClassValue : uint8_t
	{
		None,
		ConfigName,
		Within,
		HideCategories,
		ShowCategories,
		AutoExpandCategories
	};

	using enum EMetaSource;

	// Each class specifier: the flags it adds and removes, the metadata it implies
	// and the class state it sets.
	struct FClassRule
	{
		std::string_view Name;
		EValueRule Value;
		FClassFlags Add = {};
		// Taken off after Add, so it clears what the super or an earlier specifier set:
		// NonTransient drops an inherited Transient.
		FClassFlags Remove = {};
		bool bOnInterface = false; // also valid on UINTERFACE
		// A slot with an empty key is unused and skipped; no rule needs more than two.
		FSpecifierMeta Meta[2] = {};
		// Drops a key that an earlier specifier of the same class implied, so NotBlueprintType
		// undoes a BlueprintType written before it.
		std::string_view RemoveMeta = {};
		EClassValue Sets = EClassValue::None;
	};

	// Rows are positional: one that sets class state must fill Add, Remove, bOnInterface, Meta and
	// RemoveMeta first. FindRule returns the first match, so a second row of the same name would
	// have no effect.
	constexpr FClassRule ClassRules[] = {
		{"Abstract", EValueRule::None, {Abstract}},
		{"Transient", EValueRule::None, {Transient}},
		{"NonTransient", EValueRule::None, {}, {Transient}},
		{"Optional", EValueRule::None, {Optional}},
		{"Config", EValueRule::Required, {Config}, {}, false, {}, {}, EClassValue::ConfigName},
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
		{"Blueprintable", EValueRule::None, {}, {}, true, {{"IsBlueprintBase", "true"}, {"BlueprintType", "true"}}},
		{"NotBlueprintable", EValueRule::None, {}, {}, true,
			{{"IsBlueprintBase", "false"}, {"CannotImplementInterfaceInBlueprint", "", Fixed, true}}},
		{"BlueprintType", EValueRule::None, {}, {}, true, {{"BlueprintType", "true"}}},
		{"NotBlueprintType", EValueRule::None, {}, {}, true, {{"NotBlueprintType", "true"}}, "BlueprintType"},
		{"HideCategories", EValueRule::Required, {}, {}, false, {}, {}, EClassValue::HideCategories},
		{"ShowCategories", EValueRule::Required, {}, {}, false, {}, {}, EClassValue::ShowCategories},
		{"AutoExpandCategories", EValueRule::Required, {}, {}, false, {}, {}, EClassValue::AutoExpandCategories},
		{"AutoCollapseCategories", EValueRule::Required, {}, {}, false, {{"AutoCollapseCategories", {}, Words}}},
		{"ClassGroup", EValueRule::Required, {}, {}, false, {{"ClassGroupNames", {}, Words}}},
		{"HideFunctions", EValueRule::Required, {}, {}, false, {{"HideFunctions", {}, Words}}},
		{"Within", EValueRule::Required, {}, {}, false, {}, {}, EClassValue::Within},
		{"ConversionRoot", EValueRule::None, {}, {}, true, {{"IsConversionRoot", "true"}}},
		{"Experimental", EValueRule::None, {}, {}, false, {{"DevelopmentStatus", "Experimental"}}},
		{"EarlyAccessPreview", EValueRule::None, {}, {}, false, {{"DevelopmentStatus", "EarlyAccess"}}},
		{"AdvancedClassDisplay", EValueRule::None, {}, {}, false, {{"AdvancedClassDisplay", "true"}}},
		{"ComponentWrapperClass", EValueRule::None, {}, {}, false, {{"IgnoreCategoryKeywordsInSubclasses", "true"}}},
		{"CustomConstructor", EValueRule::None},
		// For an engine stand-in class that reports instanced references without holding
		// an instanced property; subclasses inherit the flag as from such a property.
		{"HasInstancedReference", EValueRule::None, {HasInstancedReference}},
	};

	// What a class takes over from its super before its own specifiers apply.
	constexpr FClassFlags InheritedClassFlags = {
		Transient,
		Optional,
		DefaultConfig,
		Config,
		PerObjectConfig,
		NotPlaceable,
		Const,
		Deprecated,
		DefaultToInstanced,
		GlobalUserConfig,
		ProjectUserConfig,
		NeedsDeferredDependencyLoading,
		EditInlineNew,
		CollapseCategories,
	};

	// There is no value rule here because DeriveStruct checks each struct specifier against
	// EValueRule::None.
	struct FStructRule
	{
		std::string_view Name;
		FStructFlags Add;
		FSpecifierMeta Meta = {};
	};

	constexpr FStructRule StructRules[] = {
		{"BlueprintType", {}, {"BlueprintType", "true"}},
		{"BlueprintInternalUseOnly", {}},
		{"NoExport", {EStructFlag::NoExport}},
		{"Atomic", {EStructFlag::Atomic}},
		{"Immutable", {EStructFlag::Atomic, EStructFlag::Immutable}},
	};

	// As with structs, a row carries no value rule: DeriveEnum accepts none.
	struct FEnumRule
	{
		std::string_view Name;
		FEnumFlags Add;
		FSpecifierMeta Meta = {};
	};

	constexpr FEnumRule EnumRules[] = {
		{"BlueprintType", {}, {"BlueprintType", "true"}},
		{"Flags", {EEnumFlag::Flags}},
	};

	// Keeps the order of first appearance: {A, B} with {B, C, C} becomes {A, B, C}. Repeats
	// already in List stay. Items must not be List itself, since push_back may move the elements
	// being iterated.
	void AppendUnique(std::vector<std::string>& List, const std::vector<std::string>& Items)
	{
		for (const std::string& Item : Items)
		{
			if (std::find(List.begin(), List.end(), Item) == List.end()) { List.push_back(Item); }
		}
	}

	// Assigns straight into the declaration's metadata rather than the derived map, so it replaces
	// an entry already there under the same key. A declaration without a header gets neither
	// entry.
	void AddLocationMetadata(FTypeDecl& Decl, bool bIncludePath)
	{
		if (Decl.Header)
		{
			if (bIncludePath) { Decl.Metadata["IncludePath"] = Decl.Header->IncludePath; }
			Decl.Metadata["ModuleRelativePath"] = Decl.Header->ModuleRelativePath;
		}
	}
} // namespace

void FModelDeriver::DeriveClass(FClassDecl& Class)
{
	// A second run would put the class's own hidden categories into Effective again.
	if (Class.bDerived) { return; }
	// Set before the super is visited, so that a chain of supers leading back here ends instead of
	// recursing forever.
	Class.bDerived = true;
	InheritFromSuper(Class);
	FMetadata Derived;
	std::vector<std::string> Shown;
	for (const FSpecifier& Specifier : Class.Specifiers) { ApplyClassSpecifier(Class, Specifier, Derived, Shown); }

	// A class's own hidden categories come first, then what its bases hide, repeats
	// and all: the editor reads the joined list as it stands.
	std::vector<std::string>& Hidden = Class.HideCategories.Effective;
	// Effective still holds only the inherited list here, so ShowCategories never cancels the
	// class's own HideCategories. If the super hides A and B, and this class shows B and hides C,
	// Effective becomes {A} and then {C, A}. Categories compare with case, unlike specifier names.
	std::erase_if(Hidden, [&Shown](const std::string& Category) { return std::find(Shown.begin(), Shown.end(), Category) != Shown.end(); });
	Hidden.insert(Hidden.begin(), Class.HideCategories.Own.begin(), Class.HideCategories.Own.end());
	// The order is the reverse of the hidden list: inherited categories first, then the class's
	// own, without repeats.
	AppendUnique(Class.AutoExpandCategories.Effective, Class.AutoExpandCategories.Own);
	if (!Hidden.empty()) { Derived["HideCategories"] = JoinWords(Hidden); }
	if (!Class.AutoExpandCategories.Effective.empty())
	{
		Derived["AutoExpandCategories"] = JoinWords(Class.AutoExpandCategories.Effective);
	}
	AddLocationMetadata(Class, true);
	MergeMetadata(Class.Metadata, Derived);
}

// Flags, configuration and categories that a class starts from, before its own specifiers.
void FModelDeriver::InheritFromSuper(FClassDecl& Class)
{
	if (FClassDecl* Super = Class.Super)
	{
		// The super's flags and lists are copied below, so they must be final first; this lets
		// callers derive classes in any order.
		DeriveClass(*Super);
		// Flags outside the list, such as Abstract and MinimalAPI, stop at the super.
		Class.Flags = Super->Flags.Intersect(InheritedClassFlags);
		Class.ConfigName = Super->ConfigName;
		Class.Within = Super->Within;
		// The super's effective list already joins its own categories with those of its bases, so
		// one copy carries the whole chain.
		Class.HideCategories.Effective = Super->HideCategories.Effective;
		Class.AutoExpandCategories.Effective = Super->AutoExpandCategories.Effective;
	}
	else
	{
		Class.ConfigName = "Engine"; // the root's configuration
	}
	// Has to follow the assignment from the super, which replaces the whole set.
	Class.Flags.Add({Native, MatchedSerializers});
	if (!Class.Api.empty()) { Class.Flags.Add(RequiredAPI); }
	if (Class.Kind == ETypeKind::Interface || Class.Name == "UInterface") { Class.Flags.Add({Interface, Abstract}); }
}

// Later specifiers overwrite what earlier ones implied; meta=(...) wins over both.
void FModelDeriver::ApplyClassSpecifier(FClassDecl& Class, const FSpecifier& Specifier, FMetadata& Derived, std::vector<std::string>& Shown)
{
	const bool bInterface = Class.Kind == ETypeKind::Interface;
	const FClassRule* Rule = FindRule(ClassRules, Specifier.Name);
	if (!Rule || (bInterface && !Rule->bOnInterface))
	{
		// A class specifier that exists but is not valid on an interface, such as Abstract, is
		// reported as unknown too.
		Error(Class, Specifier.Location,
			"unknown " + std::string(bInterface ? "UINTERFACE" : "UCLASS") + " specifier '" + Specifier.Name + "'");
		return;
	}
	// A specifier that fails its value check changes nothing: no flag, metadata or class state.
	if (!CheckSpecifier(Class, Specifier, Rule->Value)) { return; }
	Class.Flags.Add(Rule->Add);
	Class.Flags.Remove(Rule->Remove);
	for (const FSpecifierMeta& Meta : Rule->Meta)
	{
		// NotBlueprintable on a class therefore writes only IsBlueprintBase, while on an interface
		// it also writes CannotImplementInterfaceInBlueprint.
		if (Meta.IsSet() && (bInterface || !Meta.bInterfaceOnly)) { Derived[Meta.Key] = Meta.ValueFor(Specifier); }
	}
	if (!Rule->RemoveMeta.empty()) { Derived.Remove(Rule->RemoveMeta); }
	switch (Rule->Sets)
	{
	case EClassValue::None: break;
	// Replaces the inherited name, and with several Config specifiers the last one stands.
	case EClassValue::ConfigName: Class.ConfigName = Specifier.Value(); break;
	case EClassValue::Within: Class.Within = Specifier.Value(); break;
	case EClassValue::HideCategories:
		// Appended as written, repeats included, unlike the two lists below.
		Class.HideCategories.Own.insert(Class.HideCategories.Own.end(), Specifier.Values.begin(), Specifier.Values.end());
		break;
	// Gathered until all specifiers are read, so its position among them does not matter.
	// Subclasses see only its effect, the shortened Effective list.
	case EClassValue::ShowCategories: AppendUnique(Shown, Specifier.Values); break;
	case EClassValue::AutoExpandCategories: AppendUnique(Class.AutoExpandCategories.Own, Specifier.Values); break;
	}
}

// Works from the struct's own specifiers alone and takes nothing from its super. A specifier that
// is unknown or fails its check is skipped, and the rest still apply.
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
		if (!CheckSpecifier(Struct, Specifier, EValueRule::None)) { continue; }
		Struct.Flags.Add(Rule->Add);
		if (Rule->Meta.IsSet()) { Derived[Rule->Meta.Key] = Rule->Meta.ValueFor(Specifier); }
	}
	AddLocationMetadata(Struct, false);
	MergeMetadata(Struct.Metadata, Derived);
}

void FModelDeriver::DeriveEnum(FEnumDecl& Enum)
{
	FMetadata Derived;
	for (const FSpecifier& Specifier : Enum.Specifiers)
	{
		const FEnumRule* Rule = FindRule(EnumRules, Specifier.Name);
		if (!Rule)
		{
			Error(Enum, Specifier.Location, "unknown UENUM specifier '" + Specifier.Name + "'");
			continue;
		}
		if (!CheckSpecifier(Enum, Specifier, EValueRule::None)) { continue; }
		Enum.Flags.Add(Rule->Add);
		if (Rule->Meta.IsSet()) { Derived[Rule->Meta.Key] = Rule->Meta.ValueFor(Specifier); }
	}
	AddLocationMetadata(Enum, false);
	MergeMetadata(Enum.Metadata, Derived);
}

// True when the struct, a base of it or the type of one of its properties holds an instanced
// reference. Answers are remembered by the struct's address, so declarations must not move between
// calls.
bool FModelDeriver::StructHasInstancedReference(FStructDecl& Struct)
{
	if (const auto Known = StructInstancing.find(&Struct); Known != StructInstancing.end()) { return Known->second; }
	if (Struct.Header && Struct.Header->bFromSummary)
	{
		// Its own run derived the flag from the members a summary leaves out.
		return Struct.Flags.Has(EStructFlag::HasInstancedReference);
	}
	StructInstancing[&Struct] = false; // a struct reached again through itself adds nothing
	bool bInstanced = Struct.Super && StructHasInstancedReference(*Struct.Super);
	for (const FProperty& Property : Struct.Properties) { bInstanced = bInstanced || TypeHasInstancedReference(Property); }
	// Replaces the provisional false, so later calls get the full answer without walking the
	// members again.
	StructInstancing[&Struct] = bInstanced;
	return bInstanced;
}

void FModelDeriver::DeriveClassInstancing(FClassDecl& Class)
{
	// The insert fails for a class already visited, which both saves the work and ends a looping
	// chain of supers.
	if (!ClassesInstancingDone.insert(&Class).second) { return; }
	if (Class.Super)
	{
		// The super's flag must be settled before it is read. It is not among InheritedClassFlags,
		// so it passes down here.
		DeriveClassInstancing(*Class.Super);
		if (Class.Super->Flags.Has(HasInstancedReference)) { Class.Flags.Add(HasInstancedReference); }
	}
	for (const FProperty& Property : Class.Properties)
	{
		// HandFlagsToElements takes InstancedReference off a container and leaves it on the
		// elements. Only the property's own flags are read here, not its Inners, so a container
		// counts through ContainsInstancedReference.
		if (Property.Flags.HasAny({EPropertyFlag::InstancedReference, EPropertyFlag::ContainsInstancedReference}))
		{
			Class.Flags.Add(HasInstancedReference);
		}
	}
}
