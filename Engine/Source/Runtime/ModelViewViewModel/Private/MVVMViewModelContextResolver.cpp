#include "MVVMViewModelContextResolver.h"

UMVVMViewModelContextResolver::UMVVMViewModelContextResolver(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
