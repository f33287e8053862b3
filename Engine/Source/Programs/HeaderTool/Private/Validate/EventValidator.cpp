/*
 * Checks the native functions a class declares by hand against the events they appear to implement
 * or call. It first gathers the events the class can refer to, then looks up each declaration's
 * event by name and compares return type, parameter types and constness as text. A declaration
 * that names no such event passes silently; a mismatch, a repeated declaration or a body for an
 * event without one is reported at the declaration's location.
 */
#include "ModelValidator.h"

namespace
{
	// An event that a class's hand-written declarations may refer to, and the class or interface that declares it.
	struct FVisibleEvent
	{
		// Both pointers refer into the model's declarations, so an entry must not outlive them.
		const FFunction* Function;
		const FClassDecl* Owner;
	};

	void AddEvents(const FClassDecl& Owner, std::vector<FVisibleEvent>& Events)
	{
		for (const FFunction& Function : Owner.Functions)
		{
			if (Function.bNeedsWrapper && Function.Flags.Has(EFunctionFlag::Event) && !Function.Flags.Has(EFunctionFlag::Net))
			{
				Events.push_back({&Function, &Owner});
			}
		}
	}

	// The class's own events and those of every interface it, its supers or its super interfaces implement.
	std::vector<FVisibleEvent> VisibleEvents(const FClassDecl& Class)
	{
		std::vector<FVisibleEvent> Events;
		// The class's own events go in first, and the lookup takes the first match, so they win
		// over an interface's event of the same name.
		AddEvents(Class, Events);
		for (const FClassDecl* Current = &Class; Current; Current = Current->Super)
		{
			// A copy, because the next line may append to it.
			std::vector<const FClassDecl*> Interfaces = Current->Interfaces;
			// A super that is itself an interface counts as one of its own. The class is left out
			// here because its events are already in the list.
			if (Current != &Class && Current->Kind == ETypeKind::Interface) { Interfaces.push_back(Current); }
			for (const FClassDecl* Interface : Interfaces)
			{
				// An interface can be reached by more than one path and its events listed again,
				// which does no harm to a lookup that stops at the first.
				for (const FClassDecl* Side = Interface; Side && Side->Kind == ETypeKind::Interface; Side = Side->Super)
				{
					AddEvents(*Side, Events);
				}
			}
		}
		return Events;
	}

	std::string WithoutSpaces(const std::string& Text)
	{
		std::string Result;
		for (const char Char : Text)
		{
			if (Char != ' ') { Result += Char; }
		}
		return Result;
	}

	std::string ReturnText(const FFunction& Function)
	{
		return Function.Return ? Function.Return->Type.ToString() : "void";
	}

	bool Matches(
		const FNativeDeclaration& Declaration, const std::string& ReturnType, const std::vector<std::string>& ParamTypes, bool bConst)
	{
		// Spaces are stripped from the model's text only, so the declaration's types must already
		// be without them: "const FString&" is compared as "constFString&".
		if (WithoutSpaces(ReturnType) != Declaration.ReturnType || bConst != Declaration.bConst ||
			ParamTypes.size() != Declaration.ParamTypes.size())
		{
			return false;
		}
		for (size_t Index = 0; Index < ParamTypes.size(); ++Index)
		{
			if (WithoutSpaces(ParamTypes[Index]) != Declaration.ParamTypes[Index]) { return false; }
		}
		return true;
	}

	std::vector<std::string> ParamTypesOf(const FFunction& Function)
	{
		std::vector<std::string> Types;
		for (const FProperty& Param : Function.Params) { Types.push_back(Param.Type.ToString()); }
		return Types;
	}
} // namespace

void FModelValidator::CheckNativeDeclarations(const FClassDecl& Class)
{
	if (Class.NativeDeclarations.empty()) { return; }
	const std::vector<FVisibleEvent> Events = VisibleEvents(Class);
	const auto FindEvent = [&Events](std::string_view Name) -> const FVisibleEvent* {
		for (const FVisibleEvent& Event : Events)
		{
			if (Event.Function->Name == Name) { return &Event; }
		}
		return nullptr;
	};

	for (const FNativeDeclaration& Declaration : Class.NativeDeclarations)
	{
		const bool bExecute = Declaration.Name.starts_with("Execute_");
		// "Execute_Open" gives "Open". Any other name loses its last 15 characters unchecked, so
		// the list must hold only names with a suffix of that length.
		const std::string_view Name = bExecute ? std::string_view(Declaration.Name).substr(8)
											   : std::string_view(Declaration.Name).substr(0, Declaration.Name.size() - 15);
		const FVisibleEvent* Event = FindEvent(Name);
		// A function merely named like an event's is an ordinary function.
		if (!Event || (bExecute && Event->Owner->Kind != ETypeKind::Interface)) { continue; }
		const FFunction& Function = *Event->Function;
		const std::string Of = "the event '" + Function.Name + "' of '" + NativeClassName(*Event->Owner) + "'";
		if (bExecute)
		{
			std::vector<std::string> Types = ParamTypesOf(Function);
			// The static form takes the object first, and a const event shows in that parameter's
			// type, which is why the function itself is matched as not const.
			Types.insert(Types.begin(), Function.bConst ? "const UObject*" : "UObject*");
			if (!Matches(Declaration, ReturnText(Function), Types, false))
			{
				const std::string Object = Function.bConst ? "const UObject* O" : "UObject* O";
				Error(Declaration.Location,
					"'" + Declaration.Name + "' does not match " + Of + ": its generated form is static " + ReturnText(Function) + " " +
						Declaration.Name + "(" + Object + (Function.Params.empty() ? "" : ", ") + ParameterList(Function.Params) + ")");
			}
		}
		else if (Event->Owner == &Class && !Function.ImplementationName.empty())
		{
			// Reported even when the signature agrees, since the second declaration is itself the
			// error.
			Error(Declaration.Location,
				"'" + Declaration.Name + "' is declared already by GENERATED_BODY() for " + Of +
					", and the compiler refuses a member declared twice: remove it here, and define its body as '" + ReturnText(Function) + " " +
					Class.Name + "::" + Declaration.Name + "(" + ParameterList(Function.Params) + ")" + (Function.bConst ? " const" : "") +
					"' in the module's Private/ sources");
		}
		else if (Function.ImplementationName.empty())
		{
			Error(Declaration.Location,
				"'" + Declaration.Name + "' implements nothing: " + Of + " is a BlueprintImplementableEvent, which has no native body");
		}
		else if (!Matches(Declaration, ReturnText(Function), ParamTypesOf(Function), Function.bConst))
		{
			// Only an interface's event gets this far, as the two branches above take all of the
			// class's own.
			Error(Declaration.Location,
				"'" + Declaration.Name + "' does not match " + Of + ": expected " + ReturnText(Function) + " " + Declaration.Name + "(" +
					ParameterList(Function.Params) + ")" + (Function.bConst ? " const" : ""));
		}
	}
}
