/*
 * Forwards the making and ending of view models to the Blueprint events, and decides natively only
 * which classes are supported.
 */
#include "MVVMViewModelContextResolver.h"
#include "MVVMViewModelBase.h"

UMVVMViewModelContextResolver::UMVVMViewModelContextResolver(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UObject* UMVVMViewModelContextResolver::CreateInstance(const UClass* ExpectedType) const
{
	return BP_CreateInstance(ExpectedType);
}

void UMVVMViewModelContextResolver::DestroyInstance(const UObject* ViewModel) const
{
	BP_DestroyInstance(ViewModel);
}

bool UMVVMViewModelContextResolver::DoesSupportViewModelClass(const UClass* Class) const
{
	// A null class gives false; the view-model base itself counts as supported.
	return Class && Class->IsChildOf(UMVVMViewModelBase::StaticClass());
}
