/*
 * Calls the function a delegate names on the object it is bound to, looking both up at each call.
 * An unbound delegate, or one whose object is gone, quietly returns false; a missing function or
 * differing parameters also log an error. A broadcast makes the same call for each binding in
 * turn.
 */
#include "UObject/ScriptDelegates.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogScriptDelegate, Log, All)

namespace
{
	// Whether a record made for Signature can be handed to Function: the same
	// parameters, of the same types, at the same places.
	bool HasSignature(const UFunction* Function, const UFunction* Signature)
	{
		if (Function->NumParms != Signature->NumParms || Function->ParmsSize != Signature->ParmsSize) return false;
		constexpr EPropertyFlags Direction = CPF_Parm | CPF_OutParm | CPF_ReturnParm;
		TFieldIterator<FProperty> Expected(Signature);
		for (TFieldIterator<FProperty> Actual(Function); Actual; ++Actual, ++Expected)
		{
			// Equal counts and sizes do not settle it: one int32 and one float parameter both take
			// 4 bytes, and only the type tells them apart. Expected is tested first, so it is not
			// read past its end.
			if (!Expected || Actual->GetOffset_ForInternal() != Expected->GetOffset_ForInternal() ||
				(Actual->PropertyFlags & Direction) != (Expected->PropertyFlags & Direction) ||
				Actual->GetCPPType() != Expected->GetCPPType())
			{
				return false;
			}
		}
		return !Expected;
	}
}

bool FScriptDelegate::ProcessDelegate(void* Parms, const UFunction* Signature) const
{
	UObject* Target = Object.Get();
	if (!Target || FunctionName.IsNone()) return false;
	UFunction* Function = Target->FindFunction(FunctionName);
	if (!Function)
	{
		UE_LOG(LogScriptDelegate, Error, "A delegate is bound to %s.%s, which has no such function", *Target->GetPathName(),
			FunctionName.GetChars());
		return false;
	}
	// ProcessEvent reads Parms by the layout of Function, so a mismatch must be caught before the
	// call. A null Signature skips the check and leaves the match to the caller.
	if (Signature && !HasSignature(Function, Signature))
	{
		UE_LOG(LogScriptDelegate, Error, "A delegate of signature %s is bound to %s, whose parameters differ", *Signature->GetPathName(),
			*Function->GetPathName());
		return false;
	}
	Target->ProcessEvent(Function, Parms);
	return true;
}

bool FMulticastScriptDelegate::IsBound() const
{
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		if (Delegate.IsBound()) return true;
	}
	return false;
}

void FMulticastScriptDelegate::ProcessMulticastDelegate(void* Parms, const UFunction* Signature) const
{
	// A call may change the bindings; call those bound when the broadcast began.
	const TArray<FScriptDelegate> Bindings = InvocationList;
	// Results are ignored, so one binding that fails does not keep the later ones from being
	// called.
	for (const FScriptDelegate& Delegate : Bindings) Delegate.ProcessDelegate(Parms, Signature);
}
