#include "PropertyTables.h"

#include "CodeNames.h"
#include "NameHash.h"
#include "PropertyKinds.h"

#include <stdexcept>

namespace
{
	// The registry's name for a property kind: the model's, but for the two kinds
	// the registry stores differently.
	const char* GenKind(const FProperty& Property)
	{
		switch (Property.Kind)
		{
		case EPropertyKind::LazyObject: return "WeakObject";
		case EPropertyKind::MulticastDelegate: return "InlineMulticastDelegate";
		default: return KindName(Property.Kind);
		}
	}

	// The numeric kind that holds an enumeration with the given underlying type.
	const char* UnderlyingKind(const std::string& Underlying)
	{
		if (Underlying == "uint8") return "Byte";
		if (Underlying == "int8") return "Int8";
		if (Underlying == "int16") return "Int16";
		if (Underlying == "uint16") return "UInt16";
		if (Underlying == "uint32") return "UInt32";
		if (Underlying == "int64") return "Int64";
		if (Underlying == "uint64") return "UInt64";
		return "Int";
	}

	class FTableWriter
	{
	public:
		FTableWriter(FCodeWriter& InOut, FGeneratedReferences& InReferences, FTableStrings& InStrings, const std::string& InOwnerCpp)
			: Out(InOut), References(InReferences), Strings(InStrings), OwnerCpp(InOwnerCpp)
		{
		}

		// Helpers the rows refer to: bit setters.
		void WriteHelpers(const FProperty& Property)
		{
			if (Property.bBitfield)
			{
				Out.Line("UE_BIT_SETTER static void NewProp_", Property.Name, "_SetBit(void* Owner) { static_cast<", OwnerCpp,
					"*>(Owner)->", Property.Name, " = 1; }");
			}
		}

		void WriteRows(const FProperty& Property, bool bMember, const std::string& Name)
		{
			Out.Begin().Add("{.Name = ", Strings.Field(Name));
			if (!Property.RepNotify.empty()) Out.Add(", .RepNotifyFunc = ", Strings.Field(Property.RepNotify));
			Out.Add(", .PropertyFlags = ", References.PropertyFlags(Property.Flags),
				", .Kind = UECodeGen_Private::EPropertyGenFlags::", GenKind(Property));
			if (Property.Kind == EPropertyKind::Bool) Out.Add(", .ElementSize = sizeof(", Property.Type.ValueTypeString(), ")");
			if (Property.ArrayDim && *Property.ArrayDim > 1) Out.Add(", .ArrayDim = ", std::to_string(*Property.ArrayDim));
			if (bMember && !Property.bBitfield) Out.Add(", .Offset = STRUCT_OFFSET(", OwnerCpp, ", ", Property.Name, ")");
			const std::string Type = TypeReference(Property);
			if (!Type.empty()) Out.Add(", .TypeIndex = ", std::to_string(TypeIndex(Type)));
			if (bMember && !Property.Metadata.empty())
			{
				Out.Add(", .MetaData = ", std::to_string(Strings.Add(Property.Metadata)),
					", .NumMetaData = ", std::to_string(Property.Metadata.size()));
			}
			Out.Add(", .NameHash = ", NameHashLiteral(Name)).End("},");

			// Inner properties follow their container, an underlying type its enumeration.
			switch (Property.Kind)
			{
			case EPropertyKind::Array:
			case EPropertyKind::Set:
			case EPropertyKind::Optional: WriteRows(Property.Inners.at(0), false, Name + "_Inner"); break;
			case EPropertyKind::Map:
				WriteRows(Property.Inners.at(0), false, Name + "_Key");
				WriteRows(Property.Inners.at(1), false, Name + "_Value");
				break;
			case EPropertyKind::Enum:
				Out.Line("{.Name = ", Strings.Field(Name + "_Underlying"),
					", .PropertyFlags = CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash, .Kind = "
					"UECodeGen_Private::EPropertyGenFlags::",
					UnderlyingKind(Property.EnumUnderlying), ", .NameHash = ", NameHashLiteral(Name + "_Underlying"), "},");
				break;
			default: break;
			}
		}

		// The Types that the rows refer to, in the order of their indices; writes nothing for none.
		void WriteTypes()
		{
			if (Types.empty()) return;
			Out.Line("static constexpr UECodeGen_Private::FTypeRef Types[] = {").Indent();
			for (const std::string& Type : Types) Out.Line(Type, ",");
			Out.Close("};");
		}

		bool HasTypes() const { return !Types.empty(); }

	private:
		// The FTypeRef initializer for a row that refers to a type or a bit setter; empty for the others.
		std::string TypeReference(const FProperty& Property) const
		{
			if (HasBitSetter(Property)) return "{.SetBit = &NewProp_" + Property.Name + "_SetBit}";
			const FTypeDecl* Type = RowTypeOf(Property);
			if (!Type) return {};
			switch (Type->Kind)
			{
			case ETypeKind::Struct: return "{.Struct = &" + References.Struct(static_cast<const FStructDecl&>(*Type)) + "}";
			case ETypeKind::Enum: return "{.Enum = &" + References.Enum(static_cast<const FEnumDecl&>(*Type)) + "}";
			case ETypeKind::Delegate: return "{.Signature = &" + References.Delegate(static_cast<const FDelegateDecl&>(*Type)) + "}";
			case ETypeKind::Class:
			case ETypeKind::Interface: return "{.Class = &" + References.ClassNoRegister(static_cast<const FClassDecl&>(*Type)) + "}";
			}
			return {};
		}

		// The index of Type among the Types, added on first use: rows that refer to
		// the same type share its entry.
		size_t TypeIndex(const std::string& Type)
		{
			const auto [It, bAdded] = TypeIndices.try_emplace(Type, Types.size());
			if (bAdded) Types.push_back(Type);
			// Validation refuses an owner with more: the next index would read as none.
			if (Types.size() > MaxRowTypes) throw std::logic_error("'" + OwnerCpp + "' refers to more types than its rows can index");
			return It->second;
		}

		FCodeWriter& Out;
		FGeneratedReferences& References;
		FTableStrings& Strings;
		const std::string& OwnerCpp;
		std::vector<std::string> Types;
		std::map<std::string, size_t> TypeIndices;
	};
} // namespace

void CountPropertyRows(const FProperty& Property, std::map<std::string_view, uint32_t>& RowsByKind)
{
	// As FTableWriter::WriteRows writes them.
	++RowsByKind[GenKind(Property)];
	switch (Property.Kind)
	{
	case EPropertyKind::Array:
	case EPropertyKind::Set:
	case EPropertyKind::Optional: CountPropertyRows(Property.Inners.at(0), RowsByKind); break;
	case EPropertyKind::Map:
		CountPropertyRows(Property.Inners.at(0), RowsByKind);
		CountPropertyRows(Property.Inners.at(1), RowsByKind);
		break;
	case EPropertyKind::Enum: ++RowsByKind[UnderlyingKind(Property.EnumUnderlying)]; break;
	default: break;
	}
}

std::string WritePropertyTable(FCodeWriter& Out, FGeneratedReferences& References, FTableStrings& Strings, const std::string& OwnerCpp,
	const std::vector<const FProperty*>& Properties)
{
	if (Properties.empty()) return {};
	FTableWriter Writer(Out, References, Strings, OwnerCpp);
	for (const FProperty* Property : Properties) Writer.WriteHelpers(*Property);
	Out.Line("static constexpr UECodeGen_Private::FPropertyParams Properties[] = {").Indent();
	for (const FProperty* Property : Properties)
	{
		Out.Line("// ", Property->Type.ToString(), " ", Property->Name);
		Writer.WriteRows(*Property, true, Property->Name);
	}
	Out.Close("};");
	Writer.WriteTypes();
	std::string Fields = ".Properties = Properties, .NumProperties = int32(UE_ARRAY_COUNT(Properties)),";
	if (Writer.HasTypes()) Fields += " .Types = Types, .NumTypes = int32(UE_ARRAY_COUNT(Types)),";
	return Fields;
}

std::string WritePropertyTable(FCodeWriter& Out, FGeneratedReferences& References, FTableStrings& Strings, const std::string& OwnerCpp,
	const std::vector<FProperty>& Properties)
{
	std::vector<const FProperty*> Pointers;
	Pointers.reserve(Properties.size());
	for (const FProperty& Property : Properties) Pointers.push_back(&Property);
	return WritePropertyTable(Out, References, Strings, OwnerCpp, Pointers);
}

std::string ParameterValueType(const FProperty& Param)
{
	// A plain enumeration taken by value sits in the record as TEnumAsByte holds it.
	const bool bPlainEnum = Param.Kind == EPropertyKind::Byte && Param.TypeRef && Param.Type.Name != "TEnumAsByte";
	if (bPlainEnum) return "TEnumAsByte<" + Param.Type.ValueTypeString() + ">";
	// Records live outside the class, so a delegate type that a class declares needs the class's name.
	const bool bDelegate = Param.Kind == EPropertyKind::Delegate || Param.Kind == EPropertyKind::MulticastDelegate;
	const FClassDecl* Owner = bDelegate && Param.TypeRef ? static_cast<const FDelegateDecl*>(Param.TypeRef)->Owner : nullptr;
	if (Owner && Param.Type.Name.find("::") == std::string::npos) return Owner->Name + "::" + Param.Type.ValueTypeString();
	return Param.Type.ValueTypeString();
}

std::string ArgumentList(const std::vector<FProperty>& Params)
{
	std::string List;
	for (const FProperty& Param : Params) List += (List.empty() ? "" : ", ") + Param.Name;
	return List;
}
