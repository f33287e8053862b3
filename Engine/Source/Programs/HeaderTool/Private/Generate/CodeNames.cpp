#include "CodeNames.h"

namespace CodeNames
{
	std::string PackageFunction(const std::string& Module) { return "Z_Construct_UPackage__Script_" + Module; }
	std::string ClassFunction(const FClassDecl& Class) { return "Z_Construct_UClass_" + Class.Name; }
	std::string ClassNoRegisterFunction(const FClassDecl& Class) { return ClassFunction(Class) + "_NoRegister"; }
	std::string StructFunction(const FStructDecl& Struct) { return "Z_Construct_UScriptStruct_" + Struct.Name; }
	std::string EnumFunction(const FEnumDecl& Enum) { return "Z_Construct_UEnum_" + Enum.Module + "_" + Enum.Name; }

	std::string DelegateFunction(const FDelegateDecl& Delegate)
	{
		const std::string Owner = Delegate.Owner ? Delegate.Owner->Name : Delegate.Module;
		return "Z_Construct_UDelegateFunction_" + Owner + "_" + RegisteredName(Delegate);
	}

	std::string FunctionFunction(const FClassDecl& Class, const FFunction& Function)
	{
		return "Z_Construct_UFunction_" + Class.Name + "_" + Function.Name;
	}

	std::string StaticsOf(const std::string& ConstructFunction) { return ConstructFunction + "_Statics"; }

	std::string RegisteredName(const FTypeDecl& Decl)
	{
		switch (Decl.Kind)
		{
		case ETypeKind::Enum: return Decl.Name;
		case ETypeKind::Delegate: return Decl.Name.substr(1) + "__DelegateSignature";
		default: return Decl.Name.substr(1);
		}
	}

	std::string CppName(const FTypeDecl& Decl)
	{
		if (Decl.Kind == ETypeKind::Enum)
		{
			const FEnumDecl& Enum = static_cast<const FEnumDecl&>(Decl);
			if (Enum.Form == EEnumForm::Namespaced) return Enum.Name + "::" + Enum.InnerName;
		}
		if (Decl.Kind == ETypeKind::Delegate)
		{
			const FDelegateDecl& Delegate = static_cast<const FDelegateDecl&>(Decl);
			if (Delegate.Owner) return Delegate.Owner->Name + "::" + Delegate.Name;
		}
		return Decl.Name;
	}

	std::string FileId(const FHeader& Header) { return "FID_" + Header.Module + "_" + Identifier(Header.IncludePath); }

	std::string Identifier(std::string_view Text)
	{
		std::string Result(Text);
		for (char& Character : Result)
		{
			const bool bWordCharacter = (Character >= 'a' && Character <= 'z') || (Character >= 'A' && Character <= 'Z') ||
										(Character >= '0' && Character <= '9') || Character == '_';
			if (!bWordCharacter) Character = '_';
		}
		return Result;
	}

	std::string CppStringLiteral(std::string_view Text)
	{
		std::string Result;
		Result.reserve(Text.size() + 2);
		Result += '"';
		for (const char Character : Text)
		{
			switch (Character)
			{
			case '"': Result += "\\\""; break;
			case '\\': Result += "\\\\"; break;
			case '\n': Result += "\\n"; break;
			case '\t': Result += "\\t"; break;
			default: Result += Character;
			}
		}
		Result += '"';
		return Result;
	}
}
