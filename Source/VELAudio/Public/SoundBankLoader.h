#pragma once

#include "CoreMinimal.h"
#include "BankTrackingData.h"
#include "UObject/Object.h"
#include "SoundBankLoader.generated.h"

class ULoadAsyncBankData;

// Keeps track of the loaded Wwise sound banks and of the loads under way.
UCLASS(BlueprintType, Blueprintable)
class VELAUDIO_API USoundBankLoader : public UObject
{
	GENERATED_BODY()

public:
	USoundBankLoader();

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "SoundBankLoader", meta = (AllowPrivateAccess = "TRUE"))
	TArray<ULoadAsyncBankData*> _asyncAudioBanksPendingLoadData;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "SoundBankLoader", meta = (AllowPrivateAccess = "TRUE"))
	TMap<FString, FBankTrackingData> _audioBanks;
};
