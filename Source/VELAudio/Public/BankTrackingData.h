#pragma once

#include "CoreMinimal.h"
#include "OnAkBankCallback.h"
#include "BankTrackingData.generated.h"

class UAkAudioBank;

// A tracked sound bank and the callbacks that wait for it to load.
USTRUCT(BlueprintType)
struct VELAUDIO_API FBankTrackingData
{
	GENERATED_BODY()

	FBankTrackingData();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "BankTrackingData")
	UAkAudioBank* Bank;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "BankTrackingData")
	TArray<FOnAkBankCallback> OnLoadedCallbacks;
};
