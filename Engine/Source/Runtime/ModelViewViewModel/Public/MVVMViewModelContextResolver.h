#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MVVMViewModelContextResolver.generated.h"

// Decides, for a widget, which view model instance it binds to; content derives
// resolvers and sets one on a widget's view-model entry. What a resolver makes
// and ends is for its Blueprint to decide, through the two events.
UCLASS(Abstract, Blueprintable, EditInlineNew)
class MODELVIEWVIEWMODEL_API UMVVMViewModelContextResolver : public UObject
{
	GENERATED_BODY()

public:
	UMVVMViewModelContextResolver(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A view model of ExpectedType: what the Blueprint creation event gives, null without one.
	virtual UObject* CreateInstance(const UClass* ExpectedType) const;
	// Hands a view model that its widget no longer uses to the Blueprint destruction event.
	virtual void DestroyInstance(const UObject* ViewModel) const;
	// Whether the resolver can give view models of Class: every view-model class.
	virtual bool DoesSupportViewModelClass(const UClass* Class) const;

protected:
	UFUNCTION(BlueprintImplementableEvent, Category = "Viewmodel")
	UObject* BP_CreateInstance(const UClass* ExpectedType) const;

	UFUNCTION(BlueprintImplementableEvent, Category = "Viewmodel")
	void BP_DestroyInstance(const UObject* ViewModel) const;
};
