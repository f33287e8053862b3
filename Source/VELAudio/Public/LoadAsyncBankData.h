/*
 * Ties a bank to the loader handling it. Both pointers are reflected, so the garbage collector
 * sees them, and transient, so neither is saved.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "LoadAsyncBankData.generated.h"

class UAkAudioBank;
// Declared forward because the loader in turn holds an array of this class.
class USoundBankLoader;

// One asynchronous load of a sound bank, not yet finished.
UCLASS(BlueprintType, Blueprintable)
class VELAUDIO_API ULoadAsyncBankData : public UObject
{
	GENERATED_BODY()

public:
	ULoadAsyncBankData();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "LoadAsyncBankData")
	UAkAudioBank* Bank;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "LoadAsyncBankData")
	USoundBankLoader* SoundBankLoader;
};
