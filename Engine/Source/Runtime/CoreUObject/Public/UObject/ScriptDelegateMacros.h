/*
 * Turns a one-line delegate declaration into a class whose call operator is an ordinary typed C++
 * method. A DECLARE macro sorts its types and names into two parenthesised lists, one to declare
 * the parameters and one to pass them on, and hands both to one of the two class macros. The class
 * macro first expands what the generated header defined for that line, then writes the class,
 * whose Execute or Broadcast passes itself and its arguments to the wrapper. The generated macro
 * must therefore be defined before the declaration is reached, and two declarations cannot share a
 * source line, since both would ask for the same macro.
 */
#pragma once

#include "UObject/ObjectMacros.h"
#include "UObject/ScriptDelegates.h"

// The declarations of dynamic delegates. Each defines the delegate's C++ type,
// a class that derives from FScriptDelegate (single-cast: Execute) or from
// FMulticastScriptDelegate (multicast: Broadcast), and expands the macro that the
// header's generated file defines for the declaration's line: the wrapper
// <Name>_DelegateWrapper, which copies the arguments into a parameter record,
// calls the bound functions through it and copies out-parameters back. HeaderTool
// reads the same declaration for the delegate's signature. A parameter type
// cannot hold a comma (a map): the preprocessor would split it in two.

#define DELEGATE_LINE_MACRO BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)
// Takes the parentheses off an argument list. The list travels between macros in parentheses so
// that its commas do not split it, and it carries its own leading comma: "(*this DELEGATE_EXPAND
// (, A, B))" becomes "(*this , A, B)", while an empty "()" leaves "(*this )" with no stray comma.
#define DELEGATE_EXPAND(...) __VA_ARGS__

// Args is the argument list after the delegate itself: "(, A, B)", or "()".
#define DYNAMIC_DELEGATE_CLASS(Name, ReturnType, Params, Args) \
	DELEGATE_LINE_MACRO \
	class Name : public FScriptDelegate \
	{ \
	public: \
		/* An unbound delegate answers the default of ReturnType. */ \
		ReturnType Execute Params const { return Name##_DelegateWrapper(*this DELEGATE_EXPAND Args); } \
	};

// The line macro stays ahead of the class because the inline Broadcast names the wrapper, which
// must be declared by then. There is no ReturnType here: Broadcast returns void, so a value comes
// back to the caller only through a reference parameter. The class adds no fields, so all its
// state is the inherited list of bindings.
#define DYNAMIC_MULTICAST_DELEGATE_CLASS(Name, Params, Args) \
	DELEGATE_LINE_MACRO \
	class Name : public FMulticastScriptDelegate \
	{ \
	public: \
		void Broadcast Params const { Name##_DelegateWrapper(*this DELEGATE_EXPAND Args); } \
	};


// Execute returns the wrapper's result even here, where both are void; C++ allows that, so one
// class macro serves delegates with and without a result.
#define DECLARE_DYNAMIC_DELEGATE(Name) DYNAMIC_DELEGATE_CLASS(Name, void, (), ())
// For (FOnHit, int32, Damage) the class FOnHit gets "Execute (int32 Damage) const", which calls
// FOnHit_DelegateWrapper(*this , Damage). A reference type such as int32& is kept as written, so
// the wrapper then works on the caller's own variable.
#define DECLARE_DYNAMIC_DELEGATE_OneParam(Name, T1, N1) DYNAMIC_DELEGATE_CLASS(Name, void, (T1 N1), (, N1))
// Both lists must name the parameters in the same order: swapped names would still compile where
// the types convert, and would pass the wrong values.
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(Name, T1, N1, T2, N2) DYNAMIC_DELEGATE_CLASS(Name, void, (T1 N1, T2 N2), (, N1, N2))
#define DECLARE_DYNAMIC_DELEGATE_ThreeParams(Name, T1, N1, T2, N2, T3, N3) \
	DYNAMIC_DELEGATE_CLASS(Name, void, (T1 N1, T2 N2, T3 N3), (, N1, N2, N3))
// The suffix counts parameters, not macro arguments: this one takes nine, the name and four pairs.
#define DECLARE_DYNAMIC_DELEGATE_FourParams(Name, T1, N1, T2, N2, T3, N3, T4, N4) \
	DYNAMIC_DELEGATE_CLASS(Name, void, (T1 N1, T2 N2, T3 N3, T4 N4), (, N1, N2, N3, N4))
#define DECLARE_DYNAMIC_DELEGATE_FiveParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5) \
	DYNAMIC_DELEGATE_CLASS(Name, void, (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5), (, N1, N2, N3, N4, N5))
#define DECLARE_DYNAMIC_DELEGATE_SixParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6) \
	DYNAMIC_DELEGATE_CLASS(Name, void, (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6), (, N1, N2, N3, N4, N5, N6))
#define DECLARE_DYNAMIC_DELEGATE_SevenParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7) \
	DYNAMIC_DELEGATE_CLASS(Name, void, (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7), (, N1, N2, N3, N4, N5, N6, N7))
#define DECLARE_DYNAMIC_DELEGATE_EightParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8) \
	DYNAMIC_DELEGATE_CLASS(Name, void, (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7, T8 N8), (, N1, N2, N3, N4, N5, N6, N7, N8))
// Nine parameters is the most that any of the three families takes; a longer signature needs a new
// macro in each family that is to offer it.
#define DECLARE_DYNAMIC_DELEGATE_NineParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8, T9, N9) \
	DYNAMIC_DELEGATE_CLASS( \
		Name, void, (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7, T8 N8, T9 N9), (, N1, N2, N3, N4, N5, N6, N7, N8, N9))

// The return type comes before the name here, but DYNAMIC_DELEGATE_CLASS takes the name first, so
// each macro of this family swaps the two.
#define DECLARE_DYNAMIC_DELEGATE_RetVal(ReturnType, Name) DYNAMIC_DELEGATE_CLASS(Name, ReturnType, (), ())
#define DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(ReturnType, Name, T1, N1) DYNAMIC_DELEGATE_CLASS(Name, ReturnType, (T1 N1), (, N1))
#define DECLARE_DYNAMIC_DELEGATE_RetVal_TwoParams(ReturnType, Name, T1, N1, T2, N2) \
	DYNAMIC_DELEGATE_CLASS(Name, ReturnType, (T1 N1, T2 N2), (, N1, N2))
#define DECLARE_DYNAMIC_DELEGATE_RetVal_ThreeParams(ReturnType, Name, T1, N1, T2, N2, T3, N3) \
	DYNAMIC_DELEGATE_CLASS(Name, ReturnType, (T1 N1, T2 N2, T3 N3), (, N1, N2, N3))
#define DECLARE_DYNAMIC_DELEGATE_RetVal_FourParams(ReturnType, Name, T1, N1, T2, N2, T3, N3, T4, N4) \
	DYNAMIC_DELEGATE_CLASS(Name, ReturnType, (T1 N1, T2 N2, T3 N3, T4 N4), (, N1, N2, N3, N4))
#define DECLARE_DYNAMIC_DELEGATE_RetVal_FiveParams(ReturnType, Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5) \
	DYNAMIC_DELEGATE_CLASS(Name, ReturnType, (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5), (, N1, N2, N3, N4, N5))
#define DECLARE_DYNAMIC_DELEGATE_RetVal_SixParams(ReturnType, Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6) \
	DYNAMIC_DELEGATE_CLASS(Name, ReturnType, (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6), (, N1, N2, N3, N4, N5, N6))
#define DECLARE_DYNAMIC_DELEGATE_RetVal_SevenParams(ReturnType, Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7) \
	DYNAMIC_DELEGATE_CLASS(Name, ReturnType, (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7), (, N1, N2, N3, N4, N5, N6, N7))
#define DECLARE_DYNAMIC_DELEGATE_RetVal_EightParams(ReturnType, Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8) \
	DYNAMIC_DELEGATE_CLASS(Name, ReturnType, (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7, T8 N8), (, N1, N2, N3, N4, N5, N6, N7, N8))
#define DECLARE_DYNAMIC_DELEGATE_RetVal_NineParams( \
	ReturnType, Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8, T9, N9) \
	DYNAMIC_DELEGATE_CLASS( \
		Name, ReturnType, (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7, T8 N8, T9 N9), (, N1, N2, N3, N4, N5, N6, N7, N8, N9))

// From here on the declarations make multicast classes, called through Broadcast.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name) DYNAMIC_MULTICAST_DELEGATE_CLASS(Name, (), ())
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(Name, T1, N1) DYNAMIC_MULTICAST_DELEGATE_CLASS(Name, (T1 N1), (, N1))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(Name, T1, N1, T2, N2) \
	DYNAMIC_MULTICAST_DELEGATE_CLASS(Name, (T1 N1, T2 N2), (, N1, N2))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(Name, T1, N1, T2, N2, T3, N3) \
	DYNAMIC_MULTICAST_DELEGATE_CLASS(Name, (T1 N1, T2 N2, T3 N3), (, N1, N2, N3))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(Name, T1, N1, T2, N2, T3, N3, T4, N4) \
	DYNAMIC_MULTICAST_DELEGATE_CLASS(Name, (T1 N1, T2 N2, T3 N3, T4 N4), (, N1, N2, N3, N4))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5) \
	DYNAMIC_MULTICAST_DELEGATE_CLASS(Name, (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5), (, N1, N2, N3, N4, N5))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6) \
	DYNAMIC_MULTICAST_DELEGATE_CLASS(Name, (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6), (, N1, N2, N3, N4, N5, N6))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SevenParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7) \
	DYNAMIC_MULTICAST_DELEGATE_CLASS(Name, (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7), (, N1, N2, N3, N4, N5, N6, N7))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_EightParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8) \
	DYNAMIC_MULTICAST_DELEGATE_CLASS(Name, (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7, T8 N8), (, N1, N2, N3, N4, N5, N6, N7, N8))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_NineParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8, T9, N9) \
	DYNAMIC_MULTICAST_DELEGATE_CLASS( \
		Name, (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7, T8 N8, T9 N9), (, N1, N2, N3, N4, N5, N6, N7, N8, N9))
