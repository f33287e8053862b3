/*
 * Declares a view model with two notifying getters and fifteen notifying int32 fields.
 */
#pragma once

#include "CoreMinimal.h"
#include "MVVMViewModelBase.h"
#include "FixtureLargeViewModel.generated.h"

// Seventeen notifying members, more than the sixteen that keep their listed order.
UCLASS(BlueprintType, Blueprintable)
class COREUOBJECTFIXTURES_API UFixtureLargeViewModel : public UMVVMViewModelBase
{
	GENERATED_BODY()

public:
	// A FieldNotify function must be const, take no parameters and return a value, since a binding
	// reads it like a property.
	UFUNCTION(BlueprintPure, FieldNotify)
	int32 GetAlpha() const;

	UFUNCTION(BlueprintPure, FieldNotify)
	int32 GetBeta() const;

protected:
	// Fields 00 to 14 are fifteen, and the two getters bring the total to 17. Dropping a single
	// member leaves 16, which no longer exceeds the number in the class comment.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _field00;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _field01;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _field02;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _field03;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _field04;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _field05;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _field06;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _field07;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _field08;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _field09;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _field10;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _field11;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _field12;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _field13;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _field14;
};
