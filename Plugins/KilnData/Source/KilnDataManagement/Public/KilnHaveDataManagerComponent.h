/*
 * Declares an interface with one event that returns an object's data manager. Blueprint classes
 * can implement it too, so callers go through the generated Execute_ function instead of the
 * method itself.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "KilnHaveDataManagerComponent.generated.h"

class UKilnDataManagerComponent;

// Marks owners of a data manager.
UINTERFACE(BlueprintType, Blueprintable)
class KILNDATAMANAGEMENT_API UKilnHaveDataManagerComponent : public UInterface
{
	GENERATED_BODY()
};

class KILNDATAMANAGEMENT_API IKilnHaveDataManagerComponent
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, BlueprintPure)
	UKilnDataManagerComponent* GetDataManagerComponent() const;
};
