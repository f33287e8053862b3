#pragma once

#include "CoreMinimal.h"
#include "OnIntroMovieRequestedDelegate.h"
#include "ViewModelBase.h"
#include "CinematicRootVM.generated.h"

// The intro cinematic, with the request to play the intro movie.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UCinematicRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UCinematicRootVM();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, BlueprintCallable, FieldNotify)
	FOnIntroMovieRequestedDelegate OnIntroMovieRequestedDelegate;
};
