#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/SoftObjectPtr.h"
#include "K39TentacleSkin.generated.h"

class UAnimInstance;
class USkeletalMesh;

// One skin of the tentacles, loaded only when it is worn.
USTRUCT(BlueprintType)
struct FK39TentacleSkin
{
	GENERATED_BODY()

	CHARK39_API FK39TentacleSkin();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSkin")
	TSoftObjectPtr<USkeletalMesh> Skeletal;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSkin")
	TSoftClassPtr<UAnimInstance> Animation;
};
