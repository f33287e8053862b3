// Notifying members along a chain of view models: the root that implements
// the interface, a class with properties and getters, one without fields, one
// that continues the indices, and one with more than sixteen fields.
#pragma once

#include "FieldNotification/NotifyFieldValueChanged.h"
#include "FixtureViewModels.generated.h"

UCLASS()
class UFixtureRootVM : public UObject, public INotifyFieldValueChanged
{
	GENERATED_BODY()
};

UCLASS()
class UFixtureStatusVM : public UFixtureRootVM
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintPure, FieldNotify)
	int32 GetAmount() const;

	UFUNCTION(BlueprintPure, FieldNotify)
	bool getIsReady() const;

	UFUNCTION(BlueprintPure)
	FName FindEntry(int32 Index) const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta=(AllowPrivateAccess="TRUE"))
	FText _title;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta=(AllowPrivateAccess="TRUE"))
	TArray<FName> _entries;
};

UCLASS()
class UFixtureQuietVM : public UFixtureStatusVM
{
	GENERATED_BODY()
};

UCLASS()
class UFixtureDetailVM : public UFixtureQuietVM
{
	GENERATED_BODY()

	UPROPERTY(FieldNotify)
	FString _detail;
};

UCLASS()
class UFixtureWideVM : public UFixtureRootVM
{
	GENERATED_BODY()

	UFUNCTION(BlueprintPure, FieldNotify)
	int32 GetFirst() const;

	UFUNCTION(BlueprintPure, FieldNotify)
	int32 GetSecond() const;

	UPROPERTY(FieldNotify)
	int32 Field00;

	UPROPERTY(FieldNotify)
	int32 Field01;

	UPROPERTY(FieldNotify)
	int32 Field02;

	UPROPERTY(FieldNotify)
	int32 Field03;

	UPROPERTY(FieldNotify)
	int32 Field04;

	UPROPERTY(FieldNotify)
	int32 Field05;

	UPROPERTY(FieldNotify)
	int32 Field06;

	UPROPERTY(FieldNotify)
	int32 Field07;

	UPROPERTY(FieldNotify)
	int32 Field08;

	UPROPERTY(FieldNotify)
	int32 Field09;

	UPROPERTY(FieldNotify)
	int32 Field10;

	UPROPERTY(FieldNotify)
	int32 Field11;

	UPROPERTY(FieldNotify)
	int32 Field12;

	UPROPERTY(FieldNotify)
	int32 Field13;

	UPROPERTY(FieldNotify)
	int32 Field14;
};
