#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ParameterNamesProbe.generated.h"

// Parameters named as the generated wrappers name their own parameter and locals.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FParameterNamesProbeSignal, int32, Delegate, int32, Parms);

// Parameters named as generated code names its own locals, records and
// parameters: every function still builds and passes each value where it belongs.
UCLASS()
class HEADERTOOLFIXTURES_API UParameterNamesProbe : public UObject
{
	GENERATED_BODY()

public:
	// The thunk reads "_Result" beside its own result, and "Out_X" beside an output "X".
	UFUNCTION(BlueprintCallable)
	int32 Combine(int32 _Result, int32 Out_X, int32& X, int32 Out_XTemp);

	UFUNCTION(BlueprintNativeEvent)
	int32 Weigh(int32 Function, int32 Parms);

	// Calls the event through its generated wrapper.
	UFUNCTION(BlueprintCallable)
	int32 WeighThroughWrapper(int32 Left, int32 Right);

	UFUNCTION(BlueprintImplementableEvent)
	void Announce(int32 Function, int32 Parms, int32 O);

	UPROPERTY()
	FParameterNamesProbeSignal Signal;

	// Registered where the compiler aligns it.
	UPROPERTY()
	alignas(16) int32 Aligned;
};
