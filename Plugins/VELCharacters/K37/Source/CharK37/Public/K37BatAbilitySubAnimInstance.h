#pragma once

#include "CoreMinimal.h"
#include "BaseKillerAnimInstance.h"
#include "K37BatAbilitySubAnimInstance.generated.h"

// What the killer's animation reads of the bat form: whether it is teleporting.
UCLASS(Blueprintable)
class CHARK37_API UK37BatAbilitySubAnimInstance : public UBaseKillerAnimInstance
{
	GENERATED_BODY()

public:
	UK37BatAbilitySubAnimInstance();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbilitySubAnimInstance")
	bool _isBatTeleporting;
};
