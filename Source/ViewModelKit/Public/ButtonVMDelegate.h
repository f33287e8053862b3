#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ButtonVMDelegate.generated.h"

class UButtonVM;

// Announces a button's action, passing the button.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FButtonVMDelegate, UButtonVM*, viewModel);
