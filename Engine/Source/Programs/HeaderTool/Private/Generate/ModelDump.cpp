/*
 * Turns the resolved model into JSON text. DumpModel visits the module's own headers and calls
 * TypeJson for each declaration; that starts from the fields CommonJson gives every kind and adds
 * those of the kind at hand. Properties, functions and a class's delegates are nested in full,
 * while the types they refer to appear only as short references from TypeRefJson, so types that
 * refer to each other cannot recurse without end. The builders share no state and return what they
 * made, save AddClassFields, which extends the object it is given.
 */
#include "ModelDump.h"

#include "FieldNotify.h"
#include "Json.h"
#include "SpecifierRules.h"

namespace
{
	// Empty text becomes a default value instead of an empty string, so a reader can tell that
	// nothing was given.
	FJsonValue OptionalString(const std::string& Text)
	{
		return Text.empty() ? FJsonValue() : FJsonValue(Text);
	}

	FJsonValue MetadataJson(const FMetadata& Metadata)
	{
		FJsonValue Object = FJsonValue::Object();
		for (const auto& [Key, Value] : Metadata) { Object.Set(Key, Value); }
		return Object;
	}

	FJsonValue SpecifiersJson(const std::vector<FSpecifier>& Specifiers)
	{
		FJsonValue Array = FJsonValue::Array();
		for (const FSpecifier& Specifier : Specifiers) { Array.Push(Specifier.ToString()); }
		return Array;
	}

	// Names a type by kind, module and name without its contents; a null Decl gives a default
	// value, which lets callers pass an optional super or type reference unchecked.
	FJsonValue TypeRefJson(const FTypeDecl* Decl)
	{
		if (!Decl) { return {}; }
		FJsonValue Ref = FJsonValue::Object();
		Ref.Set("kind", TypeKindName(Decl->Kind)).Set("module", Decl->Module).Set("name", Decl->Name);
		// A delegate also names its owner, as two classes may each declare one of the same name.
		// The cast relies on Kind matching the declaration's real type, as do the other casts on
		// Kind below.
		if (Decl->Kind == ETypeKind::Delegate)
		{
			const FClassDecl* Owner = static_cast<const FDelegateDecl*>(Decl)->Owner;
			Ref.Set("owner", Owner ? FJsonValue(Owner->Name) : FJsonValue());
		}
		if (Decl->Kind == ETypeKind::Interface) { Ref.Set("native", static_cast<const FInterfaceDecl*>(Decl)->NativeName); }
		return Ref;
	}

	const char* PassName(EParamPass Pass)
	{
		switch (Pass)
		{
		case EParamPass::Member: return "member";
		case EParamPass::Value: return "value";
		case EParamPass::ConstValue: return "const_value";
		case EParamPass::ConstRef: return "const_ref";
		case EParamPass::Ref: return "ref";
		case EParamPass::Return: return "return";
		}
		// Reached only by a value that is none of the enumerators; a new EParamPass needs its own
		// case above, or it is dumped as an empty string.
		return "";
	}

	// Decides how much PropertyJson writes: an Element stops after the type fields, a Param adds
	// its name, location, metadata, pass and default, and a Member adds access, array, bitfield
	// and notify fields instead of the last two.
	enum class ERole
	{
		Member,
		Param,
		Element
	};

	// Recurses into the inner properties of containers. A map of names to arrays of integers gives
	// a "key" and a "value", and that value has an "inner" of its own.
	FJsonValue PropertyJson(const FProperty& Property, ERole Role)
	{
		FJsonValue Json = FJsonValue::Object();
		Json.Set("kind", KindName(Property.Kind))
			.Set("type", Property.Type.ValueTypeString())
			.Set("type_ref", TypeRefJson(Property.TypeRef))
			.Set("flags", FJsonValue::StringArray(FlagNames(Property.Flags)));
		if (Property.Kind == EPropertyKind::Class || Property.Kind == EPropertyKind::SoftClass)
		{
			Json.Set("meta_class", TypeRefJson(Property.MetaClass));
		}
		if (Property.Kind == EPropertyKind::Enum) { Json.Set("underlying", Property.EnumUnderlying); }
		// A map needs both inners, the key at 0 and the value at 1; any property with exactly one
		// inner writes it as "inner", and other counts write neither.
		if (Property.Kind == EPropertyKind::Map && Property.Inners.size() == 2)
		{
			Json.Set("key", PropertyJson(Property.Inners[0], ERole::Element));
			Json.Set("value", PropertyJson(Property.Inners[1], ERole::Element));
		}
		else if (Property.Inners.size() == 1) { Json.Set("inner", PropertyJson(Property.Inners[0], ERole::Element)); }
		// Elements end here, so the names, lines and metadata of inner properties do not reach the
		// dump.
		if (Role == ERole::Element) { return Json; }

		Json.Set("name", Property.Name).Set("line", Property.Location.Line).Set("metadata", MetadataJson(Property.Metadata));
		if (Role == ERole::Param)
		{
			// The default is tested for presence, not for emptiness: a default whose text is empty
			// still differs from having none.
			Json.Set("pass", PassName(Property.Pass))
				.Set("default", Property.DefaultValue ? FJsonValue(*Property.DefaultValue) : FJsonValue());
			return Json;
		}
		Json.Set("access", AccessName(Property.Access))
			.Set("array_dim", Property.ArrayDim ? FJsonValue(*Property.ArrayDim) : FJsonValue())
			.Set("array_dim_expr", OptionalString(Property.ArrayDimText))
			.Set("bitfield", Property.bBitfield)
			.Set("field_notify", Property.bFieldNotify)
			.Set("rep_notify", OptionalString(Property.RepNotify));
		return Json;
	}

	FJsonValue PropertiesJson(const std::vector<FProperty>& Properties, ERole Role)
	{
		FJsonValue Array = FJsonValue::Array();
		for (const FProperty& Property : Properties) { Array.Push(PropertyJson(Property, Role)); }
		return Array;
	}

	// A return value is dumped as a parameter, so it carries "pass" and "default" too; a function
	// without one gets a default value.
	FJsonValue ReturnJson(const std::optional<FProperty>& Return)
	{
		return Return ? PropertyJson(*Return, ERole::Param) : FJsonValue();
	}

	FJsonValue FunctionJson(const FFunction& Function)
	{
		// Holds only the names that are set, so a function with neither still gets an empty
		// "native_names" object.
		FJsonValue NativeNames = FJsonValue::Object();
		if (!Function.ImplementationName.empty()) { NativeNames.Set("implementation", Function.ImplementationName); }
		if (!Function.ValidationName.empty()) { NativeNames.Set("validation", Function.ValidationName); }
		FJsonValue Json = FJsonValue::Object();
		Json.Set("name", Function.Name)
			.Set("line", Function.Location.Line)
			.Set("flags", FJsonValue::StringArray(FlagNames(Function.Flags)))
			.Set("metadata", MetadataJson(Function.Metadata))
			.Set("params", PropertiesJson(Function.Params, ERole::Param))
			.Set("return", ReturnJson(Function.Return))
			.Set("const", Function.bConst)
			.Set("static", Function.bStatic)
			.Set("virtual", Function.bVirtual)
			.Set("pure_virtual", Function.bPureVirtual)
			.Set("field_notify", Function.bFieldNotify)
			.Set("needs_wrapper", Function.bNeedsWrapper)
			.Set("native_names", std::move(NativeNames));
		return Json;
	}

	FJsonValue CategoriesJson(const FCategoryLists& Lists)
	{
		FJsonValue Json = FJsonValue::Object();
		Json.Set("own", JoinWords(Lists.Own)).Set("effective", JoinWords(Lists.Effective));
		return Json;
	}

	// Declared ahead because AddClassFields dumps a class's delegates, while the definition below
	// needs CommonJson first.
	FJsonValue DelegateJson(const FDelegateDecl& Delegate);

	// Serves classes and interfaces alike: Json arrives with the common fields, and the fields
	// that only some classes have are added last.
	void AddClassFields(FJsonValue& Json, const FClassDecl& Class)
	{
		FJsonValue Interfaces = FJsonValue::Array();
		for (const FClassDecl* Interface : Class.Interfaces) { Interfaces.Push(TypeRefJson(Interface)); }
		FJsonValue Functions = FJsonValue::Array();
		for (const FFunction& Function : Class.Functions) { Functions.Push(FunctionJson(Function)); }
		FJsonValue Delegates = FJsonValue::Array();
		for (const std::unique_ptr<FDelegateDecl>& Delegate : Class.Delegates) { Delegates.Push(DelegateJson(*Delegate)); }
		Json.Set("flags", FJsonValue::StringArray(FlagNames(Class.Flags)))
			.Set("super", TypeRefJson(Class.Super))
			.Set("interfaces", std::move(Interfaces))
			.Set("api", OptionalString(Class.Api))
			.Set("final", Class.bFinal)
			.Set("config", Class.ConfigName)
			.Set("within", OptionalString(Class.Within))
			.Set("generated_body_line", Class.GeneratedBodyLine)
			.Set("hide_categories", CategoriesJson(Class.HideCategories))
			.Set("auto_expand_categories", CategoriesJson(Class.AutoExpandCategories))
			.Set("properties", PropertiesJson(Class.Properties, ERole::Member))
			.Set("functions", std::move(Functions))
			.Set("sorted_function_names", FJsonValue::StringArray(SortedFunctionNames(Class)))
			.Set("delegates", std::move(Delegates));
		// The key is left out, not set to an empty list, for a class without a descriptor.
		if (HasFieldNotifyDescriptor(Class))
		{
			// The descriptor's own fields in AllFields order, with their indices.
			FJsonValue Fields = FJsonValue::Array();
			// Counting starts at the class's base index: with a base of 2, two fields get 2 and 3.
			int64_t Index = FieldNotifyBaseIndex(Class);
			for (const std::string& Field : FieldNotifyFields(Class))
			{
				Fields.Push(FJsonValue::Object().Set("name", Field).Set("index", Index++));
			}
			Json.Set("field_notify", std::move(Fields));
		}
		if (Class.Kind == ETypeKind::Interface)
		{
			const FInterfaceDecl& Interface = static_cast<const FInterfaceDecl&>(Class);
			Json.Set("native_name", Interface.NativeName)
				.Set("native_api", OptionalString(Interface.NativeApi))
				.Set("native_line", Interface.NativeLocation.Line)
				.Set("native_generated_body_line", Interface.NativeGeneratedBodyLine);
		}
	}

	FJsonValue CommonJson(const FTypeDecl& Decl)
	{
		FJsonValue Json = FJsonValue::Object();
		Json.Set("kind", TypeKindName(Decl.Kind))
			.Set("name", Decl.Name)
			.Set("line", Decl.Location.Line)
			.Set("specifiers", SpecifiersJson(Decl.Specifiers))
			.Set("metadata", MetadataJson(Decl.Metadata));
		return Json;
	}

	FJsonValue DelegateJson(const FDelegateDecl& Delegate)
	{
		FJsonValue Json = CommonJson(Delegate);
		Json.Set("flags", FJsonValue::StringArray(FlagNames(Delegate.Flags)))
			.Set("multicast", Delegate.bMulticast)
			.Set("owner", Delegate.Owner ? FJsonValue(Delegate.Owner->Name) : FJsonValue())
			.Set("params", PropertiesJson(Delegate.Params, ERole::Param))
			.Set("return", ReturnJson(Delegate.Return));
		return Json;
	}

	const char* FormName(EEnumForm Form)
	{
		switch (Form)
		{
		case EEnumForm::EnumClass: return "EnumClass";
		case EEnumForm::Regular: return "Regular";
		case EEnumForm::Namespaced: return "Namespaced";
		}
		// As in PassName, only a value outside the enumerators gets here.
		return "";
	}

	// The switch has no default, so a kind without a case would be dumped with its common fields
	// alone.
	FJsonValue TypeJson(const FTypeDecl& Decl)
	{
		FJsonValue Json = CommonJson(Decl);
		switch (Decl.Kind)
		{
		case ETypeKind::Class:
		case ETypeKind::Interface: AddClassFields(Json, static_cast<const FClassDecl&>(Decl)); break;
		case ETypeKind::Struct:
		{
			const FStructDecl& Struct = static_cast<const FStructDecl&>(Decl);
			Json.Set("flags", FJsonValue::StringArray(FlagNames(Struct.Flags)))
				.Set("super", TypeRefJson(Struct.Super))
				.Set("api", OptionalString(Struct.Api))
				.Set("generated_body_line", Struct.GeneratedBodyLine)
				.Set("properties", PropertiesJson(Struct.Properties, ERole::Member));
			break;
		}
		case ETypeKind::Enum:
		{
			const FEnumDecl& Enum = static_cast<const FEnumDecl&>(Decl);
			FJsonValue Enumerators = FJsonValue::Array();
			for (const FEnumerator& Enumerator : Enum.Enumerators)
			{
				FJsonValue Entry = FJsonValue::Object();
				Entry.Set("name", Enumerator.Name)
					.Set("value", Enumerator.Value)
					.Set("line", Enumerator.Location.Line)
					.Set("metadata", MetadataJson(Enumerator.Metadata));
				Enumerators.Push(std::move(Entry));
			}
			Json.Set("flags", FJsonValue::StringArray(FlagNames(Enum.Flags)))
				.Set("form", FormName(Enum.Form))
				.Set("underlying", OptionalString(Enum.Underlying))
				.Set("inner_name", OptionalString(Enum.InnerName))
				.Set("enumerators", std::move(Enumerators));
			break;
		}
		// DelegateJson begins with CommonJson itself, so its result replaces the Json started
		// above.
		case ETypeKind::Delegate: return DelegateJson(static_cast<const FDelegateDecl&>(Decl));
		}
		return Json;
	}
} // namespace

// Each header's tree is written as soon as it is built: a whole module's tree
// takes several times the memory of its text.
std::string DumpModel(const FModuleModel& Model)
{
	// This outermost object is put together by hand, so its keys stay sorted only because "api",
	// "headers", "module" and "package" are appended in that order. Names still go through
	// FJsonValue to be written as JSON strings.
	std::string Out = "{\n  \"api\": " + FJsonValue(Model.Api).WriteInline() + ",\n  \"headers\": [";
	bool bFirst = true;
	for (const std::unique_ptr<FHeader>& Header : Model.Headers)
	{
		// Headers that the model holds but that are not the module's own are passed over.
		if (!Header->bModuleHeader) { continue; }
		FJsonValue Types = FJsonValue::Array();
		for (const std::unique_ptr<FTypeDecl>& Decl : Header->Types) { Types.Push(TypeJson(*Decl)); }
		FJsonValue Entry = FJsonValue::Object();
		Entry.Set("path", Header->ModuleRelativePath).Set("include_path", Header->IncludePath).Set("types", std::move(Types));
		// The comma goes before each entry but the first, so skipped headers leave no stray
		// separator.
		Out += bFirst ? "\n    " : ",\n    ";
		Entry.WriteTo(Out, 4);
		bFirst = false;
	}
	// bFirst still being true means no header was written, and the list closes on its own line as
	// "[]".
	Out += bFirst ? "]" : "\n  ]";
	Out += ",\n  \"module\": " + FJsonValue(Model.Module).WriteInline();
	Out += ",\n  \"package\": " + FJsonValue(Model.Package).WriteInline() + "\n}\n";
	return Out;
}
