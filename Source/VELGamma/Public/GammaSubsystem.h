#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "GammaSubsystem.generated.h"

// Holds how fast changes of the display's gamma are meant to be eased in.
UCLASS(BlueprintType, Blueprintable)
class VELGAMMA_API UGammaSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UGammaSubsystem();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "TRUE"), Category = "GammaSubsystem")
	float _gammaInterpSpeed;
};
