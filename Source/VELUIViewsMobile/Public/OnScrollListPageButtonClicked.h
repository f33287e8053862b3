#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "OnScrollListPageButtonClicked.generated.h"

// Reports which page a page list's page button stands for.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnScrollListPageButtonClicked, int32, pageIndex);
