#include "PropertyTables.h"

#include "CodeNames.h"
#include "NameHash.h"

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

// The class a reference names, for the kinds that hold one.
const FClassDecl* ReferencedClass(const FProperty& Property)
{
	if (Property.Kind == EPropertyKind::Class || Property.Kind == EPropertyKind::SoftClass) return Property.MetaClass;
	return AsClass(Property.TypeRef);
}

class FTableWriter
{
public:
	FTableWriter(FCodeWriter& InOut, FGeneratedReferences& InReferences, const std::string& InOwnerCpp)
		: Out(InOut), References(InReferences), OwnerCpp(InOwnerCpp)
	{
	}

	// Helpers the rows refer to: metadata arrays and bit setters.
	void WriteHelpers(const FProperty& Property)
	{
		if (!Property.Metadata.empty()) WriteMetaDataArray(Out, "NewProp_" + Property.Name + "_MetaData", Property.Metadata);
		if (Property.bBitfield)
		{
			Out.Line("UE_BIT_SETTER static void NewProp_", Property.Name, "_SetBit(void* Owner) { static_cast<", OwnerCpp, "*>(Owner)->",
					 Property.Name, " = 1; }");
		}
	}

	void WriteRows(const FProperty& Property, bool bMember, const std::string& Name)
	{
		std::string Row;
		Row.reserve(256);
		CodeNames::AppendStringLiteral(Row += "{.Name = ", Name);
		if (!Property.RepNotify.empty()) CodeNames::AppendStringLiteral(Row += ", .RepNotifyFunc = ", Property.RepNotify);
		Row += ", .PropertyFlags = " + PropertyFlagsExpression(Property.Flags);
		Row += std::string(", .Kind = EPropertyGenFlags::") + GenKind(Property);
		if (Property.Kind == EPropertyKind::Bool) Row += ", .ElementSize = sizeof(" + Property.Type.ValueTypeString() + ")";
		if (Property.ArrayDim && *Property.ArrayDim > 1) Row += ", .ArrayDim = " + std::to_string(*Property.ArrayDim);
		if (bMember && !Property.bBitfield) Row += ", .Offset = STRUCT_OFFSET(" + OwnerCpp + ", " + Property.Name + ")";
		const std::string Type = TypeReference(Property);
		if (!Type.empty()) Row += ", .Type = {" + Type + "}";
		if (bMember && !Property.Metadata.empty())
		{
			Row += ", .MetaData = NewProp_" + Property.Name + "_MetaData, .NumMetaData = " + std::to_string(Property.Metadata.size());
		}
		Row += ", .NameHash = " + NameHashLiteral(Name);
		Out.Line(Row, "},");

		// Inner properties follow their container, an underlying type its enumeration.
		switch (Property.Kind)
		{
		case EPropertyKind::Array:
		case EPropertyKind::Set:
		case EPropertyKind::Optional:
			WriteRows(Property.Inners.at(0), false, Name + "_Inner");
			break;
		case EPropertyKind::Map:
			WriteRows(Property.Inners.at(0), false, Name + "_Key");
			WriteRows(Property.Inners.at(1), false, Name + "_Value");
			break;
		case EPropertyKind::Enum:
			Out.Line("{.Name = ", CodeNames::CppStringLiteral(Name + "_Underlying"),
					 ", .PropertyFlags = CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash, .Kind = EPropertyGenFlags::",
					 UnderlyingKind(Property.EnumUnderlying), ", .NameHash = ", NameHashLiteral(Name + "_Underlying"), "},");
			break;
		default:
			break;
		}
	}

private:
	std::string TypeReference(const FProperty& Property)
	{
		switch (Property.Kind)
		{
		case EPropertyKind::Struct:
			return ".Struct = &" + References.Struct(static_cast<const FStructDecl&>(*Property.TypeRef));
		case EPropertyKind::Enum:
			return ".Enum = &" + References.Enum(static_cast<const FEnumDecl&>(*Property.TypeRef));
		case EPropertyKind::Byte:
			if (Property.TypeRef) return ".Enum = &" + References.Enum(static_cast<const FEnumDecl&>(*Property.TypeRef));
			return {};
		case EPropertyKind::Bool:
			return Property.bBitfield ? ".SetBit = &NewProp_" + Property.Name + "_SetBit" : std::string();
		case EPropertyKind::Delegate:
		case EPropertyKind::MulticastDelegate:
			return ".Signature = &" + References.Delegate(static_cast<const FDelegateDecl&>(*Property.TypeRef));
		case EPropertyKind::Object:
		case EPropertyKind::WeakObject:
		case EPropertyKind::LazyObject:
		case EPropertyKind::SoftObject:
		case EPropertyKind::Class:
		case EPropertyKind::SoftClass:
		case EPropertyKind::Interface:
			if (const FClassDecl* Class = ReferencedClass(Property)) return ".Class = &" + References.ClassNoRegister(*Class);
			return {};
		default:
			return {};
		}
	}

	FCodeWriter& Out;
	FGeneratedReferences& References;
	const std::string& OwnerCpp;
};
} // namespace

void CountPropertyRows(const FProperty& Property, std::map<std::string, uint32_t>& RowsByKind)
{
	// As FTableWriter::WriteRows writes them.
	++RowsByKind[GenKind(Property)];
	switch (Property.Kind)
	{
	case EPropertyKind::Array:
	case EPropertyKind::Set:
	case EPropertyKind::Optional:
		CountPropertyRows(Property.Inners.at(0), RowsByKind);
		break;
	case EPropertyKind::Map:
		CountPropertyRows(Property.Inners.at(0), RowsByKind);
		CountPropertyRows(Property.Inners.at(1), RowsByKind);
		break;
	case EPropertyKind::Enum:
		++RowsByKind[UnderlyingKind(Property.EnumUnderlying)];
		break;
	default:
		break;
	}
}

std::string PropertyFlagsExpression(FPropertyFlags Flags) { return FlagsExpression(Flags, "CPF_", "CPF_None"); }

void WriteMetaDataArray(FCodeWriter& Out, const std::string& Name, const FMetadata& Metadata)
{
	Out.Line("static constexpr FMetaDataPairParam ", Name, "[] = {").Indent();
	for (const auto& [Key, Value] : Metadata)
	{
		Out.Line("{", FQuoted{Key}, ", ", FQuoted{Value}, "},");
	}
	Out.Close("};");
}

void WritePropertyTable(FCodeWriter& Out, FGeneratedReferences& References, const std::string& OwnerCpp,
						const std::vector<FProperty>& Properties)
{
	if (Properties.empty()) return;
	FTableWriter Writer(Out, References, OwnerCpp);
	for (const FProperty& Property : Properties) Writer.WriteHelpers(Property);
	Out.Line("static constexpr FPropertyParams Properties[] = {").Indent();
	for (const FProperty& Property : Properties)
	{
		Out.Line("// ", Property.Type.ToString(), " ", Property.Name);
		Writer.WriteRows(Property, true, Property.Name);
	}
	Out.Close("};");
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

std::string ParameterList(const std::vector<FProperty>& Params)
{
	std::string List;
	for (const FProperty& Param : Params) List += (List.empty() ? "" : ", ") + Param.Type.ToString() + " " + Param.Name;
	return List;
}

std::string ArgumentList(const std::vector<FProperty>& Params)
{
	std::string List;
	for (const FProperty& Param : Params) List += (List.empty() ? "" : ", ") + Param.Name;
	return List;
}
