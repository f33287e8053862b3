#include "CodeGenerator.h"

#include "CodeNames.h"
#include "CodeWriter.h"
#include "FileScopeChecks.h"
#include "GeneratedReferences.h"
#include "ModuleSummary.h"
#include "PropertyTables.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

namespace
{
	std::string Stem(const FHeader& Header)
	{
		std::string Name = Header.IncludePath.substr(Header.IncludePath.find_last_of('/') + 1);
		return Name.substr(0, Name.rfind('.'));
	}

	bool HasReflectedTypes(const FHeader& Header)
	{
		return !Header.Types.empty();
	}

	struct FRegistrationCounts
	{
		uint32_t Classes = 0, Structs = 0, Enums = 0, Functions = 0, Properties = 0;
		std::map<std::string_view, uint32_t> RowsByKind; // the registry's kind names, which outlive the run
	};

	// What the module's generated tables make: types, functions (delegate signatures
	// included) and property records (parameters and inner properties included).
	FRegistrationCounts CountRegistrations(const FModuleModel& Model)
	{
		FRegistrationCounts Counts;
		const auto CountProperties = [&Counts](const std::vector<FProperty>& Properties) {
			for (const FProperty& Property : Properties) CountPropertyRows(Property, Counts.RowsByKind);
		};
		const auto CountFunction = [&](const std::vector<FProperty>& Params, const std::optional<FProperty>& Return) {
			++Counts.Functions;
			CountProperties(Params);
			if (Return) CountPropertyRows(*Return, Counts.RowsByKind);
		};
		for (const std::unique_ptr<FHeader>& Header : Model.Headers)
		{
			if (!Header->bModuleHeader || !HasReflectedTypes(*Header)) continue;
			ForEachTypeIn(*Header, [&](FTypeDecl& Decl) {
				switch (Decl.Kind)
				{
				case ETypeKind::Enum: ++Counts.Enums; break;
				case ETypeKind::Struct:
					++Counts.Structs;
					CountProperties(static_cast<FStructDecl&>(Decl).Properties);
					break;
				case ETypeKind::Delegate:
				{
					const FDelegateDecl& Delegate = static_cast<FDelegateDecl&>(Decl);
					CountFunction(Delegate.Params, Delegate.Return);
					break;
				}
				case ETypeKind::Class:
				case ETypeKind::Interface:
				{
					const FClassDecl& Class = static_cast<FClassDecl&>(Decl);
					++Counts.Classes;
					CountProperties(Class.Properties);
					for (const FFunction& Function : Class.Functions) CountFunction(Function.Params, Function.Return);
					break;
				}
				}
			});
		}
		for (const auto& [Kind, Rows] : Counts.RowsByKind) Counts.Properties += Rows;
		return Counts;
	}

	// The package function. Every delegate signature of the module is one of the package's singletons.
	void WritePackage(FCodeWriter& Out, const FModuleModel& Model, FGeneratedReferences& References, const char* Hashes)
	{
		std::vector<std::string> Singletons;
		for (const std::unique_ptr<FHeader>& Header : Model.Headers)
		{
			if (!Header->bModuleHeader) continue;
			ForEachTypeIn(*Header, [&](FTypeDecl& Decl) {
				if (Decl.Kind == ETypeKind::Delegate) Singletons.push_back(References.Delegate(static_cast<FDelegateDecl&>(Decl)));
			});
		}
		Out.Line("static UPackage* ", References.Package(), "()").Open();
		if (!Singletons.empty())
		{
			Out.Line("static constexpr UECodeGen_Private::FFunctionFunc Singletons[] = {").Indent();
			for (const std::string& Singleton : Singletons) Out.Line("&", Singleton, ",");
			Out.Close("};");
		}
		Out.Line("static constexpr UECodeGen_Private::FPackageParams Params = {").Indent();
		Out.Line(".NameUTF8 = ", FQuoted{Model.Package}, ",");
		if (!Singletons.empty())
			Out.Line(".SingletonFuncs = Singletons,").Line(".NumSingletons = ", std::to_string(Singletons.size()), ",");
		Out.Line(".PackageFlags = PKG_CompiledIn,");
		Out.Line(".BodyCRC = ", std::string(Hashes, 11), ",");
		Out.Line(".DeclarationsCRC = ", std::string(Hashes + 13), ",");
		Out.Close("};");
		Out.Line("static UPackage* Package = nullptr;");
		Out.Line("UECodeGen_Private::ConstructUPackage(Package, Params);");
		Out.Line("return Package;");
		Out.Close().Blank();
	}

	// The package's record: what the module registers, so that registration
	// sizes its memory up front, and the property tables (the statics that hold
	// them) that registration checks those counts against first. It follows
	// every table.
	void WritePackageRecord(FCodeWriter& Out, const FModuleModel& Model, FGeneratedReferences& References, const char* Hashes,
		const std::vector<std::string>& PropertyTables)
	{
		const FRegistrationCounts Counts = CountRegistrations(Model);
		std::string CountFields = ".NumClasses = " + std::to_string(Counts.Classes) + ", .NumStructs = " + std::to_string(Counts.Structs) +
			", .NumEnums = " + std::to_string(Counts.Enums) + ", .NumFunctions = " + std::to_string(Counts.Functions) +
			", .NumProperties = " + std::to_string(Counts.Properties);
		if (!Counts.RowsByKind.empty())
		{
			CountFields += ", .PropertyKinds = PackagePropertyKinds, .NumPropertyKinds = " + std::to_string(Counts.RowsByKind.size());
		}
		const std::string TableFields =
			PropertyTables.empty() ? std::string() : ", PackagePropertyTables, " + std::to_string(PropertyTables.size()) + "u";
		Out.Blank().Line("// What the module registers, and the property tables that registration checks the counts against.");
		Out.Namespace(CodeNames::OwnNamespace(Model.Module), [&](FCodeWriter& Own) {
			if (!Counts.RowsByKind.empty())
			{
				Own.Line("static constexpr FPropertyKindCount PackagePropertyKinds[] = {").Indent();
				for (const auto& [Kind, Rows] : Counts.RowsByKind)
					Own.Line("{UECodeGen_Private::EPropertyGenFlags::", Kind, ", ", std::to_string(Rows), "},");
				Own.Close("};");
			}
			if (!PropertyTables.empty())
			{
				Own.Line("static constexpr FPropertyTableRows PackagePropertyTables[] = {").Indent();
				for (const std::string& Statics : PropertyTables)
					Own.Line("{", Statics, "::Properties, UE_ARRAY_COUNT(", Statics, "::Properties)},");
				Own.Close("};");
			}
			Own.Line("static const FPackageRegisterCompiledInInfo PackageInfo = {&", References.Package(), ", ", Hashes, ", {", CountFields,
				"}", TableFields, "};");
			Own.Line("[[maybe_unused]] static const bool bPackageRegistered = (RegisterCompiledInInfo(TEXT(", FQuoted{Model.Package},
				"), PackageInfo), true);");
		});
	}

	// A header's types register when its part of the module's source is
	// initialised. The parts follow the headers' file identifiers, in which the
	// extension reads as "_h": "PerkEffect_h" comes before "Perk_h".
	std::vector<const FHeader*> InRegistrationOrder(const FModuleModel& Model)
	{
		std::vector<std::pair<std::string, const FHeader*>> ById;
		for (const std::unique_ptr<FHeader>& Header : Model.Headers)
		{
			if (Header->bModuleHeader) ById.emplace_back(CodeNames::FileId(*Header), Header.get());
		}
		std::stable_sort(ById.begin(), ById.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
		std::vector<const FHeader*> Headers;
		for (const auto& [Id, Header] : ById) Headers.push_back(Header);
		return Headers;
	}

	// Generated headers are named after their header's file name alone, which two
	// folders of a module may share. A header includes its generated header by
	// that name, and the compiler takes the first of the name on the include
	// path, which holds every dependency's generated headers: two headers of one
	// name in the modules that a module reads would read one generated header.
	bool CheckGeneratedHeaderNames(const FModuleModel& Model, FDiagnostics& Diagnostics)
	{
		struct FOwner
		{
			std::string Path;
			std::string Module;
		};
		std::map<std::string, FOwner> Owners;
		bool bOk = true;
		const auto Take = [&](const std::string& IncludePath, const std::string& Path, const std::string& Module, uint32_t Order) {
			std::string Name = IncludePath.substr(IncludePath.find_last_of('/') + 1);
			Name = Name.substr(0, Name.rfind('.')) + ".generated.h";
			const auto [Owner, bNew] = Owners.try_emplace(Name, FOwner{Path, Module});
			if (bNew) return;
			const bool bSameModule = Owner->second.Module == Module;
			// Two dependencies' headers meet only in a module that reads both.
			const std::string Through = Module == Model.Module ? ""
				: ", both of which module " + Model.Module + " reads through the modules its DEPENDS names";
			const std::string Reason = bSameModule ? "" : Through + ", and the compiler would take one for both from the include path";
			Diagnostics.Error(Path, Order, {},
				"'" + Name + "' would be generated for both this header and '" + Owner->second.Path + "'" + Reason +
					": give one of them another file name",
				{{Owner->second.Path, {}, "'" + Name + "' is generated for this header of module " + Owner->second.Module}});
			bOk = false;
		};
		for (const std::unique_ptr<FSummaryFile>& Summary : Model.Summaries)
		{
			for (const FSummaryHeaderPaths& Paths : SummaryHeaders(*Summary)) Take(Paths.IncludePath, Paths.Path, Summary->Module, 0);
		}
		for (const std::unique_ptr<FHeader>& Header : Model.Headers)
		{
			if (Header->bModuleHeader) Take(Header->IncludePath, Header->Path, Model.Module, Header->Order);
		}
		return bOk;
	}

	// Generated names join names with '_', so that different declarations can
	// meet in one ("UProbe::X_Y" and "UProbe_X::Y"), in a module or between it
	// and a module it depends on ("Probe_EX" + "ERow", "Probe" + "EX_ERow"); the
	// names are fixed, so the later declaration is refused with the earlier one
	// named. The macros of a body are named by its line, which two bodies may share.
	class FGeneratedNameCheck
	{
	public:
		explicit FGeneratedNameCheck(FDiagnostics& InDiagnostics) : Diagnostics(InDiagnostics) {}

		void Check(const FModuleModel& Model)
		{
			Owners.reserve(4096);
			for (const std::unique_ptr<FSummaryFile>& Summary : Model.Summaries) TakeDependency(*Summary);
			for (const std::unique_ptr<FHeader>& Header : Model.Headers)
			{
				if (!Header->bModuleHeader || !HasReflectedTypes(*Header)) continue;
				const std::string FileId = CodeNames::FileId(*Header);
				Take(std::array{FileId}, *Header, Header->GeneratedInclude, "the file identifier of \"" + Header->IncludePath + "\"");
				const auto TakeBody = [&](uint32_t Line, const char* Suffix, FSourceLocation Location, const std::string& Quoted) {
					if (Line == 0) return;
					Take(std::array{FileId + "_" + std::to_string(Line) + "_" + Suffix}, *Header, Location, "the body of " + Quoted,
						"generated code names a body's macros by its line: give each reflected declaration a line of its own");
				};
				ForEachTypeIn(*Header, [&](FTypeDecl& Decl) {
					const std::string Quoted = "'" + CodeNames::CppName(Decl) + "'";
					if (const FClassDecl* Class = AsClass(&Decl))
					{
						Take(Registration(CodeNames::ClassFunction(*Class)), *Header, Class->Location, Quoted);
						Take(Registration(CodeNames::ClassNoRegisterFunction(*Class)), *Header, Class->Location, Quoted);
						TakeBody(Class->GeneratedBodyLine, "GENERATED_BODY", Class->Location, Quoted);
						if (Class->Kind == ETypeKind::Interface)
						{
							const FInterfaceDecl& Interface = static_cast<const FInterfaceDecl&>(*Class);
							TakeBody(Interface.NativeGeneratedBodyLine, "GENERATED_BODY", Interface.NativeLocation, "'" + Interface.NativeName + "'");
						}
						for (const FFunction& Function : Class->Functions)
						{
							const std::string Name = "'" + Class->Name + "::" + Function.Name + "'";
							Take(Registration(CodeNames::FunctionFunction(*Class, Function)), *Header, Function.Location, Name);
						}
					}
					else if (Decl.Kind == ETypeKind::Struct)
					{
						const FStructDecl& Struct = static_cast<const FStructDecl&>(Decl);
						Take(Registration(CodeNames::StructFunction(Struct)), *Header, Decl.Location, Quoted);
						TakeBody(Struct.GeneratedBodyLine, "GENERATED_BODY", Decl.Location, Quoted);
					}
					else if (Decl.Kind == ETypeKind::Enum)
						Take(Registration(CodeNames::EnumFunction(static_cast<const FEnumDecl&>(Decl))), *Header, Decl.Location, Quoted);
					else if (Decl.Kind == ETypeKind::Delegate)
					{
						const FDelegateDecl& Delegate = static_cast<const FDelegateDecl&>(Decl);
						Take(Registration(CodeNames::DelegateFunction(Delegate)), *Header, Decl.Location, Quoted);
						TakeBody(Delegate.MacroLine, "DELEGATE", Decl.Location, Quoted);
						if (Delegate.MacroEndLine != Delegate.MacroLine) TakeBody(Delegate.MacroEndLine, "DELEGATE", Decl.Location, Quoted);
					}
				});
			}
		}

	private:
		struct FOwner
		{
			std::string Path;
			uint32_t Order = 0;
			FSourceLocation Location;
			std::string Description;
		};
		FDiagnostics& Diagnostics;
		// Looked up once per generated name of the module and its dependencies: hashed.
		std::unordered_map<std::string, FOwner> Owners;

		// A registration function and its statics.
		static std::array<std::string, 2> Registration(const std::string& Function) { return {Function, CodeNames::StaticsOf(Function)}; }

		// What a dependency's generated code names with its module's name: its
		// file identifiers, enumerations and file-scope delegates. Two
		// dependencies that do not depend on each other were never compared.
		void TakeDependency(const FSummaryFile& Summary)
		{
			const std::string Of = " of module " + Summary.Module;
			const std::vector<FSummaryHeaderPaths>& Headers = SummaryHeaders(Summary);
			for (const FSummaryHeaderPaths& Paths : Headers)
			{
				FHeader Header;
				Header.Module = Summary.Module;
				Header.IncludePath = Paths.IncludePath;
				TakeName(CodeNames::FileId(Header), FOwner{Paths.Path, 0, {}, "the file identifier of \"" + Paths.IncludePath + "\"" + Of});
			}
			for (const FSummaryDeclaration& Declaration : SummaryModuleNamedDeclarations(Summary))
			{
				if (Declaration.Header >= Headers.size()) break;
				const FOwner Owner{Headers[Declaration.Header].Path, 0, Declaration.Location, "'" + Declaration.Name + "'" + Of};
				std::string Function;
				if (Declaration.Kind == ETypeKind::Enum)
				{
					FEnumDecl Enum;
					Enum.Module = Summary.Module;
					Enum.Name = Declaration.Name;
					Function = CodeNames::EnumFunction(Enum);
				}
				else
				{
					FDelegateDecl Delegate;
					Delegate.Module = Summary.Module;
					Delegate.Name = Declaration.Name;
					Function = CodeNames::DelegateFunction(Delegate);
				}
				for (const std::string& Name : Registration(Function))
				{
					if (!TakeName(Name, Owner)) break;
				}
			}
		}

		// Names that generated code gives to what Description names.
		template <typename TNames>
		void Take(const TNames& Names, const FHeader& Header, FSourceLocation Location, const std::string& Description,
			const std::string& WayOut = "rename one of them")
		{
			for (const std::string& Each : Names)
			{
				if (!TakeName(Each, FOwner{Header.Path, Header.Order, Location, Description}, WayOut)) return;
			}
		}

		// False, with the error at the later owner and a note at the earlier, when the name has an owner already.
		bool TakeName(const std::string& Name, const FOwner& Later, const std::string& WayOut = "rename one of them")
		{
			const auto [Owner, bNew] = Owners.try_emplace(Name, Later);
			if (bNew) return true;
			const FOwner& First = Owner->second;
			Diagnostics.Error(Later.Path, Later.Order, Later.Location,
				"generated code would name " + Later.Description + " '" + Name + "', as it names " + First.Description + ": " + WayOut,
				{{First.Path, First.Location, "generated code names " + First.Description + " '" + Name + "'"}});
			return false;
		}
	};
} // namespace

void CheckGeneratedNames(const FModuleModel& Model, FDiagnostics& Diagnostics)
{
	FGeneratedNameCheck(Diagnostics).Check(Model);
}

void FCodeGenerator::Run(const FModuleModel& Model, const FManifest& Manifest, FOutputSet& Output, FDiagnostics& Diagnostics)
{
	if (!CheckGeneratedHeaderNames(Model, Diagnostics)) return;
	// A header deleted or renamed leaves its generated header, which a header of
	// that name elsewhere would otherwise find first.
	Output.Own(Manifest.OutDir, ".generated.h");
	// The headers' parts are written first; what comes before them in the
	// module's source depends on all of them, and the source is joined at the end.
	FCodeWriter Parts;
	// Most modules' source fits: growing copies the text whole, and room never
	// written to takes no memory.
	Parts.Reserve(size_t(2) << 20);
	std::vector<const FHeader*> Headers;
	FGeneratedReferences References(Model.Module, Model.Api);
	uint32_t BodyHash = 0, DeclarationsHash = 0;
	bool bUsesNetCode = false;
	std::vector<std::string> PropertyTables;
	for (const FHeader* Header : InRegistrationOrder(Model))
	{
		// The build expects a generated header for every header it hands over,
		// whatever HeaderTool finds in it (a macro in a comment, say).
		if (!HasReflectedTypes(*Header))
		{
			Output.Add(Manifest.OutDir + "/" + Stem(*Header) + ".generated.h",
				"// Generated by HeaderTool from " + Header->ModuleRelativePath + ", which declares no reflected types. Do not edit.\n");
			continue;
		}
		Parts.Blank().Line("// ", Header->ModuleRelativePath);
		const size_t Start = Parts.GetText().size();
		FGeneratedHeaderText Text = GenerateHeaderCode(Model, *Header, References, Parts);
		BodyHash = Crc32(std::string_view(Parts.GetText()).substr(Start), Crc32(Text.GeneratedHeader, BodyHash));
		DeclarationsHash = Crc32(Text.GeneratedHeader, DeclarationsHash);
		bUsesNetCode = bUsesNetCode || Text.bUsesNetCode;
		PropertyTables.insert(PropertyTables.end(), Text.PropertyTables.begin(), Text.PropertyTables.end());
		Output.Add(Manifest.OutDir + "/" + Stem(*Header) + ".generated.h", std::move(Text.GeneratedHeader));
		Headers.push_back(Header);
	}

	// The build hands over every public header: a module whose headers declare
	// no reflected type registers nothing.
	if (Headers.empty())
	{
		Output.Add(Manifest.OutDir + "/" + Model.Module + ".gen.cpp",
			"// Generated by HeaderTool for the module " + Model.Module + ", whose headers declare no reflected types. Do not edit.\n");
		return;
	}
	char Hashes[64];
	std::snprintf(Hashes, sizeof(Hashes), "0x%08Xu, 0x%08Xu", BodyHash, DeclarationsHash);
	FCodeWriter Package;
	WritePackage(Package, Model, References, Hashes);
	WritePackageRecord(Parts, Model, References, Hashes, PropertyTables);
	FCodeWriter Front;
	Front.Line("// Generated by HeaderTool for the module ", Model.Module, ". Do not edit.");
	for (const FHeader* Header : Headers) Front.Line("#include \"", Header->IncludePath, "\"");
	Front.Line("#include \"UObject/CodeGen.h\"");
	Front.Line("#include \"UObject/Script.h\"");
	if (bUsesNetCode) Front.Line("#include \"UObject/CoreNet.h\"");
	Front.Blank();
	// Registration names what its authors deprecate, which still registers: only
	// their own uses warn. The module's other sources may share this unit.
	Front.Line("#pragma GCC diagnostic push");
	Front.Line("#pragma GCC diagnostic ignored \"-Wdeprecated-declarations\"");
	Front.Blank();
	WriteFileScopeChecks(Front, Model.Module, Headers, Manifest.OutDir + "/" + Model.Module + ".gen.cpp");
	Front.Line("// Registration functions this module refers to.");
	for (const std::string& Declaration : References.Declarations()) Front.Line(Declaration);
	Front.Blank();
	std::string Source;
	Source.reserve(Front.GetText().size() + Package.GetText().size() + Parts.GetText().size());
	Source.append(Front.GetText()).append(Package.GetText()).append(Parts.GetText());
	Source.append("\n#pragma GCC diagnostic pop\n");
	Output.Add(Manifest.OutDir + "/" + Model.Module + ".gen.cpp", std::move(Source));
}
