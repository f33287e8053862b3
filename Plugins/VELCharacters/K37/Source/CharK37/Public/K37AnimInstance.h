#pragma once

#include "CoreMinimal.h"
#include "KillerAnimInstance.h"
#include "K37AnimInstance.generated.h"

// The K37 killer's animation instance: which form the killer is in, the wolf's inverse kinematics and a mesh scale.
UCLASS(Blueprintable)
class UK37AnimInstance : public UKillerAnimInstance
{
	GENERATED_BODY()

public:
	CHARK37_API UK37AnimInstance();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37AnimInstance")
	FVector _meshScale;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37AnimInstance")
	bool _isInVampireForm;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37AnimInstance")
	bool _isInBatForm;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37AnimInstance")
	bool _isInWolfForm;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37AnimInstance")
	bool _enableWolfIk;
};
