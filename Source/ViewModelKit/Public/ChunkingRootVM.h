/*
 * Holds one loading flag for widgets to bind to; FieldNotify tells them when a Blueprint sets it
 * to a new value.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "ChunkingRootVM.generated.h"

// The screen shown while content chunks load.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UChunkingRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UChunkingRootVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isChunkingLoading;
};
