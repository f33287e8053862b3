/*
 * Builds the text of a delegate's wrapper in two forms, a declaration for the macro body and a
 * definition for the generated code. Both take their signature from one builder, so the return
 * type, parameter order and chosen names agree; only the qualifier and the leading specifiers
 * differ. The body is made as a flat list of statements, which the definition then writes between
 * its braces.
 */
#include "GeneratedDelegates.h"

#include "CodeNames.h"
#include "PropertyTables.h"

namespace
{
	std::string WrapperName(const FDelegateDecl& Delegate)
	{
		return Delegate.Name + "_DelegateWrapper";
	}

	std::string WrapperSignature(const FDelegateDecl& Delegate, const std::string& Qualifier)
	{
		const std::string Return = Delegate.Return ? Delegate.Return->Type.ToString() : "void";
		const std::string Target = std::string(Delegate.bMulticast ? "const FMulticastScriptDelegate& " : "const FScriptDelegate& ") +
			CodeNames::FreeName("Delegate", Delegate.Params);
		return Return + " " + Qualifier + WrapperName(Delegate) + "(" + Target + (Delegate.Params.empty() ? "" : ", ") +
			ParameterList(Delegate.Params) + ")";
	}

	// The statements of the wrapper's body, which fills a record of the signature's RecordType.
	std::vector<std::string> WrapperStatements(
		const FDelegateDecl& Delegate, const std::string& SignatureFunction, const std::string& RecordType)
	{
		std::vector<std::string> Lines;
		// A result without parameters needs the record too, because ReturnValue is read from it.
		// The record is brace-initialised, so the wrapper has a result to return even if no bound
		// function sets one.
		const bool bHasParms = !Delegate.Params.empty() || Delegate.Return;
		const std::string Parms = CodeNames::FreeName("Parms", Delegate.Params);
		if (bHasParms) Lines.push_back(RecordType + " " + Parms + "{};");
		for (const FProperty& Param : Delegate.Params) Lines.push_back(Parms + "." + Param.Name + " = " + Param.Name + ";");
		// With one parameter Damage and both names free, a multicast delegate gets
		// Delegate.ProcessMulticastDelegate(&Parms, ...).
		Lines.push_back(CodeNames::FreeName("Delegate", Delegate.Params) + (Delegate.bMulticast ? ".ProcessMulticastDelegate(" : ".ProcessDelegate(") +
			(bHasParms ? "&" + Parms : "nullptr") + ", " + SignatureFunction + "());");
		for (const FProperty& Param : Delegate.Params)
		{
			// Must stand between the call, which fills the record, and the return.
			if (Param.Pass == EParamPass::Ref) Lines.push_back(Param.Name + " = " + Parms + "." + Param.Name + ";");
		}
		if (Delegate.Return) Lines.push_back("return " + Parms + ".ReturnValue;");
		return Lines;
	}
} // namespace

std::vector<std::string> DelegateLineMacro(const std::string& Api, const FDelegateDecl& Delegate)
{
	// The keyword static belongs on this declaration alone: C++ rejects it on a member's
	// definition outside the class.
	return {Api + (Delegate.Owner ? " static " : " ") + WrapperSignature(Delegate, "") + ";"};
}

void WriteDelegateWrapper(
	FCodeWriter& Body, const FDelegateDecl& Delegate, const std::string& SignatureFunction, const std::string& RecordType)
{
	Body.Blank().Line(WrapperSignature(Delegate, Delegate.Owner ? Delegate.Owner->Name + "::" : "")).Open();
	for (const std::string& Statement : WrapperStatements(Delegate, SignatureFunction, RecordType)) Body.Line(Statement);
	Body.Close();
}
