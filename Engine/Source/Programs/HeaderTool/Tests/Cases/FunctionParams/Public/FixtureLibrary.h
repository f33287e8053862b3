// Functions with every kind of parameter and the specifiers that shape their flags.
#pragma once

#include "GameFramework/Actor.h"
#include "FixtureLibrary.generated.h"

UCLASS(Blueprintable)
class FIXTUREKIT_API UFixtureLibrary : public UObject
{
	GENERATED_BODY()

public:
	// The const references are inputs and OutNames is an output, as a non-const reference;
	// UPARAM(ref) makes InOut an input that is also written back.
	UFUNCTION(BlueprintCallable, Category="Fixture|Params")
	void TakeEverything(int32 ByValue, const float ConstValue, const FString& ConstRef, TArray<FName>& OutNames,
						UPARAM(ref) FVector& InOut, UPARAM(DisplayName="Target Actor") AActor* Target,
						const AActor* ReadOnlyActor, TSubclassOf<AActor> ActorClass);

	// Commas inside the string and inside FVector(1, 2, 3) belong to the default values and do not
	// separate parameters.
	UFUNCTION(BlueprintCallable, Category=Params)
	bool WithDefaults(const FString& Text = TEXT("a, b"), int32 Count = 3, FVector Where = FVector(1, 2, 3),
					  AActor* Actor = nullptr);

	UFUNCTION(BlueprintPure, Category=Math)
	static FIXTUREKIT_API int32 add(int32 A, int32 B);

	// Const, callable and returning a value, which makes it pure in Blueprints without
	// BlueprintPure being written.
	UFUNCTION(BlueprintCallable, Category=Math)
	float GetScale() const;

	// Would be pure like GetScale; the explicit false keeps it a node with execution pins.
	UFUNCTION(BlueprintPure=false, BlueprintCallable, Category=Math)
	int32 CountAll() const;

	// The non-const reference counts as an output just as a return value does, so this const
	// function becomes pure too.
	UFUNCTION(BlueprintCallable, Category=Math)
	void Describe(FString& OutText) const;

	// Read-only inputs by reference give nothing back: the const function stays impure.
	UFUNCTION(BlueprintCallable, Category=Math)
	void Frame(const FVector& Center, const TArray<FString>& Names, const FName& Label) const;

	// Has no C++ body to write: the generated code supplies one that calls the Blueprint event.
	UFUNCTION(BlueprintImplementableEvent, Category=Events)
	void OnChanged(const TArray<int32>& Values);

	// The C++ body belongs in Summarize_Implementation; Summarize itself is generated and picks a
	// Blueprint override when there is one.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category=Events)
	FText Summarize(int32 Depth);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintAuthorityOnly, CallInEditor, Category=Tools)
	virtual void Refresh();

	// The inline body stands where a semicolon would otherwise end the declaration.
	UFUNCTION(Exec)
	void Cheat(const FString& Command) { }

	UFUNCTION(BlueprintCallable, Category=State)
	int32 GetLevel() const { return Level; }

	// A UPARAM before the return type describes the returned value, not a parameter.
	UFUNCTION(BlueprintCallable, Category=State, meta=(DeprecatedFunction, DeprecationMessage="Use GetLevel"))
	UPARAM(DisplayName="Old Level") int32 OldLevel() const;

protected:
	// Virtual and final at once: it may override nothing here, yet subclasses cannot override it.
	UFUNCTION(BlueprintCallable, Category=State)
	virtual void Bump() final;

private:
	UFUNCTION()
	void zzLast();

	// Has no UPROPERTY, so reflection does not see it; Blueprints reach it through GetLevel.
	int32 Level = 0;
};
