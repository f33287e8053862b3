/*
 * Generates both ends of an interface call. On the interface's side it writes the native class's
 * body, the lines with which a thunk reaches that class from an object, and the Execute_ functions
 * that run an event by name through ProcessEvent. On the implementing class's side it writes the
 * table of interfaces with their offsets and the override that leads from an interface back to its
 * object. Return types, parameter lists and the object's name come from shared helpers, which
 * keeps each declaration in step with its definition.
 */
#include "GeneratedInterface.h"

#include "CodeNames.h"
#include "PropertyTables.h"

namespace
{
	std::string ReturnTypeOf(const FFunction& Function)
	{
		return Function.Return ? Function.Return->Type.ToString() : "void";
	}

	// The object's parameter, named apart from the event's.
	std::string ObjectName(const FFunction& Function)
	{
		return CodeNames::FreeName("O", Function.Params);
	}

	std::string ExecuteParameters(const FFunction& Function)
	{
		// A const event can be called on a const object, so the pointer's constness follows the
		// function's.
		const std::string Object = (Function.bConst ? "const UObject* " : "UObject* ") + ObjectName(Function);
		return Function.Params.empty() ? Object : Object + ", " + ParameterList(Function.Params);
	}

	bool ExtendsInterface(const FInterfaceDecl& Interface)
	{
		// A super of another kind does not count: the native class is then a root, whose
		// _getUObject is the first declaration and may not say override.
		return Interface.Super && Interface.Super->Kind == ETypeKind::Interface;
	}
} // namespace

std::vector<std::string> NativeInterfaceBodyLines(const FInterfaceDecl& Interface, const std::vector<const FFunction*>& Native)
{
	const std::string& Name = Interface.NativeName;
	std::vector<std::string> Lines = {
		"public:",
		Interface.bDeprecated ? "_Pragma(\"GCC diagnostic push\") _Pragma(\"GCC diagnostic ignored \\\"-Wdeprecated-declarations\\\"\") using UClassType = " +
				Interface.Name + "; _Pragma(\"GCC diagnostic pop\")"
							  : "using UClassType = " + Interface.Name + ";",
		Name + "() = default;",
		Name + "(const " + Name + "&) = default;",
		Name + "& operator=(const " + Name + "&) = default;",
		"virtual UObject* _getUObject() const" + std::string(ExtendsInterface(Interface) ? " override" : "") + " { return nullptr; }",
	};
	for (const FFunction& Function : Interface.Functions)
	{
		if (Function.bNeedsWrapper)
		{
			Lines.push_back("static " + ReturnTypeOf(Function) + " Execute_" + Function.Name + "(" + ExecuteParameters(Function) + ");");
		}
	}
	for (const FFunction* Function : Native) { Lines.push_back("DECLARE_FUNCTION(exec" + Function->Name + ");"); }
	for (const FFunction& Function : Interface.Functions)
	{
		// An event without an implementation name gets no virtual member here.
		if (!Function.ImplementationName.empty())
		{
			Lines.push_back("virtual " + ReturnTypeOf(Function) + " " + Function.ImplementationName + "(" + ParameterList(Function.Params) +
				")" + (Function.bConst ? " const;" : ";"));
		}
	}
	// With a protected destructor, outside code cannot delete an object through a pointer to its
	// interface.
	Lines.push_back("protected:");
	Lines.push_back("virtual ~" + Name + "() = default;");
	// Restores a class's default access, so that members written after the macro do not become
	// protected by accident.
	Lines.push_back("private:");
	return Lines;
}

void WriteInterfaceThunkSelf(FCodeWriter& Body, const FInterfaceDecl& Interface)
{
	// The written lines expect a variable Context in scope and leave the result in Interface for
	// the rest of the thunk. The address comes from the interface table, so the static_cast relies
	// on the offset recorded there.
	Body.Line(Interface.NativeName, "* Interface = static_cast<", Interface.NativeName, "*>(Context->GetInterfaceAddress(", Interface.Name,
		"::StaticClass()));");
	Body.Line("checkf(Interface, \"%s does not implement ", Interface.NativeName, " natively\", *Context->GetPathName());");
}

void WriteInterfaceEvent(FCodeWriter& Body, const FInterfaceDecl& Interface, const FFunction& Function, const std::string& Statics)
{
	const std::string Execute = "Execute_" + Function.Name;
	const bool bHasParms = !Function.Params.empty() || Function.Return;
	const std::string O = ObjectName(Function);
	const std::string Parms = CodeNames::FreeName("Parms", Function.Params);
	const std::string Found = CodeNames::FreeName("Function", Function.Params);

	// Writes the event's name ahead of both functions, since the FindFunction call below refers to
	// it.
	const std::string EventName = CodeNames::WriteEventName(Body.Blank(), Interface, Function);
	Body.Blank()
		.Line(ReturnTypeOf(Function), " ", Interface.NativeName, "::", Function.Name, "(", ParameterList(Function.Params), ")",
			Function.bConst ? " const" : "")
		.Open();
	Body.Line("checkf(false, \"Do not directly call Event functions in Interfaces. Call ", Execute, " instead.\");");
	// checkf can compile to nothing, and a function with a result must still return one.
	if (Function.Return) Body.Line("return {};");
	Body.Close();

	Body.Blank().Line(ReturnTypeOf(Function), " ", Interface.NativeName, "::", Execute, "(", ExecuteParameters(Function), ")").Open();
	// Has to come first: the next check already dereferences the object.
	Body.Line("checkf(", O, ", \"", Execute, " called without an object\");");
	Body.Line("checkf(", O, "->GetClass()->ImplementsInterface(", Interface.Name, "::StaticClass()), \"", Execute,
		": %s does not implement ", Interface.NativeName, "\", *", O, "->GetPathName());");
	// The same free name serves as the record's type within the statics and as the local variable,
	// so the statics must declare the record under the name that FreeName gives for these
	// parameters.
	if (bHasParms) Body.Line(Statics, "::", Parms, " ", Parms, "{};");
	// A class that gives the event no body leaves the record's defaults.
	Body.Line("if (UFunction* const ", Found, " = ", O, "->FindFunction(", EventName, "))").Open();
	for (const FProperty& Param : Function.Params) Body.Line(Parms, ".", Param.Name, " = ", Param.Name, ";");
	// ProcessEvent is not a const member, so a const event's object needs the cast; for other
	// events it changes nothing.
	Body.Line("const_cast<UObject*>(", O, ")->ProcessEvent(", Found, ", ", bHasParms ? "&" + Parms : "nullptr", ");");
	for (const FProperty& Param : Function.Params)
	{
		// Written inside the if: when no function is found, the caller's reference arguments keep
		// their values instead of being overwritten with the record's defaults.
		if (Param.Pass == EParamPass::Ref) Body.Line(Param.Name, " = ", Parms, ".", Param.Name, ";");
	}
	Body.Close();
	// Written after the if, so an event that was not found answers the record's initial
	// ReturnValue.
	if (Function.Return) Body.Line("return ", Parms, ".ReturnValue;");
	Body.Close();
}

void WriteImplementedInterfaces(FCodeWriter& Statics, FGeneratedReferences& References, const FClassDecl& Class)
{
	if (Class.Interfaces.empty()) return;
	// Offsets come from the compiler's own conversion, so they are not constant expressions.
	Statics.Line("static inline const UECodeGen_Private::FImplementedInterfaceParams Interfaces[] = {").Indent();
	for (const FClassDecl* Interface : Class.Interfaces)
	{
		// Stores the function's address without calling it. Asking References for the name also
		// records the declaration that this line needs.
		Statics.Line("{&", References.ClassNoRegister(*Interface), ", UECodeGen_Private::InterfaceOffsetOf<", Class.Name, ", ",
			NativeClassName(*Interface), ">(), false},");
	}
	Statics.Close("};");
}

std::string ImplementedInterfacesFields(const FClassDecl& Class)
{
	// Tests the same condition as WriteImplementedInterfaces, so the fields never name an array
	// that was not written.
	return Class.Interfaces.empty() ? std::string() : ".Interfaces = Interfaces, .NumInterfaces = int32(UE_ARRAY_COUNT(Interfaces)),";
}

std::vector<std::string> ImplementingClassBodyLines(const FClassDecl& Class)
{
	if (Class.Interfaces.empty()) return {};
	// One override serves all the interfaces of the class and replaces their default, which
	// returns null. The cast is needed because this is const in a const member.
	return {"virtual UObject* _getUObject() const override { return const_cast<ThisClass*>(this); }"};
}
